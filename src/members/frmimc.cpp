/*
 * Body-mass-index calculator dialog. The operator enters weight in kg and height in cm, then
 * presses the woman or man button. calcola validates both fields and computes weight divided by
 * the square of height in metres. It shows the index rounded to two decimals and writes the
 * matching class text under the pressed button. Any key in either input clears the result, so a
 * shown index always matches the inputs. Close copies the index text into the members window's IMC
 * field.
 */
#include "members/frmimc.h"

#include "core/routines.h"
#include "common/dialogframe.h"
#include "members/frmiscritti.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Lower bounds of the classes after the first; each class runs up to the next bound, excluded.
constexpr std::array<double, 9> limitiDonna = {17.5, 19.1, 25.8, 27.3, 32.3, 35, 40, 50, 60};
// Nine bounds give ten classes, so the index found by ClasseImc always fits classi().
constexpr std::array<double, 9> limitiUomo = {17.5, 20.7, 26.4, 27.8, 31.1, 35, 40, 50, 60};

// The ten classes, from the lowest index: the text for a woman and the text for a man.
const std::array<std::pair<QString, QString>, 10>& classi() {
    static const std::array<std::pair<QString, QString>, 10> t = {{
        {u"SEI ANORESSICA!"_s, u"SEI ANORESSICO!"_s},
        {u"SEI SOTTOPESO!"_s, u"SEI SOTTOPESO!"_s},
        {u"IL TUO PESO E' NELLA NORMA!"_s, u"IL TUO PESO E' NELLA NORMA!"_s},
        {u"SEI LEGGERMENTE SOVRAPPESO!"_s, u"SEI LEGGERMENTE SOVRAPPESO!"_s},
        {u"SEI SOVRAPPESO!"_s, u"SEI SOVRAPPESO!"_s},
        {u"SEI OBESA!"_s, u"SEI OBESO!"_s},
        {u"SEI GRAVEMENTE OBESA!"_s, u"SEI GRAVEMENTE OBESO!"_s},
        {u"SEI PATOLOGICAMENTE OBESA!"_s, u"SEI PATOLOGICAMENTE OBESO!"_s},
        {u"SEI SUPER-OBESA!"_s, u"SEI SUPER-OBESO!"_s},
        {u"LA TUA OBESITA' E' GRAVISSIMA!"_s, u"LA TUA OBESITA' E' GRAVISSIMA!"_s},
    }};
    return t;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// A weight or height: a number with the decimal comma. Only a prefilled text can be something
// else; it is refused with an error and nothing changes.
std::optional<double> misura(QLineEdit* field) {
    // An empty optional means the text did not parse; the error is shown here and the same empty
    // value is returned.
    auto v = LeggiNumero(field->text());
    if (!v) {
        ui::error(u"'"_s + field->text() + u"' non è un valore numerico valido."_s);
        field->setFocus(Qt::OtherFocusReason);
    }
    return v;
}

// Always returns false, so callers discard the value with void().
bool avviso(const QString& text, QLineEdit* field) {
    ui::warning(text);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}
}  // namespace

QString TfrmImc::ClasseImc(double imc, bool donna) {
    const auto& limiti = donna ? limitiDonna : limitiUomo;
    // Counts the bounds the index reaches. A woman at 22.3 passes 17.5 and 19.1, stops at 25.8 and
    // gets class 2, the normal weight. A bound itself belongs to the higher class: 25.8 exactly
    // gives class 3. An index of 60 or more passes all nine bounds and gets class 9.
    size_t classe = 0;
    while (classe < limiti.size() && imc >= limiti[classe]) ++classe;
    const auto& testi = classi()[classe];
    return donna ? testi.first : testi.second;
}

TfrmImc::TfrmImc(QWidget* owner) : Form(owner, u"frmImc"_s) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Calcolo Indice di Massa Corporea"_s);
    const DialogFrame frame = dialogFrame(this);

    lblIstruzioni = label(this, "lblIstruzioni",
                          u"Indicare il peso in kg e la statura in cm, quindi premere il pulsante per calcolare "
                          u"l'I.M.C. in base al sesso."_s);
    lblIstruzioni->setWordWrap(true);
    lblCampo01 = label(this, "lblCampo01", u"Peso in kg:"_s);
    lblCampo02 = label(this, "lblCampo02", u"Statura in cm:"_s);
    lblCampo03 = label(this, "lblCampo03", u"I.M.C."_s);
    txtPeso = edit(this, "txtPeso");
    txtStatura = edit(this, "txtStatura");
    txtImc = edit(this, "txtImc");
    // Read-only, so only calcola fills it and only pulisciRisultato empties it.
    txtImc->setReadOnly(true);
    txtImc->setAlignment(Qt::AlignCenter);
    btnDonna = makeButton(this, u"btnDonna"_s, u"Calcola I.M.C. per donna"_s);
    btnUomo = makeButton(this, u"btnUomo"_s, u"Calcola I.M.C. per uomo"_s);
    repDonna = label(this, "repDonna", {});
    repUomo = label(this, "repUomo", {});
    for (QLabel* r : {repDonna, repUomo}) {
        r->setAlignment(Qt::AlignCenter);
        r->setWordWrap(true);
        // The dynamic property is matched by the stylesheet selector QLabel[ruolo="classe"] below.
        r->setProperty("ruolo", "classe");
    }
    btnChiudi = makeButton(this, u"btnChiudi"_s, u"Chiudi e importa I.M.C."_s);
    btnAnnulla = makeButton(this, u"btnAnnulla"_s, u"Annulla"_s);

    auto* misure = new QGridLayout;
    misure->setHorizontalSpacing(16);
    misure->setVerticalSpacing(10);
    const std::pair<QLabel*, QLineEdit*> campi[] = {{lblCampo01, txtPeso}, {lblCampo02, txtStatura},
                                                     {lblCampo03, txtImc}};
    int r = 0;
    for (auto [l, e] : campi) {
        misure->addWidget(l, r, 0, Qt::AlignRight | Qt::AlignVCenter);
        misure->addWidget(e, r++, 1);
        // All three fields share the fixed width of 180, so they line up in the centred column.
        e->setFixedWidth(180);
    }
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(misure);
    centro->addStretch(1);

    // One column per sex: its button above the class it finds. The class takes the room of two
    // lines whether it is shown or not, so nothing moves when it appears.
    auto* esiti = new QHBoxLayout;
    esiti->setSpacing(40);
    for (auto [b, rep] : {std::pair{btnDonna, repDonna}, std::pair{btnUomo, repUomo}}) {
        auto* colonna = new QVBoxLayout;
        colonna->setSpacing(10);
        colonna->addWidget(b);
        rep->setMinimumHeight(56);   // two lines of the class text
        colonna->addWidget(rep);
        esiti->addLayout(colonna, 1);
    }

    // The window is as tall as its groups: no stretch of empty background between them.
    QVBoxLayout* body = frame.body;
    body->setContentsMargins(28, 16, 28, 4);
    body->setSpacing(18);
    body->addWidget(lblIstruzioni);
    body->addLayout(centro);
    body->addLayout(esiti);
    setDialogButtons(frame, {btnChiudi}, btnAnnulla);
    // Keeps the two result columns, 40 apart, wide enough for the longest class text.
    setMinimumWidth(640);
    setStyleSheet(dialogStyle() + uR"(
        QLabel { font-size: 14px; }
        QLineEdit#txtImc { color: #8b0000; font-weight: bold; font-size: 22px; background: #fbf3f3; }
        QLabel[ruolo="classe"] { color: #8b0000; font-weight: bold; font-size: 19px; }
    )"_s);

    // Enter moves from weight to height to the index field.
    setEnterNext(txtPeso, txtStatura);
    setEnterNext(txtStatura, txtImc);
    for (QLineEdit* e : {txtPeso, txtStatura}) {
        FiltroCifre(e);
        e->setMaxLength(8);
        // Installed last, so it runs first: any key, kept or discarded, voids the result shown.
        onEvent(e, [this](QEvent* ev) {
            if (ev->type() == QEvent::KeyPress) pulisciRisultato();
            // Returning false lets the key go on to the field, so clearing does not swallow input.
            return false;
        });
    }
    connect(btnDonna, &QPushButton::clicked, this, &TfrmImc::btnDonnaClick);
    connect(btnUomo, &QPushButton::clicked, this, &TfrmImc::btnUomoClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmImc::btnChiudiClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmImc::btnAnnullaClick);
}

void TfrmImc::pulisciRisultato() {
    txtImc->clear();
    repDonna->clear();
    repUomo->clear();
}

void TfrmImc::calcola(bool donna) {
    // Each field is checked in turn: empty, then not a number, then below 1. Any value under 1,
    // such as 0,5, gets the zero message, and the first failure stops the calculation.
    if (Trim(txtPeso->text()).isEmpty())
        return void(avviso(u"Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg."_s, txtPeso));
    const auto peso = misura(txtPeso);
    if (!peso) return;
    if (*peso < 1) return void(avviso(u"Attenzione: il peso non può essere uguale a zero."_s, txtPeso));
    if (Trim(txtStatura->text()).isEmpty())
        return void(
            avviso(u"Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm."_s, txtStatura));
    const auto statura = misura(txtStatura);
    if (!statura) return;
    if (*statura < 1) return void(avviso(u"Attenzione: la statura non può essere uguale a zero."_s, txtStatura));

    // Height is turned into metres before squaring. For 70 kg and 175 cm: 1.75 × 1.75 = 3.0625,
    // and 70 / 3.0625 = 22.857…, shown rounded to 22.86. The class is taken from the unrounded
    // value.
    const double imc = *peso / ((*statura / 100) * (*statura / 100));
    txtImc->setText(FormatoNumero(ArrotondaDecimali(imc, 2)));
    (donna ? repDonna : repUomo)->setText(ClasseImc(imc, donna));
    (donna ? repUomo : repDonna)->clear();
}

void TfrmImc::btnDonnaClick() { calcola(true); }
void TfrmImc::btnUomoClick() { calcola(false); }

void TfrmImc::btnChiudiClick() {
    // Copies whatever the field holds. After a key press with no new calculation the text is
    // empty, and the member's index field is emptied too.
    if (frmIscritti) frmIscritti->txtImc->setText(Trim(txtImc->text()));
    Close();
}

// Closes without touching the members window.
void TfrmImc::btnAnnullaClick() { Close(); }
