/*
 * A small dialog that adds a quantity to a stock figure or subtracts it. The caller sets
 * lblAggiunta's caption to the text of aggiungere or sottrarre, and btnTotaleClick compares the
 * trimmed caption with both to choose the sign. The two input fields accept digits only, restart
 * when overlong and are normalised on leaving. Applying recomputes the total and writes it into
 * the price-list window's stock field before closing.
 */
#include "sales/frmgiacenza.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "sales/frmservizi.h"
#include "shell/look.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Function-local statics, so the caption set by the caller and the comparison in btnTotaleClick
// share one text; editing it here changes both.
const QString& TfrmGiacenza::aggiungere() {
    static const QString t = u"Quantità da aggiungere:"_s;
    return t;
}

const QString& TfrmGiacenza::sottrarre() {
    static const QString t = u"Quantità da sottrarre:"_s;
    return t;
}

namespace {
// A bold, right-aligned field starting at '0', used for the stock, the quantity and the total.
QLineEdit* quantita(const QString& name) {
    auto* e = new QLineEdit(u"0"_s);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    return e;
}

// Confirming, erasing and caret keys never trigger the restart, so an overlong value can still be
// shortened by hand.
bool passaSempre(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
           key == Qt::Key_Left || key == Qt::Key_Right;
}

// A field that already holds more than fifteen characters starts again at the next key, refused
// or not, so it never holds more than sixteen.
void limitaLunghezza(QLineEdit* e) {
    onEvent(e, [e](QEvent* ev) {
        // A text made only of spaces is left alone even past fifteen characters.
        if (ev->type() == QEvent::KeyPress && !passaSempre(static_cast<QKeyEvent*>(ev)->key()) &&
            !Trim(e->text()).isEmpty() && e->text().size() > 15)
            e->clear();
        return false;
    });
}
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner) : Form(owner, u"frmGiacenza"_s) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Aggiornamento giacenza"_s);
    setStyleSheet(dialogStyle());
    lblGiacenza = new QLabel(u"Giacenza attuale:"_s);
    lblGiacenza->setObjectName(u"lblGiacenza"_s);
    lblAggiunta = new QLabel(aggiungere());
    lblAggiunta->setObjectName(u"lblAggiunta"_s);
    txtGiacenza = quantita(u"txtGiacenza"_s);
    txtAggiunta = quantita(u"txtAggiunta"_s);
    txtTotale = quantita(u"txtTotale"_s);
    txtTotale->setReadOnly(true);
    txtTotale->setStyleSheet(u"color: crimson;"_s);
    btnTotale = makeButton(this, u"btnTotale"_s, u"Calcola totale"_s);
    btnAggiorna = makeButton(this, u"btnAggiorna"_s, u"Applica e chiudi"_s);
    btnChiudi = makeButton(this, u"btnChiudi"_s, u"Annulla"_s);

    const DialogFrame frame = dialogFrame(this);
    QVBoxLayout* body = frame.body;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(txtTotale, 2, 1);
    body->addLayout(grid);
    setDialogButtons(frame, {btnAggiorna}, btnChiudi);

    // Each input gets the digit filter, the length limit and, on leaving, NormalizzaIntero with
    // '0' passed as its default.
    for (QLineEdit* e : {txtGiacenza, txtAggiunta}) {
        FiltroCifre(e);
        limitaLunghezza(e);
        onLeave(e, [e] { NormalizzaIntero(e, u"0"_s); });
    }
    // Enter walks from stock to quantity to the total button, so keyboard entry ends by computing.
    setEnterNext(txtGiacenza, txtAggiunta);
    setEnterNext(txtAggiunta, btnTotale);
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

// Whole numbers in, the sum or difference out in its shortest form; a text that does not read
// makes all three nothing.
void TfrmGiacenza::btnTotaleClick() {
    // Blank fields become 0 first, so an empty field counts as zero rather than failing to read.
    for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
        if (Trim(e->text()).isEmpty()) e->setText(u"0"_s);
    const auto giacenza = LeggiNumero(txtGiacenza->text());
    const auto quantita = LeggiNumero(txtAggiunta->text());
    if (!giacenza || !quantita) {
        for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale}) e->setText(u"0"_s);
        return;
    }
    const QString verso = Trim(lblAggiunta->text());
    // Example: stock 12 and quantity 5 give 17 when adding and 7 when subtracting; 3 minus 5 gives
    // -2. A caption matching neither text leaves the total as it was.
    if (verso == aggiungere())
        txtTotale->setText(FormatoNumero(*giacenza + *quantita));
    else if (verso == sottrarre())
        txtTotale->setText(FormatoNumero(*giacenza - *quantita));
}

// The total applied is always computed afresh from the two fields.
void TfrmGiacenza::btnAggiornaClick() {
    btnTotaleClick();
    // Only the field's text changes here; the stored record keeps its old stock until it is saved
    // in the price-list window.
    if (frmServizi) frmServizi->txtGiacenza->setText(Trim(txtTotale->text()));
    Close();
}
