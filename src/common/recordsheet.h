#pragma once
// The record sheet: the one-page report that prints the record an archive window shows. Its value
// memos are named like the window's controls whose texts they print, each beside a fixed caption;
// the sheet is filled from the window's controls (what is on screen, saved or not), stamped with the
// date and time of printing, then printed (print dialog first) or previewed.
#include "platform/form.h"
#include "platform/report.h"

#include <QString>
#include <utility>
#include <vector>

class QPushButton;
class QVBoxLayout;

struct SheetRow {
    QString caption;   // the fixed caption text
    QString memo;      // the value memo's name
};

// A portrait A4 sheet with margins of 10 mm: a title bar, one framed row per entry (caption memos
// "titCampo01".., value memos named as given), a rule between captions and values, and the
// footer memo txtCalce in a gold bar.
report::Report RecordSheet(const QString& reportName, const QString& title, const std::vector<SheetRow>& rows);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss", from the program's clock.
QString DataOraStampa();

// For every row, the value memo's name and the trimmed text of the window's control of that name.
std::vector<std::pair<QString, QString>> valuesByName(const QWidget* window, const std::vector<SheetRow>& rows);
// The trimmed texts of the window's controls of these names, joined by single blanks.
QString joinedTexts(const QWidget* window, const QStringList& controls);

// Sets each value memo's text and the footer.
void fillSheet(report::Report& sheet, const std::vector<std::pair<QString, QString>>& values);

// The print or preview dialog of a record sheet: "Stampa" (or "Mostra anteprima") fills the sheet
// from the window's values and prints (or previews) it; "Annulla" closes.
class SheetDialog : public Form {
    Q_OBJECT
public:
    enum class Output { Print, Preview };

    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    report::Report repDocumento;
    QVBoxLayout* outerLayout;   // a window may put a band above the body

    void btnStampaClick();
    void btnAnnullaClick() { Close(); }

protected:
    SheetDialog(QWidget* owner, const QString& name, Output output, report::Report sheet);
    // The value memos' names and texts, read from the source window's controls.
    virtual std::vector<std::pair<QString, QString>> sheetValues() const = 0;

private:
    Output output_;
};
