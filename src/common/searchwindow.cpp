/*
 * Builds the search window's two panels and runs its search. The filter panel holds one captioned
 * edit per filter in the settings. Cerca gathers the filters that are not blank, folds their case
 * and passes them to the derived window's scan, which fills the list. Until a search succeeds only
 * the filter panel shows; after one, the result panel with its count replaces it. A scan that
 * throws FileError leaves the filter panel in place and shows the archive error notice. FormShow
 * brings the filter panel back each time the window is shown.
 */
#include "common/searchwindow.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "core/casefold.h"
#include "platform/buttons.h"
#include "platform/controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

// Folds through the code page table: a character outside Windows-1252, or half of a surrogate
// pair, is kept as it is.
QString FoldCase(const QString& s) { return foldWin1252(s); }


namespace {
QLabel* label(QWidget* parent, const QString& text, const QString& name = {}, bool instruction = false) {
    auto* l = new QLabel(text, parent);
    // The property is set on every label, true or false, so a style sheet property selector can
    // tell the guidance lines from the captions.
    l->setProperty("instruction", instruction);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}
}  // namespace

SearchWindow::SearchWindow(QWidget* owner, const QString& name, SearchWindowSettings settings)
    : ListWindow(owner, name, settings.list), searchSettings_(std::move(settings)) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(searchSettings_.caption);
    setFixedSize(862, 560);
    // lblConta starts at 0 and takes the number of given filters at each search.
    lblConta = hiddenLabel(QStringLiteral("lblConta"));
    lblConta->setText(QStringLiteral("0"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));
    lblMemory->setText(QStringLiteral("lblMemory"));
    setStyleSheet(dialogStyle() + listStyle());
    lblTrovate = label(panContainer, QStringLiteral("Il presente elenco contiene 0 schede."), QStringLiteral("lblTrovate"));
    // The count line goes just below the list of records.
    panelLayout->insertWidget(panelLayout->indexOf(lstRecords) + 1, lblTrovate);
    outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(dialogBand(this, Trim(searchSettings_.caption), {}));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(20, 12, 20, 16);
    body->addWidget(makeFilterPanel(), 1);
    body->addWidget(panContainer, 1);
    outerLayout->addLayout(body, 1);
    // Both panels share the body; only the filter panel shows until a search fills the list.
    panContainer->hide();
    // pressed comes before clicked, so the waiting notice appears on press, ahead of the search
    // that runs on release.
    connect(btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &SearchWindow::btnAnnullaClick);
}

QWidget* SearchWindow::makeFilterPanel() {
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* v = new QVBoxLayout(panAvvio);
    v->setContentsMargins(0, 0, 0, 0);
    for (const char* text : {"Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
                             "trovare e premere il pulsante Cerca.",
                             "Lasciare in bianco tutti gli altri campi.",
                             "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."})
        v->addWidget(label(panAvvio, QString::fromUtf8(text), {}, true));
    v->addSpacing(8);
    auto* card = new QFrame(panAvvio);
    card->setObjectName(QStringLiteral("cardFiltri"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(18, 14, 18, 16);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(3);
    const auto& filters = searchSettings_.filters;
    // Filters fill two columns top to bottom, each taking three grid rows: caption, edit and an
    // 8-pixel gap. With 5 filters rows is 3: filters 0 to 2 go in column 0 at grid rows 0, 3 and
    // 6, and filters 3 and 4 in column 1 at rows 0 and 3. With no filters rows is 0 and the loop
    // never runs, so nothing is divided by it.
    const int rows = int(filters.size() + 1) / 2;
    for (int i = 0; i < int(filters.size()); ++i) {
        const SearchFilter& f = filters[size_t(i)];
        auto* edit = new QLineEdit(card);
        edit->setObjectName(f.edit);
        QFont bold = edit->font();
        bold.setBold(true);
        edit->setFont(bold);
        const int row = (i % rows) * 3, col = i / rows;
        grid->addWidget(label(card, f.caption, f.label), row, col);
        grid->addWidget(edit, row + 1, col);
        grid->setRowMinimumHeight(row + 2, 8);
        // An edit named txtNome gets the highlight effNome unless the filter names its own.
        makeHighlight(edit, f.highlight.isEmpty() ? QStringLiteral("eff") + f.edit.mid(3) : f.highlight);
        edits_.push_back(edit);
    }
    // Enter moves to the next edit and from the last back to the first; a single edit points to
    // itself.
    for (size_t i = 0; i < edits_.size(); ++i) setEnterNext(edits_[i], edits_[(i + 1) % edits_.size()]);
    v->addWidget(card);
    btnCerca = makeButton(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = makeButton(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    for (QPushButton* b : {btnCerca, btnAnnulla}) b->setMinimumSize(120, 30);
    lblAttendere = label(panAvvio, QStringLiteral("Ricerca schede in corso. Attendere..."), QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere);
    buttons->addStretch();
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);
    v->addStretch();
    v->addLayout(buttons);
    return panAvvio;
}

void SearchWindow::FormShow() {
    // Each showing starts over from the filter panel, with the find state reset and the first
    // filter focused.
    resetFind();
    panAvvio->show();
    panContainer->hide();
    if (!edits_.empty()) edits_.front()->setFocus();
}

void SearchWindow::FormClose() {
    clearLines();
    // The waiting notice shown on press is hidden, so the next showing starts without it.
    lblAttendere->hide();
}

void SearchWindow::btnCercaMouseDown() { lblAttendere->show(); }

// A filter made only of blanks is not given; a given filter is searched with its own blanks.
std::vector<GivenFilter> SearchWindow::givenFilters() const {
    std::vector<GivenFilter> given;
    for (int i = 0; i < filterCount(); ++i) {
        const QString text = edits_[size_t(i)]->text();
        // Index i ties edit i to filter i of the table. The text "  Rossi " is given as "  rossi
        // ": only a text made wholly of blanks is dropped.
        if (!Trim(text).isEmpty()) given.push_back({i, FoldCase(text)});
    }
    return given;
}

void SearchWindow::btnCercaClick() {
    const std::vector<GivenFilter> given = givenFilters();
    lblConta->setText(QString::number(given.size()));
    beginFill();
    try {
        scan(given);
    } catch (const FileError&) {
        // The fill is begun afresh and closed at once, and the return keeps the filter panel
        // showing, so a failed read never brings up the result panel.
        beginFill();
        endFill();
        ui::message(ArchiveAccessError());
        return;
    }
    endFill();
    // The %1 in countText becomes the number of lines listed.
    lblTrovate->setText(searchSettings_.countText.arg(lineCount()));
    panContainer->show();
    panAvvio->hide();
    // The list's own find edit starts empty and takes the focus.
    txtTrova->clear();
    txtTrova->setFocus();
}
