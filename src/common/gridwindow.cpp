/*
 * Builds the window that all grids share. The constructor turns the column specs into headers,
 * widths and editable indices behind a fixed "N." column, keeping column names and export columns
 * in the same order, lays out the bar and status text, and optionally lays a selection panel over
 * everything. FormShow either fills the grid at once or resets the panel's choices and waits for
 * Visualizza; filled hides the panel once a fill finds records. Export hands the grid and the
 * stored export columns to EsportaExcel.
 */
#include "common/gridwindow.h"

#include "common/archivelayout.h"
#include "common/mesi.h"
#include "platform/controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// The bar, band and status text of the archive windows.
QString gridStyle() { return archivelayout::style("GridWindow"); }

namespace {
// Makes the command and attaches its status hint in one step.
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
    // Grid column 0 is always "N." at 60 pixels, so spec i lands in grid column i+1; an editable
    // column records headers.size() before its header is appended, which is that index (the first
    // spec, if editable, gives 1).
    QStringList headers{QStringLiteral("N.")};
    QList<int> widths{60};
    QList<int> editable;
    for (const GridColumnSpec& c : columns) {
        if (c.editable) editable << int(headers.size());
        headers << c.header;
        widths << c.width;
        // columnNames_ starts with "colNum", so an index found by column() is the grid column
        // itself.
        columnNames_ << c.name;
        // The export list has no "N." entry; EsportaExcel writes grid columns 1 to columns.size(),
        // which lines up with it.
        exportColumns_.push_back({c.exportHeader, c.exportWidth});
    }
    grdRecords->setHeaders(headers);
    grdRecords->setColumnWidths(widths);
    grdRecords->setEditableColumns(editable);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->verticalHeader()->hide();
    // The ten design rows are there from construction, so a window whose file holds no record
    // still shows an empty grid.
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

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->addWidget(grdRecords, 1);
    archivelayout::frame(this, archivelayout::commandBar({cmdEsporta}, {cmdGuida, cmdEsci}), body, panInfo);
    connect(cmdEsporta, &QToolButton::clicked, this, &GridWindow::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &GridWindow::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &GridWindow::cmdEsciClick);
    // Built last and raised, so the panel covers the grid and the commands made before it.
    if (settings_.selection) makeSelectionPanel(*settings_.selection);
}

void GridWindow::makeSelectionPanel(const SelectionPanel& selection) {
    panAnno = new QFrame(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    panAnno->setStyleSheet(QStringLiteral("QFrame#panAnno { background: #eef1f5; }"
                                          "QLabel#lblAnno { font-weight: bold; font-size: 15px; color: #2a62c6; }"));
    // Covering rect() is enough because the window's size was fixed above and never changes.
    panAnno->setGeometry(rect());

    lblApri = new QLabel(selection.apri);
    lblApri->setObjectName(QStringLiteral("lblApri"));
    lblApri->setWordWrap(true);
    auto* choice = new QHBoxLayout;
    if (selection.withDay) {
        cboGiorno = archivelayout::combo("cboGiorno");
        // Items "01" to "31"; chosenDay maps the current index back to the same text.
        for (int d = 1; d <= 31; ++d) cboGiorno->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
        choice->addWidget(cboGiorno);
    }
    cboSelezione = archivelayout::combo("cboSelezione");
    // The shown text is upper case, but chosenMonth reads only the index and asks NomeMese again.
    for (int m = 1; m <= 12; ++m) cboSelezione->addItem(NomeMese(m).toUpper());
    cboSelezione->setMinimumWidth(170);
    choice->addWidget(cboSelezione);
    lblAnno = new QLabel(QStringLiteral("ANNO"));
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    choice->addSpacing(8);
    choice->addWidget(lblAnno);
    choice->addStretch();

    btnVisualizza = archivelayout::button("btnVisualizza", QStringLiteral("Visualizza"));
    icoGuida = archivelayout::fieldIcon("icoGuida", QStringLiteral("guida"));
    icoEsci = archivelayout::fieldIcon("icoEsci", QStringLiteral("esci"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(icoGuida);
    buttons->addWidget(icoEsci);
    buttons->addStretch();
    buttons->addWidget(btnVisualizza);

    auto* v = new QVBoxLayout;
    v->setContentsMargins(28, 22, 28, 22);
    v->setSpacing(14);
    v->addWidget(lblApri);
    v->addLayout(choice);
    v->addLayout(buttons);
    QFrame* card = archivelayout::card(v);
    card->setObjectName(QStringLiteral("bkgAnno"));
    card->setFixedWidth(480);
    auto* centre = new QVBoxLayout(panAnno);
    centre->addStretch();
    centre->addWidget(card, 0, Qt::AlignHCenter);
    centre->addStretch();
    panAnno->raise();
    connect(btnVisualizza, &QPushButton::clicked, this, &GridWindow::btnVisualizzaClick);
    connect(icoGuida, &QToolButton::clicked, this, &GridWindow::cmdGuidaClick);
    connect(icoEsci, &QToolButton::clicked, this, &GridWindow::cmdEsciClick);
}

// Without a panel the grid fills on every show; with one, the first month (and day 01) is
// selected, focus goes to the first combo, and filling waits for btnVisualizza.
void GridWindow::FormShow() {
    if (!panAnno) {
        CaricaGriglia();
        return;
    }
    cboSelezione->setCurrentIndex(0);
    if (cboGiorno) cboGiorno->setCurrentIndex(0);
    (cboGiorno ? cboGiorno : cboSelezione)->setFocus();
}

// FormShow never shows the panel again, so after the first fill that finds records it stays
// hidden.
void GridWindow::filled() {
    if (panAnno) panAnno->hide();
}

// Index 0 is month 1; empty when the window has no panel.
QString GridWindow::chosenMonth() const {
    return cboSelezione ? NomeMese(cboSelezione->currentIndex() + 1).toLower() : QString();
}

// Index 4 gives "05"; empty when the window has no day combo.
QString GridWindow::chosenDay() const {
    return cboGiorno ? QStringLiteral("%1").arg(cboGiorno->currentIndex() + 1, 2, 10, QLatin1Char('0')) : QString();
}

void GridWindow::cmdEsportaClick() {
    EsportaExcel(*grdRecords, settings_.fileName, settings_.sheetName, exportColumns_);
}

void GridWindow::showRows(GridRows rows) { grdRecords->grid()->setRows(std::move(rows)); }

GridRows GridWindow::takeRows() { return grdRecords->grid()->takeRows(); }
