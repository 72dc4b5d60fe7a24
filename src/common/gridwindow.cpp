#include "common/gridwindow.h"

#include "platform/controls.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

QString gridStyle() {
    return QStringLiteral("QLabel#panInfo { background: white; border: 1px solid #d5dbe3; padding: 4px 10px; }"
                          "QToolButton { color: #2b3a4a; padding: 2px 6px; border-radius: 4px; }"
                          "QToolButton:hover { background: #e3ecf7; }");
}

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

    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFrameShape(QFrame::StyledPanel);
    panInfo->setMinimumHeight(26);
    cmdEsporta = command(this, panInfo, QStringLiteral("cmdEsporta"), QStringLiteral(":/icons/esporta.svg"),
                         QStringLiteral("Esporta"), QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    cmdGuida = command(this, panInfo, QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guida.svg"),
                       QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    cmdEsci = command(this, panInfo, QStringLiteral("cmdEsci"), QStringLiteral(":/icons/esci.svg"),
                      QStringLiteral("Esci"), QStringLiteral("Esci da questo ambiente di lavoro."));
    clearHintOffControls(this, panInfo);

    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdEsporta);
    commands->addStretch();
    commands->addWidget(cmdGuida);
    commands->addWidget(cmdEsci);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(grdRecords, 1);
    layout->addWidget(panInfo);
    connect(cmdEsporta, &QToolButton::clicked, this, &GridWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &GridWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &GridWindow::cmdEsciClick);
}

void GridWindow::cmdEsportaClick() {
    EsportaExcel(*grdRecords, settings_.fileName, settings_.sheetName, exportColumns_);
}

void GridWindow::showRows(std::vector<GridRow> rows) { grdRecords->grid()->setRows(std::move(rows)); }
