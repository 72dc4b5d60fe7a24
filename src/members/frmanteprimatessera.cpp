/*
 * Offers a preview of the membership card. It shows an illustration of the card and, when asked,
 * fills the card report, prepares it and opens the report preview before closing itself. The
 * report is built once in the constructor and reused on each request. The wait label is shown from
 * the button's press, so it appears before the click's work starts.
 */
#include "members/frmanteprimatessera.h"

#include "common/dialogframe.h"
#include "members/reptesserino.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "shell/look.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAnteprimaTessera::TfrmAnteprimaTessera(QWidget* owner)
    : Form(owner, QStringLiteral("frmAnteprimaTessera")), repTesserino(TesserinoReport()) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    auto* illustration = new QLabel(this);
    illustration->setPixmap(QPixmap::fromImage(IllustrazioneTesserino(false)));
    illustration->setAlignment(Qt::AlignCenter);
    btnStampa = makeButton(this, QStringLiteral("btnStampa"), QStringLiteral("Mostra anteprima"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    lblAttendere = waitLabel(this);
    lblAttendere->setAlignment(Qt::AlignCenter);

    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this, repTesserino.name);
    frame.body->addWidget(illustration);
    frame.body->addWidget(lblAttendere);
    setDialogButtons(frame, {btnStampa}, btnAnnulla);

    // The press signal fires before the click, so the wait label is visible while btnStampaClick
    // fills and prepares the report.
    connect(btnStampa, &QPushButton::pressed, this, &TfrmAnteprimaTessera::btnStampaMouseDown);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmAnteprimaTessera::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAnteprimaTessera::btnAnnullaClick);
}

void TfrmAnteprimaTessera::btnStampaMouseDown() { lblAttendere->show(); }

// The preview keeps the definition's zero margins.
void TfrmAnteprimaTessera::btnStampaClick() {
    lblAttendere->show();
    // Set on every click, so the preview is always portrait whatever the report held before.
    repTesserino.orientation = report::Orientation::Portrait;
    CompilaTesserino(repTesserino);
    repTesserino.prepare();
    // Hidden before the preview opens, so it does not stay up behind the preview window.
    lblAttendere->hide();
    report::preview(repTesserino, this);
    Close();
}

void TfrmAnteprimaTessera::btnAnnullaClick() { Close(); }
