#pragma once
// What every statistics chart window shares: the start panel that asks for a calendar year, the
// reading of that year's archive into twelve monthly values (summed or counted), and the chart
// panel that draws them as bars or pie and prints them. A window states its texts, its record's
// date field and the value of a record; see ChartWindowOf.
#include "common/archive.h"
#include "platform/chart.h"
#include "platform/form.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

struct ChartWindowTexts {
    QString caption;
    QString extension;        // of the yearly file, with its dot
    QString titolo;           // lblTitolo until a year is opened
    QString titoloAnno;       // lblTitolo after "Apri": this text, the year and a full stop
    QString rigo04;
    QString rigo05 = QStringLiteral(
        "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa.");
    QString chartTitle, chartFoot, legendTitle;
    QString info;             // panInfo at first
    QString hintBarre, hintTorta;
};

// The twelve points: month names and colours, January first.
const std::array<chart::Point, 12>& MesiGrafico();

class ChartWindow : public Form {
    Q_OBJECT
public:
    // Start panel.
    QWidget* panAvvio;
    QLineEdit* txtAnno;
    QLabel* lblApri;
    QPushButton* btnApri;
    QToolButton *imgGuida, *imgEsci;
    QLabel* lblFile;
    std::array<QLabel*, 12> mem;   // memGennaio .. memDicembre
    // Chart panel.
    QWidget* panContainer;
    QLabel *lblTitolo, *lblRigo04, *lblRigo05;
    chart::Chart* ChartStats;
    QPushButton *btnTorta, *btnBarre, *btnStampa, *btnEsci;
    QToolButton* cmdGuida;
    QLabel* panInfo;

    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick() { Close(); }
    void imgEsciClick() { Close(); }
    virtual void imgGuidaClick() = 0;

protected:
    ChartWindow(QWidget* owner, const QString& name, ChartWindowTexts texts);

    // The month (1 to 12) in which a record of that date field (its Windows-1252 bytes) counts
    // for the year, or 0: by default the month is in characters 4 and 5 and the year in
    // characters 7 to 10.
    virtual int monthOf(QByteArrayView date, const QString& year) const;

    // Reads every record of the file: its date field, and how to read its value (none when the
    // record's value cannot be read). Throws FileError when the file cannot be read.
    using Visit = std::function<void(QByteArrayView date, const std::function<std::optional<double>()>& value)>;
    virtual void readRecords(const QString& path, const Visit& visit) = 0;

    void FormShow() override;

private:
    QWidget* startPanel();
    QWidget* chartPanel();
    std::optional<std::array<double, 12>> monthlyValues(const QString& path, const QString& year);
    void showValues(const std::array<double, 12>& values);

    ChartWindowTexts texts_;
};

// A chart window over the records of type Rec: the date field of a record, and its value
// (an amount read from the record, or, when none is given, 1: the records are counted).
template <class Rec>
class ChartWindowOf : public ChartWindow {
public:
    using DateOf = std::function<QByteArrayView(const Rec&)>;
    using ValueOf = std::function<std::optional<double>(const Rec&)>;

protected:
    ChartWindowOf(QWidget* owner, const QString& name, ChartWindowTexts texts, DateOf date, ValueOf value = {})
        : ChartWindow(owner, name, std::move(texts)), date_(std::move(date)), value_(std::move(value)) {}

    void readRecords(const QString& path, const Visit& visit) override {
        forEachRecord<Rec>(path, [&](const Rec& r, qint64) {
            visit(date_(r), [&]() -> std::optional<double> { return value_ ? value_(r) : 1.0; });
        });
    }

private:
    DateOf date_;
    ValueOf value_;
};
