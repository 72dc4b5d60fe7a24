/*
 * Builds the parts every three-section card window shares, in two steps. The constructor creates
 * only the command buttons; the derived window builds its panels and then calls disponi, which
 * lays out the command bar, the section column and a panel stack, creates the status text and the
 * hidden labels, applies the window's style and connects every command to its handler.
 * suggerimenti must come after disponi because the hints are written into panInfo. The Sezioni
 * object made in disponi ties each section's button, icon, panel and background together over the
 * panel stack.
 */
#include "common/finestrasezioni.h"

#include "common/archivelayout.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using namespace archivelayout;
using namespace Qt::StringLiterals;

namespace {
// The section's button inside the rectangle that shows which section is active.
QWidget* sfondo(const char* name, QPushButton* btn) {
    // The frame, not the button, is what the column lays out; its object name is the one the
    // caller passes, and the 4-pixel margins leave a band of frame visible around the button.
    auto* bkg = new QFrame;
    bkg->setObjectName(QLatin1String(name));
    auto* l = new QHBoxLayout(bkg);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(btn);
    return bkg;
}
}  // namespace

// Created without a parent: it becomes owned by whatever widget or layout it is later placed in.
QPlainTextEdit* memoSezione(const char* name) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(name));
    m->setTabChangesFocus(true);
    return m;
}

// The commands exist before any panel is built, so a derived window may refer to them at once;
// nothing is laid out or connected until disponi.
FinestraSezioni::FinestraSezioni(QWidget* owner, const QString& name, const QString& caption) : Form(owner, name) {
    setPlacement(Placement::Maximised);
    setWindowTitle(caption);
    resize(1016, 713);
    creaComandi();
}

FinestraSezioni::~FinestraSezioni() = default;

// Each command only gets an object name, an icon name and a caption here; clicks do nothing until
// collegaComandi runs at the end of disponi.
void FinestraSezioni::creaComandi() {
    cmdNuovo = command("cmdNuovo", "nuovo", "Nuovo");
    cmdSalva = command("cmdSalva", "salva", "Salva");
    cmdDuplica = command("cmdDuplica", "duplica", "Duplica");
    cmdTrova = command("cmdTrova", "trova", "Trova");
    cmdAttivi = command("cmdAttivi", "elenco", "Attivi");
    cmdRTF = command("cmdRTF", "anteprima", "Scheda RTF");
    cmdFile = command("cmdFile", "allegati", "Allegati");
    cmdPrimo = command("cmdPrimo", "primo", "Primo");
    cmdIndietro = command("cmdIndietro", "indietro", "Indietro");
    cmdAvanti = command("cmdAvanti", "avanti", "Avanti");
    cmdUltimo = command("cmdUltimo", "ultimo", "Ultimo");
    cmdEsporta = command("cmdEsporta", "esporta", "Esporta");
    cmdGuida = command("cmdGuida", "guida", "Guida");
    cmdEsci = command("cmdEsci", "chiudi", "Esci");
    // Laid out between Indietro and Avanti in the bar.
    lblPosizione = positionLabel();
}

// The fixed 212-pixel column holds the three sections in rows 0 to 2, an icon in grid column 0 and
// the framed button in column 1.
QWidget* FinestraSezioni::creaColonna(const QString& partecipanti) {
    auto* column = new QFrame;
    column->setProperty("ruolo", "scheda");
    column->setFixedWidth(212);
    auto* g = new QGridLayout(column);
    g->setContentsMargins(10, 10, 10, 10);
    g->setVerticalSpacing(6);
    // The pointer references write straight into the members, so btn, ico and bkg of each section
    // are set once this call returns; disponi reads them right after, when it builds Sezioni.
    auto sezione = [&](int r, QToolButton*& ico, QPushButton*& btn, QWidget*& bkg, const char* icoName,
                       const char* btnName, const char* bkgName, const char* svg, const QString& caption) {
        ico = fieldIcon(icoName, QLatin1String(svg));
        btn = button(btnName, caption);
        btn->setProperty("ruolo", "sezione");
        bkg = sfondo(bkgName, btn);
        g->addWidget(ico, r, 0);
        g->addWidget(bkg, r, 1);
    };
    sezione(0, icoProgramma, btnProgramma, bkgProgramma, "icoProgramma", "btnProgramma", "bkgProgramma", "corsi",
            u"Programma"_s);
    sezione(1, icoPartecipanti, btnPartecipanti, bkgPartecipanti, "icoPartecipanti", "btnPartecipanti",
            "bkgPartecipanti", "iscritti", partecipanti);
    sezione(2, icoAttivita, btnAttivita, bkgAttivita, "icoAttivita", "btnAttivita", "bkgAttivita", "allenamenti",
            u"Attività"_s);
    // The empty fourth row takes all spare height, keeping the three sections at the top of the
    // column.
    g->setRowStretch(3, 1);
    return column;
}

// Precondition: panProgramma, panPartecipanti and panAttivita must already be set by the derived
// window, because they are copied into Sezioni here and stay null by default; creaColonna has to
// run before the Sezioni construction for the same reason.
void FinestraSezioni::disponi(const Sezioni3& s, const char* windowClass) {
    QFrame* bar = commandBar({cmdNuovo, cmdSalva, cmdDuplica, cmdTrova, separator(), cmdAttivi, cmdRTF, cmdFile,
                              separator(), cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo, separator(),
                              cmdEsporta},
                             {cmdGuida, cmdEsci});
    QWidget* colonna = creaColonna(s.partecipanti);
    auto* pannelli = new QStackedWidget;
    // The order of the entries is the order of s.primi and of the section indices, so index 0 is
    // Programma, the one cmdDuplicaClick shows.
    sezioni = std::make_unique<Sezioni>(
        pannelli, std::vector<Sezione>{{btnProgramma, icoProgramma, panProgramma, bkgProgramma, s.primi[0]},
                                       {btnPartecipanti, icoPartecipanti, panPartecipanti, bkgPartecipanti, s.primi[1]},
                                       {btnAttivita, icoAttivita, panAttivita, bkgAttivita, s.primi[2]}});
    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(10, 10, 10, 6);
    middle->setSpacing(10);
    middle->addWidget(colonna);
    middle->addWidget(pannelli, 1);

    // The status text is made before suggerimenti can run; every hint is shown in this label.
    panInfo = statusPanel(u"Pronto per archiviare una nuova scheda..."_s);
    frame(this, bar, middle, panInfo);

    // The eight labels are never laid out; they only hold values, six of which are the attachments
    // allegati returns.
    lblFile = hiddenLabel(u"lblFile"_s);
    lblAnno = hiddenLabel(u"lblAnno"_s);
    lblFile01 = hiddenLabel(u"lblFile01"_s);
    lblFile02 = hiddenLabel(u"lblFile02"_s);
    lblFile03 = hiddenLabel(u"lblFile03"_s);
    lblDesc01 = hiddenLabel(u"lblDesc01"_s);
    lblDesc02 = hiddenLabel(u"lblDesc02"_s);
    lblDesc03 = hiddenLabel(u"lblDesc03"_s);
    setLook(archivelayout::style(windowClass));
    collegaComandi();
}

// Member pointers are used so that one loop connects all fourteen commands; calls through the pure
// virtual handlers reach the derived window's overrides.
void FinestraSezioni::collegaComandi() {
    const std::pair<QAbstractButton*, void (FinestraSezioni::*)()> comandi[] = {
        {cmdNuovo, &FinestraSezioni::cmdNuovoClick},     {cmdSalva, &FinestraSezioni::cmdSalvaClick},
        {cmdDuplica, &FinestraSezioni::cmdDuplicaClick}, {cmdTrova, &FinestraSezioni::cmdTrovaClick},
        {cmdAttivi, &FinestraSezioni::cmdAttiviClick},   {cmdRTF, &FinestraSezioni::cmdRTFClick},
        {cmdFile, &FinestraSezioni::cmdFileClick},       {cmdPrimo, &FinestraSezioni::cmdPrimoClick},
        {cmdIndietro, &FinestraSezioni::cmdIndietroClick}, {cmdAvanti, &FinestraSezioni::cmdAvantiClick},
        {cmdUltimo, &FinestraSezioni::cmdUltimoClick},   {cmdEsporta, &FinestraSezioni::cmdEsportaClick},
        {cmdGuida, &FinestraSezioni::cmdGuidaClick},     {cmdEsci, &FinestraSezioni::cmdEsciClick},
    };
    // With this as the context object, the connections end when the window is destroyed.
    for (auto [b, handler] : comandi) connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
}

// Each section's hint goes to both its button and its icon; the commands not listed here get their
// standard hints from setArchiveCommandHints.
void FinestraSezioni::suggerimenti(const QString& attivi, const std::array<QString, 3>& sezioniHint) {
    const std::pair<QWidget*, QString> hints[] = {
        {btnProgramma, sezioniHint[0]},
        {icoProgramma, sezioniHint[0]},
        {btnPartecipanti, sezioniHint[1]},
        {icoPartecipanti, sezioniHint[1]},
        {btnAttivita, sezioniHint[2]},
        {icoAttivita, sezioniHint[2]},
        {cmdNuovo, u"Predisponi la schermata per l'inserimento di una nuova scheda."_s},
        {cmdAttivi, attivi},
        {cmdRTF, u"Esporta la scheda corrente in formato RTF."_s},
    };
    for (const auto& [w, hint] : hints) setHint(w, panInfo, hint);
    setArchiveCommandHints(panInfo, {cmdSalva, cmdDuplica, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo, cmdTrova,
                                     cmdEsporta, cmdFile, cmdEsci});
}

// Only bound controls that are not labels and whose name begins with "txt" are highlighted, under
// the name made by replacing that prefix with "eff": "txtNome" becomes "effNome".
void FinestraSezioni::evidenziaCampi() {
    for (const auto& b : motore().bindings())
        if (!qobject_cast<QLabel*>(b.control) && b.control->objectName().startsWith(u"txt"))
            makeHighlight(b.control, u"eff"_s + b.control->objectName().mid(3));
}

// The three file labels come first, then the three descriptions.
std::vector<QWidget*> FinestraSezioni::allegati() const {
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

// The copy keeps everything but its attachments.
void FinestraSezioni::cmdDuplicaClick() {
    // When the engine refuses or fails the copy, the window stays as it is and no notice appears.
    if (!motore().duplicate(allegati())) return;
    // After a copy the first section, Programma, is shown again.
    sezioni->mostra(0);
    ui::information(DuplicateNotice());
}
