/*
 * A maximised menu for a module with yearly files, configured by a Values record. It has a year
 * box with an open button, a second open button, help, and exit. Every exit goes through Close.
 * Before closing, lblMemory is given the route of the next window, and FormClose shows the window
 * that route names. The widgets are built before the signals are connected, because the
 * connections use them.
 */
#include "shell/yearmenu.h"

#include "core/folder.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
QString menuStyle() {
    return u"YearMenu { background: #eef2f8; }"
           u"QFrame#panContainer { background: white; border: 1px solid #dbe2ec; border-radius: 14px; }"
           u"QLabel#lblTitolo { color: #1b2a41; font-size: 22px; font-weight: 700; }"
           u"QLabel#lblInformazioni { color: #5b6b7f; font-size: 13px; }"
           u"QFrame[ruolo=\"gruppo\"] { background: #f6f8fb; border: 1px solid #e3e8ef; border-radius: 8px; }"
           u"QLabel[ruolo=\"titoloGruppo\"] { color: #2f6fde; font-size: 14px; font-weight: 600; }"
           u"QLineEdit#txtAnnoFatture { padding: 6px 8px; border: 1px solid #c3cdd9; border-radius: 4px;"
           u" background: white; font-size: 16px; font-weight: bold; }"
           u"QLineEdit#txtAnnoFatture:focus { border: 2px solid #2f7fd8; }"
           u"QPushButton { min-width: 84px; padding: 6px 14px; border: 1px solid #c3cdd9; border-radius: 4px;"
           u" background: white; color: #1b2a41; }"
           u"QPushButton:hover { background: #eaf1fd; border-color: #2f6fde; }"
           u"QPushButton:disabled { color: #9aa5b4; background: #eef1f5; border-color: #d8dee6; }"
           u"QToolButton { border: none; color: #2b3a4e; }"_s;
}
}  // namespace

YearMenu::YearMenu(Values values, QWidget* owner) : Form(owner, values.name), values_(std::move(values)) {
    setPlacement(Placement::Maximised);
    setWindowTitle(values_.caption);
    setLook(menuStyle());
    // Must come before the connects below, which use the buttons it creates.
    creaFinestra();
    connect(btnApriFatture, &QPushButton::clicked, this, &YearMenu::btnApriFattureClick);
    connect(btnApriRiepStats, &QPushButton::clicked, this, &YearMenu::btnApriRiepStatsClick);
    connect(imgEsci, &QToolButton::clicked, this, &YearMenu::imgEsciClick);
    connect(imgGuida, &QToolButton::clicked, this, &YearMenu::imgGuidaClick);
    FormCreate();
}

void YearMenu::FormCreate() {
    // At most four characters, and the digit filter keeps out anything but figures.
    txtAnnoFatture->setMaxLength(4);
    FiltroCifre(txtAnnoFatture);
    // Enter in the year box moves on to its open button.
    setEnterNext(txtAnnoFatture, btnApriFatture);
}

// The title label is returned through titolo, so the caller's member points at it.
QWidget* YearMenu::gruppo(QLabel*& titolo, const char* nome, const QString& testo, QWidget* contenuto) {
    auto* box = new QFrame;
    box->setProperty("ruolo", "gruppo");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(16, 10, 16, 12);
    v->setSpacing(8);
    titolo = new QLabel(testo);
    titolo->setObjectName(QLatin1String(nome));
    titolo->setProperty("ruolo", "titoloGruppo");
    v->addWidget(titolo);
    v->addWidget(contenuto);
    return box;
}

QWidget* YearMenu::rigaAnno() {
    auto* riga = new QWidget;
    auto* h = new QHBoxLayout(riga);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    titAnnoFatture = new QLabel(u"Anno:"_s);
    titAnnoFatture->setObjectName(u"titAnnoFatture"_s);
    txtAnnoFatture = new QLineEdit;
    txtAnnoFatture->setObjectName(u"txtAnnoFatture"_s);
    txtAnnoFatture->setFixedWidth(90);
    btnApriFatture = makeButton(nullptr, u"btnApriFatture"_s, u"Apri"_s);
    h->addWidget(titAnnoFatture);
    h->addWidget(txtAnnoFatture);
    h->addStretch(1);
    h->addWidget(btnApriFatture);
    return riga;
}

void YearMenu::creaFinestra() {
    lblMemory = hiddenLabel(u"lblMemory"_s);
    // The default route is the main menu, so Esci or closing the window leads back there.
    lblMemory->setText(routeMainMenu);

    auto* card = new QFrame;
    panContainer = card;
    card->setObjectName(u"panContainer"_s);
    card->setFixedWidth(560);
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(28, 24, 28, 18);
    v->setSpacing(14);

    auto* testata = new QHBoxLayout;
    testata->setSpacing(16);
    testata->addWidget(picture(card, u"icoModulo"_s, values_.icon, 64));
    auto* testi = new QVBoxLayout;
    // Keeps what follows the first " - " of the caption; for example, "X - Fatture" gives
    // "Fatture".
    auto* titolo = new QLabel(Trim(values_.caption).section(u" - "_s, 1));
    titolo->setObjectName(u"lblTitolo"_s);
    lblInformazioni = new QLabel(values_.information);
    lblInformazioni->setObjectName(u"lblInformazioni"_s);
    lblInformazioni->setWordWrap(true);
    testi->addWidget(titolo);
    testi->addWidget(lblInformazioni);
    testata->addLayout(testi, 1);
    v->addLayout(testata);

    v->addWidget(gruppo(intAnnoFatture, "intAnnoFatture", values_.archiveTitle, rigaAnno()));
    auto* rigaSeconda = new QWidget;
    auto* h = new QHBoxLayout(rigaSeconda);
    h->setContentsMargins(0, 0, 0, 0);
    btnApriRiepStats = makeButton(nullptr, u"btnApriRiepStats"_s, u"Apri"_s);
    h->addStretch(1);
    h->addWidget(btnApriRiepStats);
    v->addWidget(gruppo(intAnnoRiepStats, "intAnnoRiepStats", values_.secondTitle, rigaSeconda));

    imgGuida = makeCommand(card, u"imgGuida"_s, u":/icons/guida.svg"_s, u"Guida"_s);
    imgEsci = makeCommand(card, u"imgEsci"_s, u":/icons/chiudi.svg"_s, u"Esci"_s);
    imgGuida->setToolTip(helpHint);
    imgEsci->setToolTip(u"Torna al menu principale"_s);
    auto* piede = new QHBoxLayout;
    piede->addStretch(1);
    piede->addWidget(imgGuida);
    piede->addWidget(imgEsci);
    v->addLayout(piede);

    auto* outer = new QGridLayout(this);
    // A single grid cell with centre alignment keeps the fixed-width card in the middle of the
    // maximised window.
    outer->addWidget(card, 0, 0, Qt::AlignCenter);
}

// Each visit starts again from the current year and the way back to the main menu.
void YearMenu::FormShow() {
    txtAnnoFatture->setText(today().toString(u"yyyy"_s));
    lblMemory->setText(routeMainMenu);
    // Enabled only when a check is set and it returns true; without one the button stays off.
    btnApriRiepStats->setEnabled(values_.second && values_.second());
    txtAnnoFatture->setFocus(Qt::OtherFocusReason);
}

// Only a year of four digits names a yearly file: a text that reached the box some other way
// (pasted, with blanks) opens nothing.
void YearMenu::btnApriFattureClick() {
    const QString anno = txtAnnoFatture->text();
    // A refused text warns, puts the caret back and leaves the menu open with its route unchanged.
    if (!isFourDigitYear(anno)) {
        ui::warning(u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s);
        txtAnnoFatture->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The archive window is filled first, then the route is set. Close then runs FormClose, which
    // shows that archive.
    apriArchivio(anno);
    lblMemory->setText(values_.archiveRoute);
    Close();
}

void YearMenu::apriArchivio(const QString& anno) {
    Form* archivio = values_.archive();
    // The file name is built from the year and the module's extension.
    setControlText(archivio->findChild<QWidget*>(u"lblFile"_s), yearlyFile(anno, values_.extension));
    archivio->setWindowTitle(values_.captionPrefix + anno);
    // Every label named in yearLabels shows the chosen year.
    for (const QString& nome : values_.yearLabels) setControlText(archivio->findChild<QWidget*>(nome), anno);
}

// The chart asks for its own year.
void YearMenu::btnApriRiepStatsClick() {
    // Only the route changes; the chart window is shown by FormClose.
    lblMemory->setText(values_.secondRoute);
    Close();
}

void YearMenu::imgEsciClick() { Close(); }

void YearMenu::imgGuidaClick() { showHelp(this, values_.helpTitle, values_.helpText); }

// Maps a route to its window. The second route counts only when a second window is configured, and
// an unknown route gives null.
Form* YearMenu::finestraDelPercorso(const QString& percorso) const {
    if (percorso == routeMainMenu) return frmAvvio;
    if (percorso == values_.archiveRoute) return values_.archive();
    if (percorso == values_.secondRoute && values_.second) return values_.second();
    return nullptr;
}

void YearMenu::FormClose() {
    // The route is trimmed before matching, and a route that matches nothing shows no window.
    if (Form* w = finestraDelPercorso(Trim(lblMemory->text()))) w->Show();
}
