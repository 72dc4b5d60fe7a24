/*
 * About window, built by the shared aboutBox from a title, three text lines and the contact
 * address, which also becomes the link. The constructor keeps the link, its icon and the close
 * button that aboutBox returns. A click on the link or the icon turns the link to the visited
 * colour and opens a new email to that address, with a fixed subject and opening line.
 */
#include "shell/frminfo.h"

#include "common/email.h"
#include "platform/link.h"
#include "shell/look.h"
#include "shell/settings.h"

#include <QLabel>
#include <QPushButton>

TfrmInfo::TfrmInfo(QWidget* owner) : Form(owner, QStringLiteral("frmInfo")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Informazioni su Gestione Quorvale Pro 3.0"));
    const AboutParts parts =
        aboutBox(this, QStringLiteral("Gestione Quorvale Pro 3.0"),
                 {QStringLiteral("Versione 3.0"),
                  QStringLiteral("Il software per la segreteria di palestre, centri fitness e associazioni sportive "
                                 "dilettantistiche: iscritti, tessere, abbonamenti, ingressi, corsi, schede di "
                                 "allenamento, preventivi e ricevute."),
                  QStringLiteral("Per informazioni e assistenza scrivi a:")},
                 contactEmail(), QStringLiteral("imgEmail"), QStringLiteral(":/icons/email.svg"));
    lnkWeb = parts.link;
    imgEmail = parts.icon;
    btnChiudi = parts.close;
    setFixedWidth(540);
    // makeLink binds both the label and its icon to lnkWebClick.
    makeLink(lnkWeb, imgEmail, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

void TfrmInfo::lnkWebClick() {
    setLinkColour(lnkWeb, linkVisitedColour());
    ComponiEmail(contactEmail(), QStringLiteral("Software Gestione Quorvale Pro 3.0"),
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TfrmInfo::btnChiudiClick() { Close(); }
