#include "common/gridwindow.h"

#include "common/archivelayout.h"
#include "platform/controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The bar, band and status text of the archive windows.
QString gridStyle() { return archivelayout::style("GridWindow"); }

namespace {
QToolButton* command(QWidget* window, QLabel* panInfo, const QString& name, const QString& icon,
                     const QString& caption, const QString& hint) {
    QToolButton* b = makeCommand(window, name, icon, caption);
    setHint(b, panInfo, hint);
    return b;
}
}  // namespace

GridWindow::GridWindow(QWidget* owner, const QString& name, GridWindowSettings settings,
                       const std::vector<GridColumnSpec>& columns)
    : Form(owner, name), settings_(std::move(settings)) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(settings_.caption);
    setFixedSize(862, 560);

    grdRecords = new StringGrid(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    QStringList headers{QStringLiteral("N.")};
    QList<int> widths{60};
    QList<int> editable;
    for (const GridColumnSpec& c : columns) {
        if (c.editable) editable << int(headers.size());
        headers << c.header;
        widths << c.width;
        columnNames_ << c.name;
        exportColumns_.push_back({c.exportHeader, c.exportWidth});
    }
    grdRecords->setHeaders(headers);
    grdRecords->setColumnWidths(widths);
    grdRecords->setEditableColumns(editable);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->verticalHeader()->hide();
    grdRecords->grid()->setRowCount(designRows);

    panInfo = archivelayout::statusPanel(QStringLiteral("Esportazione archivio in Microsoft Excel."));
    cmdEsporta = command(this, panInfo, QStringLiteral("cmdEsporta"), QStringLiteral(":/icons/esporta.svg"),
                         QStringLiteral("Esporta"), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    cmdGuida = command(this, panInfo, QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guida.svg"),
                       QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    cmdEsci = command(this, panInfo, QStringLiteral("cmdEsci"), QStringLiteral(":/icons/esci.svg"),
                      QStringLiteral("Esci"), QStringLiteral("Esci da questo ambiente di lavoro."));
    setHint(grdRecords, panInfo, QString());   // the grid counts as background
    clearHintOffControls(this, panInfo);

    setStyleSheet(gridStyle());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->addWidget(grdRecords, 1);
    archivelayout::frame(this, archivelayout::commandBar({cmdEsporta}, {cmdGuida, cmdEsci}), body, panInfo);
    connect(cmdEsporta, &QToolButton::clicked, this, &GridWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &GridWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &GridWindow::cmdEsciClick);
}

void GridWindow::cmdEsportaClick() {
    EsportaExcel(*grdRecords, settings_.fileName, settings_.sheetName, exportColumns_);
}

void GridWindow::showRows(std::vector<GridRow> rows) { grdRecords->grid()->setRows(std::move(rows)); }
