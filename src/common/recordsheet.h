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

// Where the captions, the rule and the values of the rows stand, in report units from the left of
// the printable area, and the top of the footer (0: right under the rows).
struct SheetColumns {
    double captionWidth = 142.87;
    double ruleLeft = 158.74;
    double valueLeft = 166.30;
    double valueWidth = 544.25;
    double footerTop = 0;
};

// A portrait A4 sheet with margins of 10 mm: a title bar, one framed row per entry (caption memos
// "titCampo01".., value memos named as given), a rule between captions and values, and the
// footer memo txtCalce in a gold bar.
report::Report RecordSheet(const QString& reportName, const QString& title, const std::vector<SheetRow>& rows,
                           const SheetColumns& columns = {});

// The two-copy document: the same rows printed twice on one portrait A4 sheet, copy B 108 mm below
// copy A, each copy with its title, its caption naming who keeps it and a signature label with the
// line to sign on; the value memos are "<memo>_A" and "<memo>_B", the footer txtCalce is at the foot.
struct TwoCopyTexts {
    QString title;
    QString captionA, captionB;
    QString signatureA, signatureB;
};
// Tops of copy A's signature label, caption box and of the rule between the copies, in millimetres.
struct TwoCopyLayout {
    double signatureTop;
    double captionTop;
    double ruleTop;
};
report::Report TwoCopySheet(const QString& reportName, const TwoCopyTexts& texts, const std::vector<SheetRow>& rows,
                            const TwoCopyLayout& layout);
// Both memos of each pair get the same text; then the footer.
void fillTwoCopies(report::Report& sheet, const std::vector<std::pair<QString, QString>>& values);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss", from the program's clock.
QString DataOraStampa();

// The trimmed text of the window's control of that name; empty when there is none.
QString controlTextOf(const QWidget* window, const QString& name);
// For every row, the value memo's name and the trimmed text of the window's control of that name.
std::vector<std::pair<QString, QString>> valuesByName(const QWidget* window, const std::vector<SheetRow>& rows);
// The trimmed texts of the window's controls of these names, joined by single blanks.
QString joinedTexts(const QWidget* window, const QStringList& controls);

// Sets each value memo's text and the footer.
void fillSheet(report::Report& sheet, const std::vector<std::pair<QString, QString>>& values);

// The print, preview or PDF dialog of a record sheet: "Stampa" (or "Mostra anteprima", "Crea PDF")
// fills the sheet from the window's values and prints (previews, writes) it; "Annulla" closes.
class SheetDialog : public Form {
    Q_OBJECT
public:
    enum class Output { Print, Preview, Pdf };

    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    report::Report repDocumento;

    void btnStampaClick();
    void btnAnnullaClick() { Close(); }

protected:
    // `pdfFile`: the file of the program folder a PDF dialog writes.
    SheetDialog(QWidget* owner, const QString& name, Output output, report::Report sheet,
                const QString& pdfFile = {});
    // The value memos' names and texts, read from the source window's controls.
    virtual std::vector<std::pair<QString, QString>> sheetValues() const = 0;
    // Writes the values into the sheet: one memo each, or both copies of a two-copy document.
    virtual void fillDocument(const std::vector<std::pair<QString, QString>>& values) {
        fillSheet(repDocumento, values);
    }

private:
    // Writes the PDF and offers to open it; false when the dialog stays (No, or a failed write).
    bool esportaPdf();

    Output output_;
    QString pdfFile_;
};

// The print or preview dialog of a two-copy document.
class TwoCopyDialog : public SheetDialog {
    Q_OBJECT
protected:
    using SheetDialog::SheetDialog;
    void fillDocument(const std::vector<std::pair<QString, QString>>& values) override {
        fillTwoCopies(repDocumento, values);
    }
};
