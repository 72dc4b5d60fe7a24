/*
 * Builds and runs the card window: a card scaled from the pieces of TesserinoPieces, a command
 * bar, a column of notes and a status panel, with the five member texts bound to the members file
 * through a RecordArchive. Navigation, the Trova picker (through the "tessera" pick key) and Nuova
 * all go through archive_. The photo follows the record number the archive leaves in the hidden
 * lblPosizione. The organisation's four texts are read from the ini file on show and written back
 * on close. The logo is read on show and written on close only while logoChanged_ is set.
 */
#include "members/frmtessera.h"

#include "common/archivelayout.h"
#include "core/folder.h"
#include "core/routines.h"
#include "members/foto.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpick.h"
#include "members/tesserinolayout.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/inifile.h"
#include "platform/link.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"
#include "shell/helptext.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

// Not assigned in this file; the member pick registered in buildArchive reaches the window only
// through this pointer, and does nothing while it is null.
TfrmTessera* frmTessera = nullptr;

namespace {
// Ini section holding the organisation's four texts, read by LeggiDatiEnte and written by
// SalvaDatiEnte.
const QString sezioneEnte = QStringLiteral("Dati Ente");
// Pixels of the card on screen for each millimetre of the printed card.
constexpr double pxPerMm = 7.0;

// Both files sit in the program folder: the ini file with the organisation's texts, and the logo
// image that is read on show and written on close.
QString fileTesserini() { return programFile(QStringLiteral("Tesserini.ini")); }
QString fileLogo() { return programFile(QStringLiteral("Logo.jpg")); }
const QString titoloGuida = QStringLiteral("Applicazione Stampa Tessera.");

QString erroreDatiEnte() {
    return AvvisoScrittura(
        QStringLiteral("Attenzione: il sistema non permette di salvare i dati della Quorvale o Associazione sportiva."));
}

QString erroreLogo() {
    return AvvisoScrittura(
        QStringLiteral("Attenzione: il sistema non permette di salvare il logo della Quorvale o Associazione sportiva."));
}

// A white picture of the given size, used for the empty logo (220 by 210) and for the dot picture
// (8 by 8).
QImage plainPicture(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The card's top-left corner (TesserinoLeftMm, TesserinoTopMm) becomes pixel 0,0 and each
// millimetre becomes 7 pixels. A piece 10 mm right of that corner and 5 mm wide therefore lands at
// x 70 with a width of 35.
QRect onScreen(const QRectF& mm) {
    return QRectF((mm.left() - TesserinoLeftMm) * pxPerMm, (mm.top() - TesserinoTopMm) * pxPerMm,
                  mm.width() * pxPerMm, mm.height() * pxPerMm)
        .toRect();
}

// An invalid frame colour means no border at all; otherwise the border is a 1 pixel line in that
// colour.
QWidget* shapePiece(QWidget* card, const TesserinoPiece& piece) {
    auto* f = new QFrame(card);
    const QString border =
        piece.frame.isValid() ? QStringLiteral("1px solid %1").arg(piece.frame.name()) : QStringLiteral("none");
    f->setStyleSheet(QStringLiteral("QFrame { background: %1; border: %2; }").arg(piece.colour.name(), border));
    return f;
}

// Texts keep their printed size in proportion to the card on screen.
QWidget* labelPiece(QWidget* card, const TesserinoPiece& piece) {
    auto* l = new QLabel(piece.text, card);
    l->setTextFormat(Qt::PlainText);   // member and organisation texts are shown as typed, never as markup
    l->setAlignment(piece.align);
    // Any other non-shape kind returns here with the default font and palette; only Text pieces
    // get the scaled font below.
    if (piece.kind != TesserinoPiece::Kind::Text) return l;
    QFont font(QStringLiteral("Arial"));
    // Points become pixels through millimetres: 10 points is 10 × 25.4 / 72 ≈ 3.53 mm, and times 7
    // that is ≈ 24.7, rounded to 25 pixels. Anything that rounds below 1 is held at 1, so the
    // pixel size stays valid.
    font.setPixelSize(qMax(1, qRound(piece.points * 25.4 / 72.0 * pxPerMm)));
    font.setBold(piece.bold);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, piece.colour);
    l->setPalette(pal);
    return l;
}

void cardPiece(QWidget* card, const TesserinoPiece& piece) {
    // Shapes become frames and every other kind becomes a label; the object name set next is what
    // buildCard later looks up with findChild.
    QWidget* w = piece.kind == TesserinoPiece::Kind::Shape ? shapePiece(card, piece) : labelPiece(card, piece);
    w->setObjectName(piece.screen);
    w->setGeometry(onScreen(piece.mm));
}

// A click: the left button pressed and released over the picture or text.
void onClick(QWidget* w, std::function<void()> fn) { onMouseClick(w, [] {}, [] {}, std::move(fn)); }

QLabel* note(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #34495e;"));
    return l;
}
}  // namespace

// The order matters. buildCard creates the labels that buildCentre places and buildArchive binds.
// The hidden pictures hold their images before the archive defaults copy imgBianco.
// connectHandlers and setHints need every button made by buildCommands and buildCentre.
TfrmTessera::TfrmTessera(QWidget* owner) : Form(owner, QStringLiteral("frmTessera")) {
    setPlacement(Placement::Maximised);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0 - Stampa Tessera"));
    panInfo = archivelayout::statusPanel(QStringLiteral("Pronto per stampare una nuova tessera..."));
    buildCard();
    // lblPosizione is handed to the archive, and its text picks the photo file; the other three
    // hidden labels only hold source pictures for the photo and the logo.
    lblPosizione = hiddenLabel(QStringLiteral("lblPosizione"));
    imgBianco = hiddenLabel(QStringLiteral("imgBianco"));
    imgBlank = hiddenLabel(QStringLiteral("imgBlank"));
    imgPuntino = hiddenLabel(QStringLiteral("imgPuntino"));
    setPicture(imgBianco, FotoVuota().toImage());
    setPicture(imgBlank, plainPicture({220, 210}));
    setPicture(imgPuntino, plainPicture({8, 8}));

    setStyleSheet(archivelayout::style("TfrmTessera"));
    archivelayout::frame(this, buildCommands(), buildCentre(), panInfo);
    buildArchive();
    connectHandlers();
    setHints();
}

TfrmTessera::~TfrmTessera() = default;

// The card with its two clear icons below it, and the notes beside it.
QLayout* TfrmTessera::buildCentre() {
    btnCancFoto = makeCommand(this, QStringLiteral("btnCancFoto"), QStringLiteral(":/icons/cancella.svg"),
                              QStringLiteral("Cancella foto"));
    btnCancLogo = makeCommand(this, QStringLiteral("btnCancLogo"), QStringLiteral(":/icons/cancella.svg"),
                              QStringLiteral("Cancella logo"));
    auto* clearRow = new QHBoxLayout;
    for (QToolButton* b : {btnCancFoto, btnCancLogo}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize({20, 20});
        clearRow->addWidget(b);
        // The stretch after the photo button pushes the logo button to the right end of the row.
        if (b == btnCancFoto) clearRow->addStretch();
    }
    auto* cardColumn = new QVBoxLayout;
    cardColumn->addStretch();
    cardColumn->addWidget(panTessera, 0, Qt::AlignHCenter);
    cardColumn->addLayout(clearRow);
    cardColumn->addStretch();
    auto* centre = new QHBoxLayout;
    centre->addStretch();
    centre->addLayout(cardColumn);
    centre->addSpacing(40);
    centre->addWidget(buildNotes());
    centre->addStretch();
    return centre;
}

// The members file read through the archive engine, and the card's defaults for no member.
void TfrmTessera::buildArchive() {
    // The bound fields are card labels, so the archive writes a member's texts straight onto the
    // card; the lambda gives the file path each time it is called.
    archive_ = std::make_unique<RecordArchive<TIscrittoRec>>(
        lblPosizione, [] { return IscrittiFile(); },
        std::vector<FieldBinding>{bind(&TIscrittoRec::Tesserato, txtTesserato),
                                  bind(&TIscrittoRec::Attivita, txtAttivita),
                                  bind(&TIscrittoRec::NumTessera, txtNumTessera),
                                  bind(&TIscrittoRec::DataRil, txtDataRil),
                                  bind(&TIscrittoRec::DataScade, txtDataScade)},
        ArchiveTexts{});
    // Placeholders for a card with no member. The photo is copied from imgBianco, so that picture
    // must already be set.
    archive_->setDefaults = [this] {
        txtTesserato->setText(QStringLiteral("Cognome e nome Iscritto"));
        txtAttivita->setText(QStringLiteral("Attività o disciplina"));
        txtNumTessera->setText(QStringLiteral("Tessera n."));
        txtDataRil->setText(QStringLiteral("GG/MM/AAAA"));
        txtDataScade->setText(QStringLiteral("GG/MM/AAAA"));
        setPicture(imgFoto, picture(imgBianco));
    };
    // Hooked as afterShow, so the photo follows the record number the archive has put in
    // lblPosizione.
    archive_->afterShow = [this] { CaricaFotoTessera(); };
    // A member picked for the card is shown as the navigation shows one: the five texts, the
    // record number and the photo.
    registerMemberPick(QStringLiteral("tessera"), [](const TIscrittoRec& r, qint64 index) {
        // The copy goes through the global frmTessera, not this, and is skipped while that pointer
        // is null; registering again under the same key replaces the earlier copy.
        if (frmTessera) frmTessera->archive_->show(r, index);
    });
}

void TfrmTessera::buildCard() {
    panTessera = new QFrame(this);
    panTessera->setObjectName(QStringLiteral("panTessera"));
    // The card's pixel size is its printed size times 7, the same scale onScreen uses for every
    // piece.
    panTessera->setFixedSize(qRound(TesserinoWidthMm * pxPerMm), qRound(TesserinoHeightMm * pxPerMm));
    auto* shadow = new QGraphicsDropShadowEffect(panTessera);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    panTessera->setGraphicsEffect(shadow);
    // Each piece becomes a child of the card. Each name looked up below needs a piece with that
    // screen name, because findChild returns null for a missing name and the pointers are then
    // used unchecked.
    for (const auto& piece : TesserinoPieces()) cardPiece(panTessera, piece);
    auto label = [this](const char* name) { return panTessera->findChild<QLabel*>(QString::fromLatin1(name)); };
    titAssociazione = label("titAssociazione");
    titSottotitolo01 = label("titSottotitolo01");
    titSottotitolo02 = label("titSottotitolo02");
    titAnnotazioni = label("titAnnotazioni");
    txtTesserato = label("txtTesserato");
    txtAttivita = label("txtAttivita");
    txtNumTessera = label("txtNumTessera");
    titDataRil = label("titDataRil");
    txtDataRil = label("txtDataRil");
    titDataScade = label("titDataScade");
    txtDataScade = label("txtDataScade");
    imgFoto = label("imgFoto");
    imgLogo = label("imgLogo");
    // These are the starting texts; FormShow replaces them with the saved organisation texts and
    // clears the member part.
    titAssociazione->setText(QStringLiteral("Denominazione Quorvale o Associazione sportiva"));
    titSottotitolo01->setText(QStringLiteral("Indirizzo e città"));
    titSottotitolo02->setText(QStringLiteral("Telefono e altri recapiti"));
    titAnnotazioni->setText(QStringLiteral("Annotazioni"));
    txtTesserato->setText(QStringLiteral("Cognome e nome Socio"));
    txtAttivita->setText(QStringLiteral("Attività o disciplina"));
    txtNumTessera->setText(QStringLiteral("Tessera n."));
    txtDataRil->setText(QStringLiteral("GG/MM/AAAA"));
    txtDataScade->setText(QStringLiteral("GG/MM/AAAA"));
    // A dashed outline marks where the logo goes, including when it is empty.
    imgLogo->setStyleSheet(QStringLiteral("QLabel { border: 1px dashed #b0b8c0; }"));
}

QFrame* TfrmTessera::buildCommands() {
    using archivelayout::separator;
    // Stores each new button in the member passed by reference and also hands it to the bar, so
    // the member pointers are set while the bar is built.
    auto command = [](QToolButton*& b, const char* name, const char* icon, const char* caption) {
        b = archivelayout::command(name, icon, caption);
        return b;
    };
    // The first list holds the card and navigation commands with separators; the second, separate
    // group holds help and exit.
    return archivelayout::commandBar(
        {command(cmdNuovo, "cmdNuovo", "nuovo", "Nuova"), command(cmdTrova, "cmdTrova", "trova", "Trova"), separator(),
         command(cmdAnteprima, "cmdAnteprima", "anteprima", "Anteprima"), command(cmdStampa, "cmdStampa", "stampa", "Stampa"),
         separator(), command(cmdPrimo, "cmdPrimo", "primo", "Prima"),
         command(cmdIndietro, "cmdIndietro", "indietro", "Indietro"), command(cmdAvanti, "cmdAvanti", "avanti", "Avanti"),
         command(cmdUltimo, "cmdUltimo", "ultimo", "Ultima")},
        {command(imgGuida, "imgGuida", "guida", "Guida"), command(imgEsci, "imgEsci", "esci", "Esci")});
}

QWidget* TfrmTessera::buildNotes() {
    auto* box = new QWidget(this);
    box->setFixedWidth(300);
    auto* col = new QVBoxLayout(box);
    col->setSpacing(14);
    col->addStretch();
    col->addWidget(note(QStringLiteral("Per richiamare i dati di un Iscritto dall'archivio, utilizzare il pulsante "
                                       "Trova o le frecce di scorrimento delle schede. "),
                        box));
    col->addWidget(note(QStringLiteral("Inserire o modificare il logo e i dati della Quorvale o Associazione "
                                       "facendo clic su di essi."),
                        box));
    col->addWidget(note(QStringLiteral("Il logo e i dati testuali relativi alla Quorvale o Associazione sportiva "
                                       "sono salvati in automatico all'uscita da questo ambiente di lavoro."),
                        box));
    col->addStretch();
    return box;
}

void TfrmTessera::connectHandlers() {
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmTessera::cmdNuovoClick);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmTessera::cmdTrovaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmTessera::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmTessera::cmdStampaClick);
    connect(cmdPrimo, &QToolButton::clicked, this, &TfrmTessera::cmdPrimoClick);
    connect(cmdIndietro, &QToolButton::clicked, this, &TfrmTessera::cmdIndietroClick);
    connect(cmdAvanti, &QToolButton::clicked, this, &TfrmTessera::cmdAvantiClick);
    connect(cmdUltimo, &QToolButton::clicked, this, &TfrmTessera::cmdUltimoClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmTessera::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmTessera::imgEsciClick);
    connect(btnCancFoto, &QToolButton::clicked, this, &TfrmTessera::btnCancFotoClick);
    connect(btnCancLogo, &QToolButton::clicked, this, &TfrmTessera::btnCancLogoClick);
    // The picture and the texts are labels, not buttons, so a full press and release counts as a
    // click. All four organisation texts open the same dialog.
    onClick(imgLogo, [this] { imgLogoClick(); });
    for (QLabel* t : {titAssociazione, titSottotitolo01, titSottotitolo02, titAnnotazioni})
        onClick(t, [this] { titAssociazioneClick(); });
}

void TfrmTessera::setHints() {
    const QString datiEnte =
        QStringLiteral("Fare clic per inserire i dati della propria Quorvale o Associazione sportiva.");
    const std::vector<std::pair<QWidget*, QString>> hints = {
        {cmdNuovo, QStringLiteral("Predispone la schermata per la visualizzazione di una nuova scheda.")},
        {cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
        {cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
        {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa del tesserino corrente.")},
        {cmdStampa, QStringLiteral("Stampa il tesserino corrente.")},
        {imgLogo, QStringLiteral("Fare clic per caricare il logo della propria Quorvale o Associazione sportiva.")},
        {btnCancLogo, QStringLiteral("Cancella il logo corrente.")},
        {btnCancFoto, QStringLiteral("Cancella la foto corrente.")},
        {titAssociazione, datiEnte},
        {titSottotitolo01, datiEnte},
        {titSottotitolo02, datiEnte},
        {titAnnotazioni, datiEnte},
        {imgGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {imgEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
        {imgFoto, QString()},
    };
    for (const auto& [control, hint] : hints) setHint(control, panInfo, hint);
    // The card's shapes are background like the window's own; its texts are controls.
    clearHintOffControls(this, panInfo);
}

// Card defaults: the placeholders of a card with no member; the organisation's texts and logo stay.
void TfrmTessera::PulisciScheda() { archive_->clear(); }

void TfrmTessera::CaricaFotoTessera() {
    // No record number means there is no photo file to look for. A null image from LeggiImmagine
    // falls back to the white picture in imgBianco.
    const QImage foto = Trim(lblPosizione->text()).isEmpty() ? QImage() : LeggiImmagine(NomeFoto(lblPosizione->text()));
    setPicture(imgFoto, foto.isNull() ? picture(imgBianco) : foto);
}

void TfrmTessera::CaricaLogoTessera() {
    // The logo shown now matches the file, or its absence, so nothing is pending and a close
    // without changes writes nothing.
    const QImage logo = LeggiImmagine(fileLogo());
    setPicture(imgLogo, logo.isNull() ? picture(imgBlank) : logo);
    logoChanged_ = false;
}

// Only a logo the operator chose or cleared is written: a logo that failed to load stays on disk
// as it is, and a failed write keeps the old file and says so.
void TfrmTessera::SalvaLogoTessera() {
    if (!logoChanged_) return;
    // On success the flag clears. On failure the flag stays set, the card shows the empty logo and
    // an error message is shown.
    if (SalvaImmagine(picture(imgLogo), fileLogo())) {
        logoChanged_ = false;
        return;
    }
    setPicture(imgLogo, picture(imgBlank));
    ui::error(erroreLogo());
}

void TfrmTessera::LeggiDatiEnte() {
    const IniFile ini(fileTesserini());
    titAssociazione->setText(ini.readString(sezioneEnte, QStringLiteral("Denominazione")));
    titSottotitolo01->setText(ini.readString(sezioneEnte, QStringLiteral("Sottotitolo 1")));
    titSottotitolo02->setText(ini.readString(sezioneEnte, QStringLiteral("Sottotitolo 2")));
    titAnnotazioni->setText(ini.readString(sezioneEnte, QStringLiteral("Annotazioni")));
}

void TfrmTessera::SalvaDatiEnte() {
    IniFile ini(fileTesserini());
    // One try block covers all four writes, so a FileError on any of them skips the rest and gives
    // a single message.
    try {
        ini.writeString(sezioneEnte, QStringLiteral("Denominazione"), Trim(titAssociazione->text()));
        ini.writeString(sezioneEnte, QStringLiteral("Sottotitolo 1"), Trim(titSottotitolo01->text()));
        ini.writeString(sezioneEnte, QStringLiteral("Sottotitolo 2"), Trim(titSottotitolo02->text()));
        ini.writeString(sezioneEnte, QStringLiteral("Annotazioni"), Trim(titAnnotazioni->text()));
    } catch (const FileError&) {
        ui::error(erroreDatiEnte());
    }
}

void TfrmTessera::FormShow() {
    // Each time the window is shown, the member part is cleared first, then the saved organisation
    // texts and logo are loaded.
    PulisciScheda();
    LeggiDatiEnte();
    CaricaLogoTessera();
}

void TfrmTessera::FormClose() {
    // The texts are always written back; the logo is written only if it changed.
    SalvaDatiEnte();
    SalvaLogoTessera();
    // Returns to the start window when one exists; this window is then hidden, not destroyed, so
    // frmTessera and its member pick stay usable.
    if (frmAvvio) frmAvvio->Show();
    Hide();
}

void TfrmTessera::cmdNuovoClick() { PulisciScheda(); }
void TfrmTessera::cmdPrimoClick() { archive_->first(); }
void TfrmTessera::cmdIndietroClick() { archive_->previous(); }
void TfrmTessera::cmdAvantiClick() { archive_->next(); }
void TfrmTessera::cmdUltimoClick() { archive_->last(); }

void TfrmTessera::cmdTrovaClick() {
    // The key tessera matches the pick registered in buildArchive, so a double-clicked member is
    // copied onto this card.
    TfrmTrovaAnagrafica dlg(this);
    dlg.lblMemory->setText(QStringLiteral("tessera"));
    dlg.ShowModal();
}

void TfrmTessera::cmdAnteprimaClick() {
    // Each dialog lives on the stack and is destroyed when the method returns.
    TfrmAnteprimaTessera dlg(this);
    dlg.ShowModal();
}

void TfrmTessera::cmdStampaClick() {
    TfrmStampaTessera dlg(this);
    dlg.ShowModal();
}

void TfrmTessera::imgLogoClick() {
    const QString chosen = ScegliImmagine(this);
    // An empty name leaves both the logo and the flag as they were.
    if (chosen.isEmpty()) return;
    const QImage logo = LeggiImmagine(chosen);
    setPicture(imgLogo, logo.isNull() ? picture(imgBlank) : logo);
    // An unreadable file undoes nothing: a cleared or newly chosen logo is still written at close.
    if (!logo.isNull()) logoChanged_ = true;
}

void TfrmTessera::btnCancLogoClick() {
    // The dot picture replaces the logo and the flag is set, so closing writes that small white
    // picture to the logo file in place of the old logo.
    setPicture(imgLogo, picture(imgPuntino));
    logoChanged_ = true;
}

// Only the card changes: the flag covers the logo alone and nothing here writes the photo, so the
// next CaricaFotoTessera shows the stored photo again.
void TfrmTessera::btnCancFotoClick() { setPicture(imgFoto, picture(imgPuntino)); }

void TfrmTessera::titAssociazioneClick() {
    TfrmDatiEnte dlg(this);
    // Uses the same tessera key as the picker; the dialog starts from the trimmed texts currently
    // on the card.
    dlg.lblMemory->setText(QStringLiteral("tessera"));
    dlg.txtAssociazione->setText(Trim(titAssociazione->text()));
    dlg.txtSottotitolo01->setText(Trim(titSottotitolo01->text()));
    dlg.txtSottotitolo02->setText(Trim(titSottotitolo02->text()));
    dlg.txtAnnotazioni->setText(Trim(titAnnotazioni->text()));
    dlg.ShowModal();
}

void TfrmTessera::imgGuidaClick() { showHelp(this, titoloGuida, helpText(cardHelpParagraphs())); }

void TfrmTessera::imgEsciClick() { Close(); }
