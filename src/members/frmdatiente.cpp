/*
 * Lets the operator edit the four organisation texts of the membership card. Apply copies the
 * trimmed texts into the card window's title labels and closes; Cancel closes without copying. The
 * copy happens only when the hidden lblMemory holds "tessera" and the card window exists. Whoever
 * opens the dialog must therefore set that label first; otherwise Apply only closes the dialog.
 */
#include "members/frmdatiente.h"

#include "common/dialogframe.h"
#include "core/routines.h"
#include "members/frmtessera.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "shell/look.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* edit(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // Every field gets the same minimum width of 420.
    e->setMinimumWidth(420);
    return e;
}
}  // namespace

TfrmDatiEnte::TfrmDatiEnte(QWidget* owner) : Form(owner, QStringLiteral("frmDatiEnte")) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Dati Quorvale o Associazione sportiva"));
    auto* note = new QLabel(QStringLiteral("Inserire i dati e fare clic su Applica e chiudi per salvare le modifiche."), this);
    note->setWordWrap(true);
    txtAssociazione = edit(this, "txtAssociazione");
    txtSottotitolo01 = edit(this, "txtSottotitolo01");
    txtSottotitolo02 = edit(this, "txtSottotitolo02");
    txtAnnotazioni = edit(this, "txtAnnotazioni");
    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    // Never placed in the layout; it only carries the text that tells Apply where the fields go.
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));

    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(10);
    fields->addRow(QStringLiteral("Denominazione:"), txtAssociazione);
    fields->addRow(QStringLiteral("Sottotitolo 1:"), txtSottotitolo01);
    fields->addRow(QStringLiteral("Sottotitolo 2:"), txtSottotitolo02);
    fields->addRow(QStringLiteral("Annotazioni:"), txtAnnotazioni);
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    frame.body->setSpacing(14);
    frame.body->addWidget(note);
    frame.body->addLayout(fields);
    setDialogButtons(frame, {btnApplica}, btnAnnulla);

    // Each field gets its own highlight widget, kept in a member of its own.
    effAssociazione = makeHighlight(txtAssociazione, QStringLiteral("effAssociazione"));
    effSottotitolo01 = makeHighlight(txtSottotitolo01, QStringLiteral("effSottotitolo01"));
    effSottotitolo02 = makeHighlight(txtSottotitolo02, QStringLiteral("effSottotitolo02"));
    effAnnotazioni = makeHighlight(txtAnnotazioni, QStringLiteral("effAnnotazioni"));
    // The chain ends on the first field again, so Enter on Annotazioni wraps back to
    // Denominazione.
    setEnterChain({txtAssociazione, txtSottotitolo01, txtSottotitolo02, txtAnnotazioni, txtAssociazione});
    connect(btnApplica, &QPushButton::clicked, this, &TfrmDatiEnte::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDatiEnte::btnAnnullaClick);
}

// Runs at every showing, so editing always starts from the first field.
void TfrmDatiEnte::FormShow() { txtAssociazione->setFocus(); }

void TfrmDatiEnte::btnApplicaClick() {
    // Both conditions are needed: the marker must read "tessera" after trimming, and the card
    // window pointer must not be null.
    if (Trim(lblMemory->text()) == u"tessera" && frmTessera) {
        frmTessera->titAssociazione->setText(Trim(txtAssociazione->text()));
        frmTessera->titSottotitolo01->setText(Trim(txtSottotitolo01->text()));
        frmTessera->titSottotitolo02->setText(Trim(txtSottotitolo02->text()));
        frmTessera->titAnnotazioni->setText(Trim(txtAnnotazioni->text()));
    }
    Close();
}

void TfrmDatiEnte::btnAnnullaClick() { Close(); }
