#include "common/stampagrafico.h"

#include "core/routines.h"
#include "platform/chart.h"
#include "platform/dialogs.h"
#include "platform/report.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

std::optional<int> CopieDaStampare(const QString& answer) {
    if (Trim(answer).isEmpty()) return 1;
    for (QChar c : answer)
        if (c < u'0' || c > u'9') return 1;
    bool ok = false;
    const int copies = answer.toInt(&ok);
    if (!ok) return std::nullopt;
    return copies;
}

namespace {
// While a test script is installed the pages go to a PDF file instead of the printer.
bool printCopies(const chart::Chart& chart, QPrinter& printer, int copies) {
    if (!ui::scripted()) return chart.print(printer, copies);
    QPdfWriter pdf(ui::nextPrintoutPath());
    pdf.setPageLayout(printer.pageLayout());
    return chart.print(pdf, copies);
}
}  // namespace

void StampaGrafico(QWidget* owner, const chart::Chart& chart) {
    if (!ui::question(QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
    const std::optional<QString> answer =
        ui::inputQuery(owner, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!answer) return;
    const std::optional<int> copies = CopieDaStampare(*answer);
    if (!copies) {
        ui::warning(QStringLiteral("Attenzione: il numero di copie da stampare indicato non è valido."));
        return;
    }
    if (*copies == 0) return;   // the print dialog holds one copy at least: none is nothing to print
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(*copies);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (ui::showModal(dialog) != QDialog::Accepted) return;
    const int count = printer.copyCount();
    // Every copy is a page of its own: the printer must not repeat each page as well.
    printer.setCopyCount(1);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Without the chart module, or with a printer that cannot be opened, nothing comes out.
    if (!printCopies(chart, printer, count)) report::showPrintFailure();
}
