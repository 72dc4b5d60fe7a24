/*
 * Builds the main menu window: a title band with help, information, credits, web site and exit
 * buttons, a grid of module tiles, and a footer. Each module tile is described once in a static
 * table that gives its object names, caption, icon file, the two member fields it fills and its
 * click handler, and tileCard reads that table to build each card. A tile is enabled only when
 * moduleWindows holds a getter that returns a window for its module; this is checked at
 * construction and again every time the menu is shown. Clicking an enabled tile shows that
 * module's window and hides the menu.
 */
#include "shell/frmavvio.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/link.h"
#include "platform/shell.h"
#include "shell/frmguida.h"
#include "shell/frminfo.h"
#include "shell/frmsplash.h"
#include "shell/helptext.h"
#include "shell/look.h"
#include "shell/settings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The shared instance pointer; nothing in this file assigns it.
TfrmAvvio* frmAvvio = nullptr;

// One entry of the tile table. img and btn are pointers to members, so tileCard can store the
// buttons it creates into the matching named fields, and click is the handler that the card runs.
struct TfrmAvvio::Tile {
    const char* name;   // the tile is "img" + name, its caption picture "btn" + name
    QString caption;
    QString icon;
    QToolButton* TfrmAvvio::*img;
    QToolButton* TfrmAvvio::*btn;
    void (TfrmAvvio::*click)();
};

// The entries must follow the order of the Module enum, because enableTiles and windowOf look up
// moduleWindows by the tile's position in this array.
const std::array<TfrmAvvio::Tile, TfrmAvvio::ModuleCount>& TfrmAvvio::tiles() {
    // A function-local static, built on the first call and then shared by every use.
    static const std::array<Tile, ModuleCount> t = {{
        {"Iscritti", QStringLiteral("Iscritti"), QStringLiteral("iscritti"), &TfrmAvvio::imgIscritti,
         &TfrmAvvio::btnIscritti, &TfrmAvvio::imgIscrittiClick},
        {"Tessere", QStringLiteral("Tessere"), QStringLiteral("tessere"), &TfrmAvvio::imgTessere,
         &TfrmAvvio::btnTessere, &TfrmAvvio::imgTessereClick},
        {"Scadenze", QStringLiteral("Scadenze"), QStringLiteral("scadenze"), &TfrmAvvio::imgScadenze,
         &TfrmAvvio::btnScadenze, &TfrmAvvio::imgScadenzeClick},
        {"Abbonamenti", QStringLiteral("Abbonamenti"), QStringLiteral("abbonamenti"), &TfrmAvvio::imgAbbonamenti,
         &TfrmAvvio::btnAbbonamenti, &TfrmAvvio::imgAbbonamentiClick},
        {"Ingressi", QStringLiteral("Ingressi"), QStringLiteral("ingressi"), &TfrmAvvio::imgIngressi,
         &TfrmAvvio::btnIngressi, &TfrmAvvio::imgIngressiClick},
        {"Preventivi", QStringLiteral("Preventivi"), QStringLiteral("preventivi"), &TfrmAvvio::imgPreventivi,
         &TfrmAvvio::btnPreventivi, &TfrmAvvio::imgPreventiviClick},
        {"Ricevute", QStringLiteral("Ricevute"), QStringLiteral("ricevute"), &TfrmAvvio::imgRicevute,
         &TfrmAvvio::btnRicevute, &TfrmAvvio::imgRicevuteClick},
        {"Corsi", QStringLiteral("Corsi"), QStringLiteral("corsi"), &TfrmAvvio::imgCorsi, &TfrmAvvio::btnCorsi,
         &TfrmAvvio::imgCorsiClick},
        {"Istruttori", QStringLiteral("Istruttori"), QStringLiteral("istruttori"), &TfrmAvvio::imgIstruttori,
         &TfrmAvvio::btnIstruttori, &TfrmAvvio::imgIstruttoriClick},
        {"Allenamenti", QStringLiteral("Allenamenti"), QStringLiteral("allenamenti"), &TfrmAvvio::imgAllenamenti,
         &TfrmAvvio::btnAllenamenti, &TfrmAvvio::imgAllenamentiClick},
    }};
    return t;
}

// Filled by the application layer (app/windows.cpp), which alone knows every module.
std::array<TfrmAvvio::ModuleWindow, TfrmAvvio::ModuleCount>& TfrmAvvio::moduleWindows() {
    // Each slot starts as an empty std::function until it is filled; an empty slot counts as a
    // module with no window.
    static std::array<ModuleWindow, ModuleCount> windows;
    return windows;
}

namespace {
// Gives nullptr both when no getter was set and when the getter itself yields nullptr, so callers
// need only one check.
Form* windowOf(TfrmAvvio::Module m) {
    const auto& getter = TfrmAvvio::moduleWindows()[size_t(m)];
    return getter ? getter() : nullptr;
}

// The grey of every disabled tile: its caption and the square of its picture.
const QColor disabledGrey(0xa9, 0xb3, 0xc0);

// A tile's picture as a disabled tile shows it: the coloured square turns the one grey of disabled
// tiles whatever its hue, while the white pictogram and the shading over the square stay.
QPixmap greyTile(const QIcon& icon, QSize size) {
    // The rendering is converted to ARGB32 so every pixel can be read and written with its alpha.
    QImage img = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // An icon that renders nothing gives an empty pixmap, so the disabled state then has no
    // picture of its own.
    if (img.isNull()) return {};
    // Samples the square's colour at the horizontal centre, a sixteenth of the height from the
    // top, and takes it as the plain colour of the square.
    const QColor square = img.pixelColor(img.width() / 2, img.height() / 16);
    // floor is the smallest channel of the square. A pixel whose own smallest channel is at least
    // floor counts as the square lightened toward white; anything lower counts as shading.
    const double floor = std::min({square.red(), square.green(), square.blue()});
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const double m = std::min({c.red(), c.green(), c.blue()});
            QColor out;
            // white runs from 0 at the square's colour to 1 at pure white. For example, with floor
            // 60 and m 157.5, white is 0.5, so the grey's red 169 becomes 169 + 86 × 0.5 = 212.
            // The floor < 255 test avoids a division by zero when the square is itself white.
            if (m >= floor && floor < 255) {
                const double white = (m - floor) / (255 - floor);
                auto mix = [white](int g) { return qRound(g + (255 - g) * white); };
                out.setRgb(mix(disabledGrey.red()), mix(disabledGrey.green()), mix(disabledGrey.blue()));
            } else {
                // Shading scales the grey by m / floor. For example, with m 30 and floor 60 the
                // factor is 0.5, so red 169 becomes 85.
                const double shade = floor > 0 ? m / floor : 1;
                out.setRgb(qRound(disabledGrey.red() * shade), qRound(disabledGrey.green() * shade),
                           qRound(disabledGrey.blue() * shade));
            }
            // The source alpha is kept, so rounded corners and antialiased edges stay as
            // transparent as they were.
            out.setAlpha(c.alpha());
            img.setPixelColor(x, y, out);
        }
    }
    return QPixmap::fromImage(img);
}

// The normal modes use the file as it is. The Disabled mode gets the grey rendering at the given
// size, which Qt draws while the button is disabled.
QIcon tileIcon(const QString& file, QSize size) {
    QIcon icon(file);
    icon.addPixmap(greyTile(icon, size), QIcon::Disabled);
    return icon;
}

// The whole tile opens its module: a click anywhere on it, or Enter or Space while it has the focus.
void makeTileCommand(QFrame* tile, std::function<void()> open) {
    // StrongFocus lets Tab and clicks give the frame the focus, which the :focus rule marks with a
    // thicker blue border.
    tile->setFocusPolicy(Qt::StrongFocus);
    // Only the last of the three mouse handlers does anything here; it opens the module.
    onMouseClick(tile, [] {}, [] {}, open);
    onEvent(tile, [open](QEvent* e) {
        // Returning false lets every other event reach the frame as usual; Enter and Space are
        // consumed.
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!isEnterPress(e) && k->key() != Qt::Key_Space) return false;
        // Auto-repeated presses are swallowed without opening again, so holding the key down opens
        // the module once.
        if (!k->isAutoRepeat()) open();
        return true;
    });
}

// The rules key on the object names and on the dynamic properties menuIcon, tile and caption that
// the builders below set, so renaming any of them needs the matching change here.
QString menuStyle() {
    return QStringLiteral(
        "TfrmAvvio { background: #eef2f8; }"
        "QWidget#bandMenu { background: white; }"
        "QLabel#lblTitolo { color: #1b2a41; font-size: 28px; font-weight: 700; }"
        "QLabel#imgSottotitolo { color: #5b6b7f; font-size: 14px; }"
        "QToolButton[menuIcon=\"true\"] { color: #2b3a4e; border: none; border-radius: 8px; padding: 6px 8px;"
        " font-size: 12px; background: transparent; }"
        "QToolButton[menuIcon=\"true\"]:hover { background: #eaf1fd; }"
        "QToolButton[menuIcon=\"true\"]:pressed { background: #d6e4fb; }"
        "QToolButton[menuIcon=\"true\"]:disabled { color: #a9b3c0; }"
        "QFrame[tile=\"true\"] { background: white; border: 2px solid #dbe2ec; border-radius: 14px; }"
        "QFrame[tile=\"true\"]:hover { border-color: #2f6fde; background: #f7faff; }"
        "QFrame[tile=\"true\"]:focus { border: 3px solid #2f6fde; background: #eaf1fd; }"
        "QFrame[tile=\"true\"]:disabled { background: #f4f6f9; border-color: #e3e8ef; }"
        "QFrame[tile=\"true\"] QToolButton { border: none; background: transparent; }"
        "QToolButton[caption=\"true\"] { color: #1b2a41; font-size: 17px; font-weight: 600; }"
        "QToolButton[caption=\"true\"]:disabled { color: #a9b3c0; }"
        "QWidget#footer { background: transparent; }"
        "QWidget#footer QLabel { color: #7a8797; font-size: 12px; }");
}
}  // namespace

TfrmAvvio::TfrmAvvio(QWidget* owner) : Form(owner, QStringLiteral("frmAvvio")) {
    // The layout stacks the title band, the accent line, the tile grid and the footer. The grid
    // has stretch 1, so it takes all the spare height.
    setPlacement(Placement::Maximised);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0"));
    setLook(menuStyle());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(titleBand());
    outer->addWidget(accentLine(this));
    outer->addWidget(tileGrid(), 1);
    outer->addWidget(footer());
    // At construction the module windows may not exist yet, so FormShow runs this again.
    enableTiles();
}

QToolButton* TfrmAvvio::menuIcon(const QString& name, const QString& icon, const QString& caption,
                                 const QString& tip, void (TfrmAvvio::*click)()) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setProperty("menuIcon", true);
    b->setIcon(programIcon(icon));
    b->setIconSize(QSize(36, 36));
    b->setText(caption);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setCursor(Qt::PointingHandCursor);
    // NoFocus keeps these buttons out of the Tab order, so keyboard focus moves only among the
    // tiles.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(78);
    connect(b, &QToolButton::clicked, this, click);
    return b;
}

QWidget* TfrmAvvio::titleBand() {
    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("bandMenu"));
    // Without WA_StyledBackground a plain QWidget would not paint the background that the style
    // sheet gives bandMenu.
    band->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(24, 16, 24, 16);
    row->setSpacing(12);
    icoTitolo = picture(band, QStringLiteral("icoTitolo"), QStringLiteral(":/icons/logo.svg"), 72);
    row->addWidget(icoTitolo);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Gestione Quorvale Pro 3.0"), band);
    title->setObjectName(QStringLiteral("lblTitolo"));
    imgSottotitolo = new QLabel(QStringLiteral("Iscritti, abbonamenti, corsi e amministrazione del centro sportivo"), band);
    imgSottotitolo->setObjectName(QStringLiteral("imgSottotitolo"));
    imgSottotitolo->setWordWrap(true);   // two lines on a small screen, beside the logo
    // The stretches above and below centre the title and subtitle vertically beside the logo.
    texts->addStretch(1);
    texts->addWidget(title);
    texts->addWidget(imgSottotitolo);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    imgGuida = menuIcon(QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"), QStringLiteral("Guida"),
                        QStringLiteral("Guida all'utilizzo del software"), &TfrmAvvio::imgGuidaClick);
    imgInfo = menuIcon(QStringLiteral("imgInfo"), QStringLiteral(":/icons/info.svg"), QStringLiteral("Informazioni"),
                       QStringLiteral("Informazioni su Gestione Quorvale Pro 3.0"), &TfrmAvvio::imgInfoClick);
    imgCopyright = menuIcon(QStringLiteral("imgCopyright"), QStringLiteral(":/icons/copyright.svg"),
                            QStringLiteral("Crediti"), QStringLiteral("Autori e diritti"), &TfrmAvvio::imgCopyrightClick);
    imgSito = menuIcon(QStringLiteral("imgSito"), QStringLiteral(":/icons/sito.svg"), QStringLiteral("Sito web"),
                       QStringLiteral("Visita il sito web"), &TfrmAvvio::imgSitoClick);
    imgEsci = menuIcon(QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"), QStringLiteral("Esci"),
                       QStringLiteral("Chiudi il programma"), &TfrmAvvio::imgEsciClick);
    // The order of this list is the left-to-right order of the buttons at the right of the band.
    for (QToolButton* b : {imgGuida, imgInfo, imgCopyright, imgSito, imgEsci}) row->addWidget(b);
    return band;
}

QWidget* TfrmAvvio::tileCard(const Tile& tile) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("tile") + QLatin1String(tile.name));
    card->setProperty("tile", true);
    // WA_Hover makes the frame receive hover changes, so the :hover rule for tiles takes effect.
    card->setAttribute(Qt::WA_Hover);
    // No least width of its own: the five tiles of a row share whatever the screen gives them.
    card->setMinimumHeight(150);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(10, 12, 10, 10);
    column->setSpacing(8);
    auto* img = new QToolButton(card);
    img->setObjectName(QStringLiteral("img") + QLatin1String(tile.name));
    const QSize iconSize(96, 96);
    // The icon file comes from the table, for example "iscritti" gives ":/icons/iscritti.svg",
    // with its grey disabled rendering at 96×96.
    img->setIcon(tileIcon(QStringLiteral(":/icons/%1.svg").arg(tile.icon), iconSize));
    img->setIconSize(iconSize);
    img->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* btn = new QToolButton(card);
    btn->setObjectName(QStringLiteral("btn") + QLatin1String(tile.name));
    btn->setProperty("caption", true);
    btn->setText(tile.caption);
    btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The picture and the caption run the tile's command; the mouse reaches the tile through them.
    for (QToolButton* b : {img, btn}) {
        b->setFocusPolicy(Qt::NoFocus);
        // The mouse passes through both buttons to the card, where makeTileCommand handles the
        // click.
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(b, &QToolButton::clicked, this, tile.click);
    }
    // The member-function pointer is captured by value, so the lambda does not depend on the table
    // entry after this call.
    makeTileCommand(card, [this, click = tile.click] { (this->*click)(); });
    column->addStretch(1);
    column->addWidget(img);
    column->addWidget(btn);
    column->addStretch(1);
    // Stores the created buttons in the named members through the table's member pointers;
    // enableTiles later reaches the card as img's parent.
    this->*tile.img = img;
    this->*tile.btn = btn;
    return card;
}

QWidget* TfrmAvvio::tileGrid() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(32, 32, 32, 32);
    grid->setSpacing(20);
    const int columns = 5;
    // Tiles fill rows of five in table order. For example, index 7 goes to row 1, column 2, and
    // the ten tiles make two full rows.
    for (size_t i = 0; i < tiles().size(); ++i)
        grid->addWidget(tileCard(tiles()[i]), int(i) / columns, int(i) % columns);
    return area;
}

QWidget* TfrmAvvio::footer() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("footer"));
    // Needed so the footer's style sheet background is painted on a plain QWidget.
    bar->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(32, 8, 32, 8);
    row->setSpacing(10);
    icoLogo = picture(bar, QStringLiteral("icoLogo"), QStringLiteral(":/icons/logo.svg"), 22);
    row->addWidget(icoLogo);
    row->addWidget(new QLabel(QStringLiteral("Gestione Quorvale Pro 3.0"), bar));
    row->addStretch(1);
    row->addWidget(new QLabel(QStringLiteral("Scegli un modulo per iniziare"), bar));
    return bar;
}

// A module's tile works once its window exists; the windows are created after the menu, so
// this is settled each time the menu is shown.
void TfrmAvvio::enableTiles() {
    for (size_t i = 0; i < tiles().size(); ++i) {
        const bool available = windowOf(Module(i)) != nullptr;
        (this->*tiles()[i].img)->parentWidget()->setEnabled(available);
    }
}

void TfrmAvvio::FormShow() { enableTiles(); }

// Closing the menu ends the program, even though the hidden login window is the main window.
void TfrmAvvio::FormClose() { terminateApplication(); }

// For a module without a window nothing happens and the menu stays shown; otherwise the module
// window is shown before the menu hides.
void TfrmAvvio::showModule(Module m) {
    Form* w = windowOf(m);
    if (!w) return;
    w->Show();
    Hide();
}

void TfrmAvvio::imgIscrittiClick() { showModule(Iscritti); }
void TfrmAvvio::imgTessereClick() { showModule(Tessere); }
void TfrmAvvio::imgScadenzeClick() { showModule(Scadenze); }
void TfrmAvvio::imgAbbonamentiClick() { showModule(Abbonamenti); }
void TfrmAvvio::imgIngressiClick() { showModule(Ingressi); }
void TfrmAvvio::imgPreventiviClick() { showModule(Preventivi); }
void TfrmAvvio::imgRicevuteClick() { showModule(Ricevute); }
void TfrmAvvio::imgCorsiClick() { showModule(Corsi); }
void TfrmAvvio::imgIstruttoriClick() { showModule(Istruttori); }
void TfrmAvvio::imgAllenamentiClick() { showModule(Allenamenti); }

void TfrmAvvio::imgGuidaClick() { showHelp(this, programHelpTitle, programHelpText()); }

void TfrmAvvio::imgInfoClick() {
    // Both dialogs live on the stack and are destroyed as soon as their modal run returns.
    TfrmInfo dlg(this);
    dlg.ShowModal();
}

void TfrmAvvio::imgCopyrightClick() {
    TfrmSplash dlg(this);
    dlg.ShowModal();
}

// Opens the program's web address with whatever TMisc::Open does for links.
void TfrmAvvio::imgSitoClick() { TMisc::Open(webLink()); }

void TfrmAvvio::imgEsciClick() { terminateApplication(); }
