/*
 * Prints the membership card with adjustable top and left margins. FormShow loads both margins
 * from the Margini Stampa section of Tesserini.ini. The minus and plus buttons move a margin by
 * one millimetre on screen only, and each Applica button writes its own margin back to the file.
 * Stampa sets the on-screen margins on repTesserino, fills, prepares and prints it, then closes
 * the dialog.
 */
#include "members/frmstampatessera.h"

#include "common/dialogframe.h"
#include "core/folder.h"
#include "core/records.h"
#include "core/routines.h"
#include "members/reptesserino.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "shell/look.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Section and keys of Tesserini.ini under which the two margins are kept as text.
const QString sezioneMargini = QStringLiteral("Margini Stampa");
const QString chiaveSuperiore = QStringLiteral("Superiore");
const QString chiaveSinistro = QStringLiteral("Sinistro");

// Each read or write opens a fresh IniFile at the path programFile gives for Tesserini.ini, so
// nothing is cached between calls.
IniFile tesserini() { return IniFile(programFile(QStringLiteral("Tesserini.ini"))); }

// A margin as stored: a number is kept as it stands, anything else (or nothing) is 0.
QString marginRead(const QString& key) {
    // The value is trimmed before the check, so a stored " 4 " comes back as 4 and a stored "abc"
    // as 0.
    const QString stored = Trim(tesserini().readString(sezioneMargini, key));
    return LeggiNumero(stored) ? stored : QStringLiteral("0");
}

// One millimetre more or less, counted from the margin's whole millimetres.
void step(QLineEdit* margin, int delta) {
    // No bound is applied here: minus on a margin showing 0 gives -1, and plus on text that cannot
    // be read starts from 0 and gives 1.
    const double whole = LeggiNumero(InteroNormalizzato(margin->text(), QStringLiteral("0"))).value_or(0);
    margin->setText(FormatoNumero(whole + delta));
}

void store(const QString& key, QLineEdit* margin) {
    try {
        // The text is written trimmed but without any number check, and a FileError only brings up
        // a warning.
        tesserini().writeString(sezioneMargini, key, Trim(margin->text()));
    } catch (const FileError&) {
        ui::error(AvvisoScrittura(QStringLiteral("Attenzione: il sistema non permette di salvare i margini di stampa.")));
    }
}

// Width 0 keeps the button's natural width, and the compact property is true only for fixed widths
// from 1 to 59, so the 32-pixel minus and plus buttons are compact while Applica, Stampa and
// Annulla are not.
QPushButton* button(QWidget* parent, const char* name, const QString& text, int width = 0) {
    QPushButton* b = makeButton(parent, QString::fromLatin1(name), text);
    if (width) b->setFixedWidth(width);
    b->setProperty("compact", width > 0 && width < 60);
    return b;
}

QLineEdit* marginEdit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    // Read-only, so a margin changes only through its minus and plus buttons; it shows 0 until
    // FormShow loads the stored value.
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(60);
    return e;
}
}  // namespace

TfrmStampaTessera::TfrmStampaTessera(QWidget* owner)
    : Form(owner, QStringLiteral("frmStampaTessera")), repTesserino(TesserinoReport()) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Stampa tessera"));
    txtTop = marginEdit(this, "txtTop");
    txtLeft = marginEdit(this, "txtLeft");
    btnTopMinus = button(this, "btnTopMinus", QStringLiteral("-"), 32);
    btnTopPlus = button(this, "btnTopPlus", QStringLiteral("+"), 32);
    btnApplicaTop = button(this, "btnApplicaTop", QStringLiteral("Applica"));
    btnLeftMinus = button(this, "btnLeftMinus", QStringLiteral("-"), 32);
    btnLeftPlus = button(this, "btnLeftPlus", QStringLiteral("+"), 32);
    btnApplicaLeft = button(this, "btnApplicaLeft", QStringLiteral("Applica"));
    btnStampa = button(this, "btnStampa", QStringLiteral("Stampa"), 110);
    btnAnnulla = button(this, "btnAnnulla", QStringLiteral("Annulla"), 110);
    lblAttendere = waitLabel(this);

    auto* margins = new QGridLayout;
    margins->setHorizontalSpacing(8);
    margins->setVerticalSpacing(12);
    // Lays out one margin row across six columns: caption, field, the mm unit, minus, plus and
    // Applica.
    auto row = [this, margins](int r, const QString& caption, QLineEdit* edit, QPushButton* minus, QPushButton* plus,
                               QPushButton* apply) {
        margins->addWidget(new QLabel(caption, this), r, 0);
        margins->addWidget(edit, r, 1);
        margins->addWidget(new QLabel(QStringLiteral("mm"), this), r, 2);
        margins->addWidget(minus, r, 3);
        margins->addWidget(plus, r, 4);
        margins->addWidget(apply, r, 5);
    };
    row(0, QStringLiteral("Margine superiore:"), txtTop, btnTopMinus, btnTopPlus, btnApplicaTop);
    row(1, QStringLiteral("Margine sinistro:"), txtLeft, btnLeftMinus, btnLeftPlus, btnApplicaLeft);
    auto* illustration = new QLabel(this);
    illustration->setPixmap(QPixmap::fromImage(IllustrazioneTesserino(true)));
    auto* top = new QHBoxLayout;
    top->addWidget(illustration);
    top->addSpacing(12);
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addLayout(margins);
    right->addSpacing(8);
    right->addWidget(lblAttendere);
    right->addStretch();
    top->addLayout(right);
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this, repTesserino.name);
    frame.body->addLayout(top);
    setDialogButtons(frame, {btnStampa}, btnAnnulla);

    connect(btnTopMinus, &QPushButton::clicked, this, &TfrmStampaTessera::btnTopMinusClick);
    connect(btnTopPlus, &QPushButton::clicked, this, &TfrmStampaTessera::btnTopPlusClick);
    connect(btnApplicaTop, &QPushButton::clicked, this, &TfrmStampaTessera::btnApplicaTopClick);
    connect(btnLeftMinus, &QPushButton::clicked, this, &TfrmStampaTessera::btnLeftMinusClick);
    connect(btnLeftPlus, &QPushButton::clicked, this, &TfrmStampaTessera::btnLeftPlusClick);
    connect(btnApplicaLeft, &QPushButton::clicked, this, &TfrmStampaTessera::btnApplicaLeftClick);
    // pressed fires on mouse down, so the wait label appears before the click handler starts the
    // print when the button is released.
    connect(btnStampa, &QPushButton::pressed, this, &TfrmStampaTessera::btnStampaMouseDown);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaTessera::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmStampaTessera::btnAnnullaClick);
}

// Both margins are reloaded at every show, so steps not applied in an earlier showing are dropped.
void TfrmStampaTessera::FormShow() {
    txtTop->setText(marginRead(chiaveSuperiore));
    txtLeft->setText(marginRead(chiaveSinistro));
}

void TfrmStampaTessera::btnTopMinusClick() { step(txtTop, -1); }
void TfrmStampaTessera::btnTopPlusClick() { step(txtTop, +1); }
void TfrmStampaTessera::btnLeftMinusClick() { step(txtLeft, -1); }
void TfrmStampaTessera::btnLeftPlusClick() { step(txtLeft, +1); }
void TfrmStampaTessera::btnApplicaTopClick() { store(chiaveSuperiore, txtTop); }
void TfrmStampaTessera::btnApplicaLeftClick() { store(chiaveSinistro, txtLeft); }

void TfrmStampaTessera::btnStampaMouseDown() { lblAttendere->show(); }

// The margins are the ones on screen, applied or not.
void TfrmStampaTessera::btnStampaClick() {
    lblAttendere->show();
    // Text that does not read as a number counts as 0; the margins are set first, then the card is
    // filled and prepared, and only then printed.
    MarginiTesserino(repTesserino, LeggiNumero(txtTop->text()).value_or(0), LeggiNumero(txtLeft->text()).value_or(0));
    CompilaTesserino(repTesserino);
    repTesserino.prepare();
    report::print(repTesserino, this);
    // The wait label is hidden and the dialog closed once report::print returns.
    lblAttendere->hide();
    Close();
}

void TfrmStampaTessera::btnAnnullaClick() { Close(); }
