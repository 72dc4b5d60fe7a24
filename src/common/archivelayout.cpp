/*
 * Builds the widgets and layouts that archive windows share. Small factories create named,
 * parentless controls; a Qt layout takes ownership once it is installed on a widget. The controls
 * are then nested: captioned boxes go on a twelve-column grid, grids go inside cards or section
 * panels, and frame() stacks the command bar, accent line, body and status panel. Most factories
 * set a "ruolo" property, and the style sheet from style() selects widgets by that property, so
 * the two must use the same values. The command bar measures its own commands on every resize to
 * decide whether captions fit.
 */
#include "common/archivelayout.h"

#include "platform/controls.h"
#include "platform/choicestyle.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

// The object name scopes the gradient rule to this widget alone; Qt::WA_StyledBackground is needed
// because a plain QWidget does not paint a style-sheet background without it.
QWidget* accentLine(QWidget* parent) {
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("accent"));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(4);
    line->setStyleSheet(QStringLiteral(
        "QWidget#accent { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2f6fde, stop:1 #6d4de6); }"));
    return line;
}

// The table is built once and searched linearly by object name for each command given, so the hint
// depends only on the name set when the command was created.
void setArchiveCommandHints(QLabel* panInfo, std::initializer_list<QWidget*> commands) {
    static const std::pair<QStringView, QString> common[] = {
        {u"cmdNuovo", QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {u"cmdSalva", QStringLiteral("Salva la scheda corrente in archivio.")},
        {u"cmdDuplica",
         QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {u"cmdTrova", QStringLiteral("Trova una scheda in archivio.")},
        {u"cmdFile", QStringLiteral("Allega file alla scheda corrente.")},
        {u"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
        {u"cmdStampa", QStringLiteral("Stampa la scheda corrente.")},
        {u"cmdPrimo", QStringLiteral("Visualizza la prima scheda in archivio.")},
        {u"cmdIndietro", QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {u"cmdAvanti", QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {u"cmdUltimo", QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {u"cmdEsporta", QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {u"cmdEsci", QStringLiteral("Esci da questa schermata di lavoro.")},
    };
    for (QWidget* command : commands) {
        const auto found = std::find_if(std::begin(common), std::end(common),
                                        [command](const auto& c) { return c.first == command->objectName(); });
        // A name missing here is a slip in the window's code, met whenever the window is built.
        if (found == std::end(common)) qFatal("no common hint for %s", qPrintable(command->objectName()));
        setHint(command, panInfo, found->second);
    }
}

namespace archivelayout {

QLineEdit* edit(const char* name) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    return e;
}

QLineEdit* edit(const char* name, WholeValue whole) {
    QLineEdit* e = edit(name);
    showWhole(e, whole);
    return e;
}

QComboBox* combo(const char* name) {
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    return c;
}

QComboBox* provinceCombo(const char* name) {
    QComboBox* c = combo(name);
    makeProvinceCombo(c);
    return c;
}

// The icon comes from the resource path ":/icons/<svg>.svg"; a 22 px icon in a 30 px button leaves
// 4 px on each side.
QToolButton* fieldIcon(const char* name, const QString& svg) {
    QToolButton* b = makeCommand(nullptr, QLatin1String(name), QStringLiteral(":/icons/%1.svg").arg(svg));
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(30, 30);
    return b;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The caption is decoded as UTF-8 so accented text survives, while the object name is read as
// Latin-1.
QToolButton* command(const char* name, const char* svg, const char* caption) {
    return makeCommand(nullptr, QLatin1String(name), QStringLiteral(":/icons/%1.svg").arg(QLatin1String(svg)),
                       QString::fromUtf8(caption));
}

// The fixed object name "lblPosizione" means one such label per window; the "posizione" role gives
// it its boxed, bold look, and the minimum width of 64 keeps it from shrinking.
QLabel* positionLabel() {
    auto* l = new QLabel;
    l->setObjectName(QStringLiteral("lblPosizione"));
    l->setAlignment(Qt::AlignCenter);
    l->setProperty("ruolo", "posizione");
    l->setMinimumWidth(64);
    countAsBackground(l);
    return l;
}

QLabel* valueLabel(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    l->setProperty("ruolo", "valore");
    return l;
}

QFrame* separator() {
    auto* f = new QFrame;
    f->setFrameShape(QFrame::VLine);
    f->setProperty("ruolo", "separatore");
    return f;
}

// The outer vertical layout holds the caption line, then the field row, then a stretch that pushes
// both to the top. In Caption mode each icon is fixed at 26×26 and a tool button's icon at 22×22,
// and a 26 px-high spacer holds the caption line at 26 px even with no icons. In Field mode the
// icons simply follow the field in its row.
QWidget* captioned(const QString& caption, QWidget* field, std::initializer_list<QWidget*> beside, IconsAt at) {
    auto* box = new QWidget;
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(3, 3, 3, 3);   // room for the focus highlight
    v->setSpacing(2);
    auto* l = new QLabel(caption);
    l->setProperty("ruolo", "didascalia");
    markCaption(l);
    // The field keeps to the top of its row and any room left goes below it, so the fields of one row
    // stand on one line whether or not an icon beside one of them makes its box taller.
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    h->addWidget(field, 1, Qt::AlignTop);
    if (at == IconsAt::Caption) {
        // A caption line is as tall as an icon on it, with or without icons, so that the fields of a
        // row whose captions are such lines stand on one line.
        constexpr int side = 26;
        auto* c = new QHBoxLayout;
        c->setSpacing(4);
        c->addSpacerItem(new QSpacerItem(0, side, QSizePolicy::Fixed, QSizePolicy::Fixed));
        c->addWidget(l, 0, Qt::AlignVCenter);
        for (QWidget* w : beside) {
            w->setFixedSize(side, side);
            if (auto* b = qobject_cast<QToolButton*>(w)) b->setIconSize(QSize(side - 4, side - 4));
            c->addWidget(w, 0, Qt::AlignVCenter);
        }
        c->addStretch(1);
        v->addLayout(c);
    } else {
        v->addWidget(l);
        for (QWidget* w : beside) h->addWidget(w);
    }
    v->addLayout(h);
    v->addStretch(1);
    return box;
}

// Each cell's span moves the column counter forward, and a null widget leaves an empty gap of its
// span. For example, the row {{a,4},{nullptr,2},{b,6}} puts a on columns 0–3, leaves 4–5 empty and
// puts b on 6–11. The stretch on the row after the last one takes any spare height, so the rows
// stay packed at the top.
QGridLayout* grid(std::initializer_list<std::initializer_list<Cell>> rows) {
    auto* g = new QGridLayout;
    g->setContentsMargins(14, 12, 14, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    for (int c = 0; c < 12; ++c) g->setColumnStretch(c, 1);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (auto [w, span] : row) {
            if (w) g->addWidget(w, r, c, 1, span);
            c += span;
        }
        ++r;
    }
    g->setRowStretch(r, 1);
    return g;
}

QFrame* card(QLayout* body) {
    auto* c = new QFrame;
    c->setProperty("ruolo", "scheda");
    c->setLayout(body);
    return c;
}

// The panel and title are returned through the reference parameters as well, so the window keeps
// pointers to them. Zero margins and spacing let the title band sit directly on the card.
QWidget* sectionPanel(QWidget*& panel, QLabel*& title, const char* panelName, const char* titleName,
                      const QString& titleText, QLayout* body) {
    panel = new QWidget;
    panel->setObjectName(QLatin1String(panelName));
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    title = new QLabel(titleText);
    title->setObjectName(QLatin1String(titleName));
    title->setProperty("ruolo", "titolo");
    countAsBackground(title);
    v->addWidget(title);
    v->addWidget(card(body), 1);
    return panel;
}

namespace {
// The size a command asks for when drawn in the given style, reckoned the way QToolButton reckons
// its own, without switching the command over.
QSize commandSize(const QToolButton* b, Qt::ToolButtonStyle style) {
    // Polishing first applies the style sheet's font and size, so the measurement matches what
    // will be drawn. With text under the icon, the text width gains the advance of two spaces and
    // the height is icon plus 4 plus text. For example, a 32×32 icon with 50×14 text and a 4 px
    // space gives 58×50, before the style adds its frame.
    b->ensurePolished();
    QStyleOptionToolButton opt;
    opt.initFrom(b);
    opt.subControls = QStyle::SC_ToolButton;
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.text = b->text();
    opt.toolButtonStyle = style;
    if (b->autoRaise()) opt.state |= QStyle::State_AutoRaise;
    QSize size = opt.iconSize;
    if (style == Qt::ToolButtonTextUnderIcon) {
        const QFontMetrics fm = b->fontMetrics();
        QSize text = fm.size(Qt::TextShowMnemonic, opt.text);
        text.rwidth() += 2 * fm.horizontalAdvance(QLatin1Char(' '));
        size = QSize(std::max(size.width(), text.width()), size.height() + 4 + text.height());
    }
    opt.rect.setSize(size);
    return b->style()->sizeFromContents(QStyle::CT_ToolButton, &opt, size, b);
}

// The bar shows each command's caption under its picture while there is room for all of them, and
// only the pictures on a narrower window, so that every command stays within reach on a small
// screen; the status hint still says what a command does.
class CommandBar : public QFrame {
public:
    // The layout's minimum reflects the style the commands have now. Adding the change to
    // icon-only (negative while captions show) reports the narrow form's minimum, so the window
    // can still shrink below the captioned width.
    QSize minimumSizeHint() const override {
        QSize least = QFrame::minimumSizeHint();
        least.rwidth() += widthChange(Qt::ToolButtonIconOnly);
        return least;
    }

protected:
    // The width needed with captions is the current minimum plus the change to the captioned
    // style, which is zero when captions already show. For example, a minimum of 400 in icon-only
    // with captions adding 300 needs 700; at a width of 650 every command goes icon-only.
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        const int captioned = layout()->minimumSize().width() + widthChange(Qt::ToolButtonTextUnderIcon);
        const Qt::ToolButtonStyle style = width() >= captioned ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
        for (QToolButton* b : captionedCommands()) b->setToolButtonStyle(style);
    }

private:
    // Only tool buttons placed directly in the bar's layout are seen, because stretch and
    // nested-layout items return no widget. Hidden buttons and buttons without text are skipped,
    // since they neither show nor change width.
    std::vector<QToolButton*> captionedCommands() const {
        std::vector<QToolButton*> commands;
        for (int i = 0; i < layout()->count(); ++i) {
            auto* b = qobject_cast<QToolButton*>(layout()->itemAt(i)->widget());
            if (b && !b->isHidden() && !b->text().isEmpty()) commands.push_back(b);
        }
        return commands;
    }

    // How much wider the commands would be drawn in `style` than they are now.
    int widthChange(Qt::ToolButtonStyle style) const {
        // Each command adds its width in `style` minus its width in its current style, so commands
        // already in `style` add zero.
        int change = 0;
        for (const QToolButton* b : captionedCommands())
            change += commandSize(b, style).width() - commandSize(b, b->toolButtonStyle()).width();
        return change;
    }
};
}  // namespace

// The stretch between the two groups pushes `right` to the far end; adding the widgets to the
// layout makes them children of the bar.
QFrame* commandBar(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right) {
    auto* bar = new CommandBar;
    bar->setProperty("ruolo", "barra");
    auto* b = new QHBoxLayout(bar);
    b->setContentsMargins(8, 4, 8, 4);
    b->setSpacing(2);
    for (QWidget* w : left) b->addWidget(w);
    b->addStretch(1);
    for (QWidget* w : right) b->addWidget(w);
    return bar;
}

QLabel* statusPanel(const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setProperty("ruolo", "stato");
    return l;
}

// Only the body gets stretch 1, so the bar, the accent line and the status panel keep their
// natural heights while the body takes the rest.
void frame(QWidget* window, QFrame* bar, QLayout* body, QLabel* panInfo) {
    auto* v = new QVBoxLayout(window);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(bar);
    v->addWidget(accentLine(window));
    v->addLayout(body, 1);
    v->addWidget(panInfo);
}

// %1 becomes the window's class, so the background rule applies to that window. The role selectors
// match the "ruolo" values set by the factories above, and choiceStyle() is appended after these
// rules.
QString style(const char* windowClass) {
    return QStringLiteral(R"(
        %1 { background: #eef1f5; }
        QFrame[ruolo="barra"] { background: #ffffff; }
        QFrame[ruolo="separatore"] { color: #d5dbe3; margin: 6px 4px; }
        QToolButton { font-size: 11px; color: #2b3a4a; padding: 2px 4px; border-radius: 4px; }
        QToolButton:hover { background: #e3ecf7; }
        QLabel[ruolo="posizione"] { font-weight: bold; font-size: 15px; color: #2a62c6;
                                   background: #f3f6fa; border: 1px solid #cfd8e3; border-radius: 4px;
                                   padding: 4px 8px; margin: 8px 4px; }
        QFrame[ruolo="scheda"] { background: #ffffff; border: 1px solid #d5dbe3; border-radius: 6px; }
        QLabel[ruolo="titolo"] { background: #2a62c6; color: #ffffff; font-weight: bold; font-size: 13px;
                                 padding: 8px 14px; border-top-left-radius: 6px; border-top-right-radius: 6px; }
        QLabel[ruolo="didascalia"] { color: #4a5a6a; font-size: 11px; background: transparent; border: none; }
        QLabel[ruolo="valore"] { color: #2a62c6; font-weight: bold; font-size: 13px; background: transparent;
                                 border: none; }
        QLabel[ruolo="foto"] { background: #f3f6fa; border: 1px solid #cfd8e3; }
        QLabel[ruolo="stato"] { background: #ffffff; border-top: 1px solid #d5dbe3; color: #3a4a5a;
                                padding: 5px 10px; }
        QLineEdit { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px;
                    padding: 3px 5px; min-height: 18px; }
        QLineEdit:read-only { background: #f6f8fb; }
        QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px;
                    padding: 3px 5px; min-height: 18px; }
        QPushButton { background: #f3f6fa; border: 1px solid #c3ccd7; border-radius: 4px; padding: 5px 12px; }
        QPushButton:hover { background: #e3ecf7; border-color: #8fb0d4; }
        QPushButton[ruolo="sezione"] { text-align: left; padding: 6px 10px; }
        QPushButton[ruolo="sezione"][attiva="true"] { background: #2a62c6; border-color: #2a62c6; color: #ffffff;
                                                     font-weight: bold; }
        QCheckBox { background: transparent; spacing: 8px; }
    )")
               .arg(QLatin1String(windowClass)) +
           choiceStyle();
}

}  // namespace archivelayout
