#pragma once
// The two-copy document of quotes and receipts: one landscape A4 sheet without margins holding the
// document twice, side by side, the client's copy (objects "..._A") on the left and the issuer's
// copy (objects "..._B", or names of their own for the fixed ones) on the right. It is filled from
// the document window's controls as they stand, never from the archive.
#include "common/recordsheet.h"

#include <QImage>
#include <functional>

class DocumentWindow;

// Where the document goes; the note on VAT and its width depend on it.
using DupliceOutput = SheetDialog::Output;

// What sets one kind of document apart.
struct DupliceKind {
    QString reportName;        // "Preventivo": the preview's caption, the print job and the PDF's title
    QString numberCaption;     // "Preventivo n. ", before the number
    QString totalCaption;      // "TOTALE PREVENTIVO:"
    QString signatureCaption;  // "FIRMA DELL'INCARICATO"
    QString pdfFile;           // "Preventivo.pdf"
    bool stampBox = false;     // the place for the revenue stamp in the client's copy
    // The widths in millimetres of the VAT notes of copy A and copy B, by output.
    struct NoteWidths {
        double a, b;
    };
    NoteWidths printNotes{138, 143}, previewNotes{138, 144}, pdfNotes{139, 145};
};

report::Report repDuplice(const DupliceKind& kind, DupliceOutput output);

// The texts of one copy by object name without the copy's suffix: 80 values, read and trimmed
// from the window's controls, composites keeping their fixed parts when a control is empty.
std::vector<std::pair<QString, QString>> testiDuplice(const QWidget& window, const QString& numberCaption);

// Both copies filled from the window and both logos set; nothing else of the sheet is touched.
void CompilaDuplice(report::Report& rep, const QWidget& window, const QString& numberCaption, const QImage& logo);

// The preview, print or PDF dialog of a document; the logo is read again at every showing.
class DupliceDialog : public TwoCopyDialog {
    Q_OBJECT
public:
    QImage imgLogo;

protected:
    DupliceDialog(QWidget* owner, const QString& name, DupliceOutput output, const DupliceKind& kind,
                  std::function<const QWidget*()> source);
    void FormShow() override;
    std::vector<std::pair<QString, QString>> sheetValues() const override;
    void fillDocument(const std::vector<std::pair<QString, QString>>& values) override;

private:
    QString numberCaption_;
    std::function<const QWidget*()> source_;
};
