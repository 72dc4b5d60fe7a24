/*
 * Credits window, built by the shared aboutBox from three text lines and the web address, which
 * serves as the link and has an icon. A click on either turns the link to the visited colour and
 * passes the address to TMisc::Open.
 */
#include "shell/frmsplash.h"

#include "platform/link.h"
#include "platform/shell.h"
#include "shell/look.h"
#include "shell/settings.h"

#include <QLabel>
#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget* owner) : Form(owner, QStringLiteral("frmSplash")) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0 - Quorvale Software"));
    const AboutParts parts =
        aboutBox(this, QStringLiteral("Gestione Quorvale Pro 3.0"),
                 {QStringLiteral("Progettato e sviluppato da Quorvale Software."),
                  QStringLiteral("© Quorvale Software. Tutti i diritti riservati."),
                  QStringLiteral("Aggiornamenti, novità e assistenza sul sito:")},
                 webLink(), QStringLiteral("imgWeb"), QStringLiteral(":/icons/web.svg"));
    lnkWeb = parts.link;
    imgWeb = parts.icon;
    btnChiudi = parts.close;
    // Fixed at 540 pixels, the same width as the about window.
    setFixedWidth(540);
    makeLink(lnkWeb, imgWeb, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

void TfrmSplash::lnkWebClick() {
    setLinkColour(lnkWeb, linkVisitedColour());
    TMisc::Open(webLink());
}

void TfrmSplash::btnChiudiClick() { Close(); }
