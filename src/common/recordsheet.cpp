/*
 * Lays out reports that print one record and fills them from a window's controls. RecordSheet
 * builds one copy of framed caption and value rows. TwoCopySheet builds copies "_A" and "_B" on
 * one page, each with a signature and a copy caption. The value memos are named after the controls
 * whose text they print, so valuesByName, fillSheet and fillTwoCopies find them by name, adding
 * the copy suffix on a two-copy sheet. SheetDialog holds such a report, fills it on its button and
 * prints it, previews it or writes a PDF.
 */
#include "common/recordsheet.h"

#include "common/dialogframe.h"

#include "core/folder.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr double rowStep = 18.9;        // 5 mm
// The first frame starts just below the title band, which ends at 3.78 + 21.92 = 25.7.
constexpr double rowBoxTop = 26.46;
// Text sits 1.89 (half a millimetre) inside its frame.
constexpr double rowTextTop = 28.35;
constexpr double sheetWidth = 710.55;
const QColor lightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor gold(0xFF, 0xD7, 0x00);


// The framed rows of one copy: caption memos "titCampoNN" + suffix, value memos named + suffix,
// the rule between captions and values; `top` is the copy's top.
void addRows(report::Band& page, const std::vector<SheetRow>& rows, double top, const QString& suffix,
             const SheetColumns& columns = {}) {
    using namespace report;
    const int n = int(rows.size());
    for (int k = 0; k < n; ++k) {
        // Rows are numbered from "01", so the tenth caption is "titCampo10", or "titCampo10_A" in
        // copy A.
        const QString number = QStringLiteral("%1").arg(k + 1, 2, 10, QChar(u'0'));
        page.addShape(QStringLiteral("shpCampo") + number + suffix,
                      QRectF(3.78, top + rowBoxTop + rowStep * k, sheetWidth, 17.39), QColor(), Qt::black);
        const double y = top + rowTextTop + rowStep * k;
        page.addMemo(QStringLiteral("titCampo") + number + suffix, QRectF(7.56, y, columns.captionWidth, 13.23),
                     rows[size_t(k)].caption, Font{QStringLiteral("Arial"), 7});
        page.addMemo(rows[size_t(k)].memo + suffix,
                     QRectF(columns.valueLeft, y, columns.valueWidth, 13.23), QString(),
                     Font{QStringLiteral("Arial"), 7});
    }
    const double rule = columns.ruleLeft;
    // The last frame ends at rowBoxTop + n*18.9 - 1.51, so the rule stops 0.1 above that bottom
    // edge.
    page.addLine(QStringLiteral("linSeparatore") + suffix, QPointF(rule, top + rowBoxTop),
                 QPointF(rule, top + rowBoxTop + n * rowStep - 1.61));
}

void addTitle(report::Band& page, const QString& title, double top, const QString& suffix) {
    using namespace report;
    page.addShape(QStringLiteral("shpTitolo") + suffix, QRectF(3.78, top + 3.78, sheetWidth, 21.92), lightSteelBlue);
    page.addMemo(QStringLiteral("titArcataSup") + suffix, QRectF(7.56, top + 7.56, 702.24, 15.87), title,
                 Font{QStringLiteral("Arial"), 9}, Align::Centre);
}

void addFooter(report::Band& page, double top) {
    using namespace report;
    page.addShape(QStringLiteral("shpCalce"), QRectF(3.78, top, sheetWidth, 21.92), gold);
    page.addMemo(QStringLiteral("txtCalce"), QRectF(7.56, top + 3.77, 702.24, 15.87),
                 QStringLiteral("Data e ora stampa"), Font{QStringLiteral("Arial"), 8}, Align::Centre);
}
}  // namespace

report::Report RecordSheet(const QString& reportName, const QString& title, const std::vector<SheetRow>& rows,
                           const SheetColumns& columns) {
    report::Report r(reportName);
    // Without a given footer top it sits below the rows: ten rows give 26.46 + 189 + 3.68 =
    // 219.14, and the band is 25.7 taller, 244.84.
    const double footerTop = columns.footerTop > 0 ? columns.footerTop
                                                   : rowBoxTop + double(rows.size()) * rowStep + 3.68;
    report::Band& page = r.addBand(QStringLiteral("Page"), footerTop + 25.7);
    addTitle(page, title, 0, QString());
    addRows(page, rows, 0, QString(), columns);
    addFooter(page, footerTop);
    return r;
}

report::Report TwoCopySheet(const QString& reportName, const TwoCopyTexts& texts, const std::vector<SheetRow>& rows,
                            const TwoCopyLayout& layout) {
    using namespace report;
    Report r(reportName);
    // Both copies share one page band of 277 mm; copy B starts 108 mm down.
    Band& page = r.addBand(QStringLiteral("Page"), mm(277));
    const double copyB = mm(108);
    // The captions and signatures are references into texts, which outlives the loop.
    const struct {
        QString suffix;
        double top;
        const QString& caption;
        const QString& signature;
    } copies[] = {{QStringLiteral("_A"), 0, texts.captionA, texts.signatureA},
                  {QStringLiteral("_B"), copyB, texts.captionB, texts.signatureB}};
    const Font captionFont{QStringLiteral("Arial"), 9};
    for (const auto& c : copies) {
        addTitle(page, texts.title, c.top, c.suffix);
        // No columns are passed, so two-copy rows take SheetColumns' defaults.
        addRows(page, rows, c.top, c.suffix);
        page.addMemo(QStringLiteral("titFirma") + c.suffix,
                     QRectF(0, c.top + mm(layout.signatureTop), mm(58), mm(4.6)), c.signature, captionFont,
                     Align::Centre);
        // The signature line lies 9 mm below the top of the signature caption and spans 2 to 56
        // mm, inside the 58 mm caption.
        page.addLine(QStringLiteral("linFirma") + c.suffix, QPointF(mm(2), c.top + mm(layout.signatureTop + 9)),
                     QPointF(mm(56), c.top + mm(layout.signatureTop + 9)));
        page.addShape(QStringLiteral("shpCopia") + c.suffix, QRectF(mm(109), c.top + mm(layout.captionTop), mm(80),
                                                                   mm(5.8)),
                      lightSteelBlue);
        page.addMemo(QStringLiteral("titCopia") + c.suffix,
                     QRectF(mm(109), c.top + mm(layout.captionTop) + 3.78, mm(80), 15.87), c.caption, captionFont,
                     Align::Centre);
    }
    // The rule between the copies is placed by the layout, apart from copy B's 108 mm top.
    page.addLine(QStringLiteral("linCopie"), QPointF(0, mm(layout.ruleTop)), QPointF(mm(190), mm(layout.ruleTop)));
    addFooter(page, mm(270));
    return r;
}

void fillTwoCopies(report::Report& sheet, const std::vector<std::pair<QString, QString>>& values) {
    // Each value goes into both copies; a name with no memo on the sheet is ignored.
    for (const QString& suffix : {QStringLiteral("_A"), QStringLiteral("_B")})
        for (const auto& [memo, text] : values)
            if (report::Memo* m = sheet.findMemo(memo + suffix)) m->text = text;
    // The footer's placeholder text from addFooter is replaced by the date and time of this fill.
    if (report::Memo* calce = sheet.findMemo(QStringLiteral("txtCalce"))) calce->text = DataOraStampa();
}

QString DataOraStampa() {
    return QStringLiteral("Stampa eseguita in data ") + FormatoData(today()) + QStringLiteral(" alle ore ") +
           now().time().toString(QStringLiteral("hh:mm:ss"));
}

QString controlTextOf(const QWidget* window, const QString& name) {
    // A null window or a name with no such child gives an empty text.
    const QWidget* control = window ? window->findChild<QWidget*>(name) : nullptr;
    return control ? Trim(controlText(control)) : QString();
}

std::vector<std::pair<QString, QString>> valuesByName(const QWidget* window, const std::vector<SheetRow>& rows) {
    std::vector<std::pair<QString, QString>> values;
    values.reserve(rows.size());
    // Each row's memo name is also the name of the control to read.
    for (const SheetRow& row : rows) values.emplace_back(row.memo, controlTextOf(window, row.memo));
    return values;
}

QString joinedTexts(const QWidget* window, const QStringList& controls) {
    QStringList parts;
    for (const QString& name : controls) parts << controlTextOf(window, name);
    // A missing control still adds an empty part: "A", missing, "B" give "A  B".
    return parts.join(u' ');
}

void fillSheet(report::Report& sheet, const std::vector<std::pair<QString, QString>>& values) {
    for (const auto& [memo, text] : values)
        if (report::Memo* m = sheet.findMemo(memo)) m->text = text;
    if (report::Memo* calce = sheet.findMemo(QStringLiteral("txtCalce"))) calce->text = DataOraStampa();
}

namespace {
struct OutputTexts {
    const char* caption;
    const char* button;
    const char* icon;
};

OutputTexts outputTexts(SheetDialog::Output output) {
    switch (output) {
    case SheetDialog::Output::Print: return {" Stampa scheda", "Stampa", ":/icons/stampa.svg"};
    case SheetDialog::Output::Preview: return {" Anteprima di stampa", "Mostra anteprima", ":/icons/anteprima.svg"};
    case SheetDialog::Output::Pdf: return {" Esporta in PDF", "Crea PDF", ":/icons/pdf.svg"};
    }
    return {};
}
}  // namespace

SheetDialog::SheetDialog(QWidget* owner, const QString& name, Output output, report::Report sheet,
                         const QString& pdfFile)
    : Form(owner, name), repDocumento(std::move(sheet)), output_(output), pdfFile_(pdfFile) {
    // The dialog opens centred on its owner at a fixed 363 by 287, its title, icon and button text
    // chosen by the output.
    setPlacement(Placement::CentredOnOwner);
    const OutputTexts texts = outputTexts(output);
    setWindowTitle(QString::fromUtf8(texts.caption));
    setFixedSize(363, 287);
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this, repDocumento.name);
    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon(QString::fromUtf8(texts.icon)).pixmap(QSize(72, 72)));
    icon->setAlignment(Qt::AlignCenter);
    frame.body->addWidget(icon, 1);
    // "Annulla" is made first so it comes first in the Tab order, and holds the focus when the
    // dialog opens: Enter pressed by mistake prints nothing.
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), QString::fromUtf8(texts.button));
    setDialogButtons(frame, {btnStampa}, btnAnnulla);
    setTabOrder(btnAnnulla, btnStampa);
    btnAnnulla->setFocus(Qt::OtherFocusReason);
    connect(btnStampa, &QPushButton::clicked, this, &SheetDialog::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &SheetDialog::btnAnnullaClick);
}

// The preview and the print close the dialog whatever happened; a PDF only once it is written and
// the operator did not refuse to open it, so "Crea PDF" may be pressed again.
void SheetDialog::btnStampaClick() {
    // The sheet is filled anew on every press, before the output runs.
    fillDocument(sheetValues());
    switch (output_) {
    case Output::Print: report::print(repDocumento, this); break;
    case Output::Preview: report::preview(repDocumento, this); break;
    case Output::Pdf:
        if (!esportaPdf()) return;
        break;
    }
    Close();
}

bool SheetDialog::esportaPdf() {
    // The PDF is written in the program's folder under pdfFile_.
    const QString path = programFile(pdfFile_);
    if (!report::exportPdf(repDocumento, path)) {
        ui::error(QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
                                 "Accertarsi che il file non sia già aperto e di possedere i privilegi di scrittura "
                                 "nella cartella di installazione del programma."));
        return false;
    }
    // Declining to open the file returns false, which keeps the dialog open.
    if (!ui::question(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                     "Si vuole aprire il file?")))
        return false;
    TMisc::Open(u'"' + path + u'"');
    return true;
}
