#pragma once
// What every list window shares: fixed-width list lines, the find box that walks the list, the
// printed list report and the loading of a listed record by double click. Each line keeps the
// number of the record it came from, so a double click loads exactly that record.
#include "common/archive.h"
#include "core/recordfile.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/report.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDate;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The text trimmed, filled with blanks and cut to exactly n characters.
QString IncolonnaTesto(const QString& text, int n);

// Moves the selection of the list to the next line containing the find text; `lastSearch` is the
// remembered text of the window's class.
void TrovaSuccessivo(QListWidget* list, const QString& findText, QString& lastSearch,
                     ui::Box emptyListKind = ui::Box::Plain);

// The list report "Riepilogo dati": a title, every line of the list (and extra lines), a footer.
report::Report RiepilogoDati();
// Fills the list report with the title and the lines and prints it (print dialog first).
void StampaElenco(report::Report& frxReport, const QString& title, const QStringList& lines, QWidget* parent);
QStringList listLines(const QListWidget* list);

// The look of the list windows' own controls, added to a window's style sheet.
QString listStyle();

struct ListWindowSettings {
    QString reportTitle;
    bool sorted = true;
    bool enterMovesToFind = true;               // the summaries leave Enter in the find box alone
    ui::Box emptyListKind = ui::Box::Plain;     // the receipt summaries show an information notice
    QString printCaption = QStringLiteral("Stampa");
    int fontSize = 12;       // the lines' Courier New
    int itemWidth = 1600;    // how far the list scrolls sideways
    QStringList instructions = {
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da cercare e premere il pulsante Trova."),
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare di nuovo clic su Trova."),
        doubleClickInstruction()};
    // The line that tells how to load a listed record stands out in crimson.
    static QString doubleClickInstruction() {
        return QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.");
    }
};

class ListWindow : public Form {
    Q_OBJECT
public:
    QWidget* panContainer;
    QListWidget* lstRecords;
    QLineEdit* txtTrova;
    QPushButton* btnTrova;
    QPushButton* btnStampa;
    QPushButton* btnChiudi;
    report::Report frxReport;

    void btnTrovaClick();
    virtual void btnStampaClick();
    void btnChiudiClick() { Close(); }
    virtual void lstRecordsDblClick() {}

    // The record number (zero-based index) kept with a line; -1 when there is no such line.
    qint64 recordOf(int row) const;
    qint64 selectedRecord() const;
    QString selectedLine() const;
    const ListWindowSettings& settings() const { return settings_; }

protected:
    ListWindow(QWidget* owner, const QString& name, ListWindowSettings settings);

    // The remembered find text: one per window class (see ListWindowOf).
    virtual QString& lastSearch() = 0;
    // Lines printed after the list's own (the summaries' totals).
    virtual QStringList extraLines() const { return {}; }
    // The title of the printed list: the settings' own, or one that follows what the list shows.
    virtual QString reportTitle() const { return settings_.reportTitle; }

    // Filling: lines are gathered, then shown at once in the list's order.
    void beginFill();
    void addLine(const QString& line, qint64 record);
    void endFill();
    // Fills the list with the line of every record of the file that `keep` accepts, in file order,
    // each line kept with its record number. False when the file cannot be read: the list then
    // holds what was read before the failure.
    template <class Rec, class Keep, class LineOf>
    bool fillFromFile(const QString& path, Keep keep, LineOf lineOf) {
        beginFill();
        try {
            forEachRecord<Rec>(path, [&](const Rec& r, qint64 index) {
                if (keep(r)) addLine(lineOf(r), index);
            });
        } catch (const FileError&) {
            endFill();
            return false;
        }
        endFill();
        return true;
    }
    // The list a window builds when it is shown: the find box emptied, the list filled from the
    // file, the focus in the find box; a file that cannot be read shows the archive error notice.
    template <class Rec, class Keep, class LineOf>
    void showListOf(const QString& path, Keep keep, LineOf lineOf) {
        resetFind();
        if (!fillFromFile<Rec>(path, keep, lineOf)) {
            ui::error(ArchiveAccessError());
            return;
        }
        setFindFocus();
    }
    void setFindFocus();
    // Empties the remembered find text and the find box, and selects the first line.
    void resetFind();

    QVBoxLayout* panelLayout;   // the result panel's layout, for a window's own extra controls

private:
    ListWindowSettings settings_;
    struct Pending {
        QString line;
        qint64 record;
        QString key;   // the line as the sorted lists compare it
    };
    std::vector<Pending> pending_;
};

// A list window class with its own remembered find text, shared by all its instances.
template <class Derived>
class ListWindowOf : public ListWindow {
protected:
    using ListWindow::ListWindow;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};

// Whether a record ending on the date text `fine` is still running on `oggi`; a record whose end
// date cannot be read is not.
bool FinisceDopo(const QString& fine, const QDate& oggi);

// The record kept with the selected line, read from the window's file, provided it still gives
// that line (another copy of the program may have changed it since the list was made).
template <class Rec, class LineOf>
std::optional<Rec> selectedRecordOf(const ListWindow& w, const QString& path, LineOf lineOf) {
    const qint64 index = w.selectedRecord();
    if (index < 0) return std::nullopt;
    try {
        RecordFile<Rec> f(path);
        if (index >= f.count()) return std::nullopt;
        Rec r = f.read(index);
        f.close();
        if (Trim(lineOf(r)) != Trim(w.selectedLine())) return std::nullopt;
        return r;
    } catch (const FileError&) {
        return std::nullopt;
    }
}
