/*
 * Defines reports as bands of placed objects, lays them out onto pages, and sends the pages to
 * PDF, a printer or an on-screen preview. Report::prepare runs Layout, which copies each band's
 * objects into PreparedPage lists and flows the lines of splittable bands' memos across page
 * breaks. render maps a prepared page's report units to device dots through Canvas and draws each
 * object by its kind. paintPages drives that over a PDF writer or a printer, setting each page's
 * layout before that page starts. The preview window shows and prints the pages already prepared
 * rather than preparing them again.
 */
#include "platform/report.h"

#include "core/routines.h"
#include "platform/choicestyle.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace report {

// ---- Definition ------------------------------------------------------------------------------

QStringList Memo::lines() const {
    // Splitting on line feeds and then dropping a trailing carriage return reads CR LF and LF text
    // alike; an empty text still gives one empty line.
    QStringList l = text.split(u'\n');
    for (QString& s : l)
        if (s.endsWith(u'\r')) s.chop(1);
    return l;
}

namespace {
// Creates a T, names and places it, and hands ownership to the band's list; the returned reference
// points at the heap object, so it survives the list growing.
template <class T>
T& adopt(std::vector<std::unique_ptr<Object>>& objects, const QString& name, const QRectF& rect) {
    auto o = std::make_unique<T>();
    o->name = name;
    o->rect = rect;
    T& ref = *o;
    objects.push_back(std::move(o));
    return ref;
}
}  // namespace

Memo& Band::addMemo(const QString& name, const QRectF& rect, const QString& text, const Font& font, Align align) {
    Memo& m = adopt<Memo>(objects, name, rect);
    m.text = text;
    m.font = font;
    m.align = align;
    return m;
}

Shape& Band::addShape(const QString& name, const QRectF& rect, const QColor& fill, const QColor& frame) {
    Shape& s = adopt<Shape>(objects, name, rect);
    s.fill = fill;
    s.frame = frame;
    return s;
}

Line& Band::addLine(const QString& name, const QPointF& from, const QPointF& to) {
    // The rect keeps from as its top-left and to as its bottom-right without normalising, so
    // drawLine later draws from the first point to the second even when the size comes out
    // negative.
    return adopt<Line>(objects, name, QRectF(from, to));
}

Picture& Band::addPicture(const QString& name, const QRectF& rect) { return adopt<Picture>(objects, name, rect); }

// Only memos, in the order they were put on the page.
std::vector<const Memo*> PreparedPage::texts() const {
    std::vector<const Memo*> out;
    for (const auto& o : objects)
        if (o->kind() == Object::Kind::Memo) out.push_back(static_cast<const Memo*>(o.get()));
    return out;
}

// The first memo of that name on the page, or null when there is none.
const Memo* PreparedPage::text(const QString& name) const {
    for (const Memo* m : texts())
        if (m->name == name) return m;
    return nullptr;
}

Report::Report(const QString& n) : name(n) {}

Band& Report::addBand(const QString& n, double height, bool canSplit) {
    bands.emplace_back();
    Band& b = bands.back();
    b.name = n;
    b.height = height;
    b.canSplit = canSplit;
    return b;
}

Band* Report::findBand(const QString& n) {
    for (Band& b : bands)
        if (b.name == n) return &b;
    return nullptr;
}

// When names repeat, the first match wins, searching bands in order and then the objects within
// each band; null when nothing matches.
Object* Report::findObject(const QString& n) {
    for (Band& b : bands)
        for (auto& o : b.objects)
            if (o->name == n) return o.get();
    return nullptr;
}

Memo* Report::findMemo(const QString& n) {
    Object* o = findObject(n);
    return o && o->kind() == Object::Kind::Memo ? static_cast<Memo*>(o) : nullptr;
}

Picture* Report::findPicture(const QString& n) {
    Object* o = findObject(n);
    return o && o->kind() == Object::Kind::Picture ? static_cast<Picture*>(o) : nullptr;
}

// Paper sizes are held in millimetres in portrait; for landscape, width and height are swapped
// after conversion to report units.
QSizeF Report::pageSize() const {
    QSizeF s(mm(paperMm.width()), mm(paperMm.height()));
    return orientation == Orientation::Landscape ? s.transposed() : s;
}

QMarginsF Report::margins() const {
    return {mm(marginsMm.left()), mm(marginsMm.top()), mm(marginsMm.right()), mm(marginsMm.bottom())};
}

// The height between the top and bottom margins, which Layout fills before it starts a new page.
double Report::printableHeight() const { return pageSize().height() - margins().top() - margins().bottom(); }

// ---- Fonts -----------------------------------------------------------------------------------

void registerReportFonts() {
    // The static's initialiser runs only on the first call, so the substitutions are registered
    // once however many fonts are built.
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        // Verdana has no metric twin; DejaVu Sans descends from the same design and is as wide.
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)done;
}

namespace {
QFont qfont(const Font& f) {
    // Called first so that the substitutions exist before the family is resolved.
    registerReportFonts();
    QFont q(f.family);
    q.setPointSizeF(f.points);
    q.setBold(f.bold);
    q.setStyleStrategy(QFont::PreferOutline);
    return q;
}

// A paint device of 96 dots per inch: font measures in report units.
const QImage& unitDevice() {
    // 96 / 0.0254 is about 3779.5, rounded to 3780 dots per metre on each axis.
    static const QImage img = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(96 / 0.0254));
        i.setDotsPerMeterY(qRound(96 / 0.0254));
        return i;
    }();
    return img;
}

// A positive lineHeight overrides the font; otherwise the pitch is the font's line spacing
// measured at 96 dots per inch.
double linePitch(const Memo& m) {
    if (m.lineHeight > 0) return m.lineHeight;
    return QFontMetricsF(qfont(m.font), &unitDevice()).lineSpacing();
}

// Replaces every [DATE] and [TIME] placeholder; Layout calls this while preparing, so every output
// of one preparation shows the same moment.
QString expanded(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("[DATE]"), FormatoData(today()));
    t.replace(QStringLiteral("[TIME]"), now().time().toString(QStringLiteral("hh:mm:ss")));
    return t;
}

// ---- Preparation -----------------------------------------------------------------------------

class Layout {
public:
    // The printable height is read once, and every page of the report shares it.
    explicit Layout(const Report& r) : report_(r), areaHeight_(r.printableHeight()) {}

    // Starts with one empty page, so a report with no bands still yields one page; bands are
    // placed in order, each starting at y_ on the last page.
    std::vector<PreparedPage> run() {
        newPage();
        for (const Band& b : report_.bands) placeBand(b);
        return std::move(pages_);
    }

private:
    // Tolerance for rounding in sums of heights, so a band that ends exactly at the bottom still
    // fits.
    static constexpr double eps = 0.01;

    void newPage() {
        PreparedPage p;
        p.size = report_.pageSize();
        p.margins = report_.margins();
        pages_.push_back(std::move(p));
        // y_ is the distance from the top of the printable area to where the next band starts on
        // the last page.
        y_ = 0;
    }

    // The object is copied, so prepared pages never share objects with the definition. A memo can
    // take a replacement text (one portion of its lines), and its placeholders are expanded after
    // that replacement.
    void put(const Object& o, const QRectF& rect, const QString* text = nullptr) {
        std::unique_ptr<Object> c = o.clone();
        c->rect = rect;
        if (c->kind() == Object::Kind::Memo) {
            auto* m = static_cast<Memo*>(c.get());
            if (text) m->text = *text;
            if (m->expressions) m->text = expanded(m->text);
        }
        pages_.back().objects.push_back(std::shared_ptr<const Object>(std::move(c)));
    }

    // Whole bands keep their objects' positions, shifted down by y_, even where they run past the
    // page bottom.
    void placeWhole(const Band& b) {
        for (const auto& o : b.objects) put(*o, o->rect.translated(0, y_));
        y_ += b.height;
    }

    void placeBand(const Band& b) {
        // Example: with 1000 units printable, y_ at 900 and a band 200 tall, 1100 exceeds 1000.01,
        // so the band cannot stay whole on this page.
        if (y_ + b.height <= areaHeight_ + eps) return placeWhole(b);
        if (!b.canSplit) {
            // Too tall for what is left: on a new page (and cut there if it is taller than a page).
            if (y_ > eps) newPage();
            return placeWhole(b);
        }
        splitBand(b);
    }

    // One memo of a split band: its lines, its line pitch and the index of the first line not yet
    // placed; lineTop gives a line's top within the band.
    struct Flow {
        const Memo* memo;
        QStringList lines;
        double pitch;
        int next = 0;
        double lineTop(int i) const { return memo->rect.top() + i * pitch; }
    };

    // The band's memos run over as many pages as their lines need; the other objects stay on the
    // page where their top falls.
    void splitBand(const Band& b) {
        std::vector<Flow> flows;
        std::vector<const Object*> fixed;
        for (const auto& o : b.objects) {
            // Only memos without word wrap flow, line by line from their text; word-wrapped memos
            // stay whole, like shapes, lines and pictures.
            if (o->kind() == Object::Kind::Memo && !static_cast<const Memo&>(*o).wordWrap) {
                const auto& m = static_cast<const Memo&>(*o);
                flows.push_back({&m, m.lines(), linePitch(m)});
            } else {
                fixed.push_back(o.get());
            }
        }
        std::vector<bool> fixedPlaced(fixed.size(), false);
        double offset = 0;   // band position at the top of the current page's portion
        for (;;) {
            // window is the room left on this page; after the first page y_ is 0, so the window is
            // the whole printable height.
            const double window = areaHeight_ - y_;
            bool placedAny = false;
            // On a fresh page, only the first flow is forced to take a line, and only while no
            // earlier flow has placed any; the rest place only what fits.
            for (Flow& f : flows) placedAny |= placePortion(f, offset, window, y_ == 0 && !placedAny);
            for (size_t i = 0; i < fixed.size(); ++i) {
                // Each fixed object is placed once, on the first page whose portion holds its top,
                // shifted by the same amount as the lines there.
                if (fixedPlaced[i] || fixed[i]->rect.top() >= offset + window - eps) continue;
                put(*fixed[i], fixed[i]->rect.translated(0, y_ - offset));
                fixedPlaced[i] = true;
            }
            // The next page's portion begins at the top of the earliest line still unplaced, so no
            // line is cut across a page break.
            const double resume = nextResume(flows);
            if (resume < 0) {
                // The band's height left below the last portion's start sets where the next band
                // begins on this page.
                y_ += b.height - offset;
                break;
            }
            offset = resume;
            newPage();
        }
    }

    // Places the lines of the flow that fit between offset and offset + window; a fresh page takes
    // at least one line, so that a line taller than a page still moves on.
    bool placePortion(Flow& f, double offset, double window, bool forceOne) {
        const int first = f.next;
        int last = first;
        while (last < f.lines.size() && f.lineTop(last) + f.pitch <= offset + window + eps) ++last;
        if (last == first && forceOne && first < f.lines.size()) last = first + 1;
        if (last == first) return false;
        const QString text = f.lines.mid(first, last - first).join(u'\n');
        // The rectangle is moved up by offset and down by y_, and is exactly as tall as the lines
        // it holds.
        QRectF r(f.memo->rect.left(), f.lineTop(first) - offset + y_, f.memo->rect.width(), (last - first) * f.pitch);
        // The last portion reaches down at least to the memo's own bottom, so a frame or
        // background keeps its full size at the end.
        if (last == f.lines.size()) r.setBottom(std::max(r.bottom(), f.memo->rect.bottom() - offset + y_));
        put(*f.memo, r, &text);
        f.next = last;
        return true;
    }

    // The smallest top of any flow's next unplaced line, or -1 once every flow is done.
    static double nextResume(const std::vector<Flow>& flows) {
        double resume = -1;
        for (const Flow& f : flows) {
            if (f.next >= f.lines.size()) continue;
            const double top = f.lineTop(f.next);
            if (resume < 0 || top < resume) resume = top;
        }
        return resume;
    }

    const Report& report_;
    double areaHeight_;
    std::vector<PreparedPage> pages_;
    double y_ = 0;
};
}  // namespace

// Each call lays out the report afresh and replaces the stored pages.
const std::vector<PreparedPage>& Report::prepare() {
    pages_ = Layout(*this).run();
    return pages_;
}

// ---- Rendering -------------------------------------------------------------------------------

namespace {
// Inner gaps of a memo's text, in report units.
constexpr double gapX = 2;
constexpr double gapY = 1;

// A value outside the three cases falls back to left.
Qt::Alignment horizontal(Align a) {
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

struct Canvas {
    QPainter& p;
    double k;          // device dots per report unit
    QPointF origin;    // the corner inside the margins, in report units
    // Adds the margin origin, then scales to dots: at 600 dots per inch k is 6.25, so a left of 10
    // units in a 20-unit margin maps to 187.5 dots.
    QRectF map(const QRectF& r) const {
        return {(r.left() + origin.x()) * k, (r.top() + origin.y()) * k, r.width() * k, r.height() * k};
    }
};

// An invalid colour means no fill or no frame; the frame pen is at least one device dot wide.
void drawShape(const Canvas& c, const Shape& s) {
    const QRectF r = c.map(s.rect);
    if (s.fill.isValid()) c.p.fillRect(r, s.fill);
    if (s.frame.isValid()) {
        c.p.setPen(QPen(s.frame, std::max(1.0, c.k)));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawRect(r);
    }
}

void drawLine(const Canvas& c, const Line& l) {
    // The line width is in report units and scales with the device.
    c.p.setPen(QPen(l.colour, l.width * c.k));
    const QRectF r = c.map(l.rect);
    c.p.drawLine(r.topLeft(), r.bottomRight());
}

void drawPicture(const Canvas& c, const Picture& pic) {
    if (pic.image.isNull()) return;
    const QRectF box = c.map(pic.rect);
    QSizeF size = pic.image.size();
    // The image is scaled to fit inside the box with its aspect ratio kept, then centred in the
    // box or, when not centred, aligned to its top-left corner.
    size.scale(box.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), size);
    target.moveCenter(box.center());
    if (!pic.centred) target.moveTopLeft(box.topLeft());
    c.p.drawImage(target, pic.image);
}

void drawMemo(const Canvas& c, const Memo& m) {
    const QRectF box = c.map(m.rect);
    if (m.background.isValid()) c.p.fillRect(box, m.background);
    if (m.frame) {
        c.p.setPen(QPen(Qt::black, std::max(1.0, c.k)));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawRect(box);
    }
    // save and restore keep this memo's clip, font and pen from reaching the objects drawn after
    // it.
    c.p.save();
    c.p.setClipRect(box);
    c.p.setFont(qfont(m.font));
    c.p.setPen(m.font.colour);
    // The inner gaps apply to the left, right and top only; the bottom has no gap.
    const QRectF inner = box.adjusted(gapX * c.k, gapY * c.k, -gapX * c.k, 0);
    if (m.wordWrap) {
        c.p.drawText(inner, int(horizontal(m.align) | Qt::AlignTop | Qt::TextWordWrap), m.text);
    } else {
        // Lines without word wrap are drawn one per pitch, so a line wider than the box is clipped
        // by the box rather than wrapped.
        const double pitch = m.lineHeight > 0 ? m.lineHeight * c.k : QFontMetricsF(c.p.font()).lineSpacing();
        const QStringList lines = m.lines();
        double y = inner.top();
        // Vertical centring places the block of lines about the box's centre and ignores the top
        // gap; for example, 3 lines of 20 dots in a box centred at 100 start at 70.
        if (m.centredVertically) y = box.center().y() - pitch * double(lines.size()) / 2;
        for (const QString& line : lines) {
            c.p.drawText(QRectF(inner.left(), y, inner.width(), pitch),
                         int(horizontal(m.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), line);
            y += pitch;
        }
    }
    c.p.restore();
}
}  // namespace

void render(const PreparedPage& page, QPainter& painter, double dpi) {
    // Objects are painted in the order they were put, so later ones paint over earlier ones.
    Canvas c{painter, dpi / 96.0, QPointF(page.margins.left(), page.margins.top())};
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& o : page.objects) {
        switch (o->kind()) {
        case Object::Kind::Shape: drawShape(c, static_cast<const Shape&>(*o)); break;
        case Object::Kind::Line: drawLine(c, static_cast<const Line&>(*o)); break;
        case Object::Kind::Picture: drawPicture(c, static_cast<const Picture&>(*o)); break;
        case Object::Kind::Memo: drawMemo(c, static_cast<const Memo&>(*o)); break;
        }
    }
    painter.restore();
}

// ---- Outputs ---------------------------------------------------------------------------------

namespace {
QPageLayout pageLayout(const PreparedPage& page) {
    // The page size is turned back into millimetres. QPageSize gets it in portrait with the
    // orientation given apart, and fuzzy matching lets a near-standard size resolve to standard
    // paper.
    const QSizeF mmSize(page.size.width() / unitsPerMm, page.size.height() / unitsPerMm);
    const bool landscape = mmSize.width() > mmSize.height();
    QPageSize size(landscape ? mmSize.transposed() : mmSize, QPageSize::Millimeter, QString(),
                   QPageSize::FuzzyOrientationMatch);
    // The margins are zero because render already offsets every object by the page's margins.
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

// Paints every page on a device whose page layout the caller keeps in step with each page.
template <class Device, class NewPage>
bool paintPages(const std::vector<PreparedPage>& pages, Device& device, NewPage setLayout) {
    // An empty page list fails at once, without starting the device.
    if (pages.empty()) return false;
    // The first page's layout must be set before begin, which starts that page; each later layout
    // is set before newPage starts its page.
    setLayout(pages.front());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            setLayout(pages[i]);
            if (!device.newPage()) return false;
        }
        // Rendering at the device's logical dots per inch keeps report units in proportion at any
        // resolution.
        render(pages[i], painter, device.logicalDpiX());
    }
    return painter.end();
}
}  // namespace

bool writePdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title) {
    QPdfWriter pdf(path);
    // The PDF's device coordinates run at 600 dots per inch.
    pdf.setResolution(600);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Quorvale"));
    return paintPages(pages, pdf, [&pdf](const PreparedPage& p) { pdf.setPageLayout(pageLayout(p)); });
}

bool exportPdf(Report& report, const QString& path) { return writePdf(report.prepare(), path, report.name); }

namespace {
bool printPages(const std::vector<PreparedPage>& pages, const QString& title, QWidget* parent) {
    if (pages.empty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    // Full-page mode puts the device origin at the paper corner, which matches the zero margins
    // from pageLayout.
    printer.setFullPage(true);
    printer.setDocName(title);
    printer.setPageLayout(pageLayout(pages.front()));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // Cancelling the dialog returns false without showing the failure message.
    if (ui::showModal(dialog) != QDialog::Accepted) return false;
    // In scripted runs, an accepted dialog writes the pages to the next printout PDF instead of to
    // the printer.
    const bool printed =
        ui::scripted() ? writePdf(pages, ui::nextPrintoutPath(), title)
                       : paintPages(pages, printer, [&printer](const PreparedPage& p) { printer.setPageLayout(pageLayout(p)); });
    if (!printed) showPrintFailure();
    return printed;
}

// One page of the preview, drawn at the window's zoom.
class PageView : public QLabel {
public:
    // Holds a reference to the page, so the page must outlive the view.
    PageView(const PreparedPage& page, QWidget* parent) : QLabel(parent), page_(page) {
        setFrameShape(QFrame::Box);
        setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #8a8a8a; }"));
    }
    void setZoom(double zoom) {
        // The image is drawn in device pixels: zoom 1.5 on a screen of ratio 2 gives 288 dots per
        // inch and an image three times the page's size in report units.
        const double dpr = devicePixelRatioF();
        const double dpi = 96.0 * zoom * dpr;
        QImage img(QSize(qRound(page_.size.width() * zoom * dpr), qRound(page_.size.height() * zoom * dpr)),
                   QImage::Format_ARGB32_Premultiplied);
        img.setDotsPerMeterX(qRound(dpi / 0.0254));
        img.setDotsPerMeterY(qRound(dpi / 0.0254));
        img.fill(Qt::white);
        QPainter p(&img);
        report::render(page_, p, dpi);
        p.end();
        img.setDevicePixelRatio(dpr);
        setPixmap(QPixmap::fromImage(img));
        // The two extra pixels leave room for the one-pixel border on each side.
        setFixedSize(img.size() / dpr + QSize(2, 2));
    }

private:
    const PreparedPage& page_;
};

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& icon, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(programIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

// The preview window: print, zoom, full screen and close.
class PreviewWindow : public QDialog {
public:
    PreviewWindow(Report& report, QWidget* parent) : QDialog(parent), report_(report) {
        setObjectName(QStringLiteral("previewWindow"));
        setWindowTitle(report.name);   // the name of the document alone, as the print job is named
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(makeToolBar());
        layout->addWidget(makePages(), 1);
        // Called only after the toolbar and the pages exist, since it uses both the zoom box and
        // the page views.
        setZoomPercent(100);
        // The whole screen, title bar included: a window manager may centre a dialog on its owner
        // wherever that pushes it, and a page at 100 % is taller than many screens.
        fillScreen(this);
    }

    void setZoomPercent(int percent) {
        for (PageView* v : views_) v->setZoom(percent / 100.0);
        // The box is moved only when the percent is one of its entries and is not already the
        // current one.
        const int i = zoom_->findData(percent);
        if (i >= 0 && zoom_->currentIndex() != i) zoom_->setCurrentIndex(i);
    }

private:
    QWidget* makeToolBar() {
        auto* bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("barAnteprima"));
        bar->setStyleSheet(QStringLiteral("#barAnteprima { background: #e8edf3; border-bottom: 1px solid #c4ccd6; }"
                                          "QComboBox { background: #ffffff; border: 1px solid #c3ccd7; border-radius: 3px;"
                                          " padding: 3px 5px; min-width: 70px; }") +
                           choiceStyle());
        auto* h = new QHBoxLayout(bar);
        h->setContentsMargins(8, 4, 8, 4);
        auto* btnStampa = toolButton(bar, QStringLiteral("btnStampa"), QStringLiteral(":/icons/stampa.svg"),
                                     QStringLiteral("Stampa"));
        zoom_ = new QComboBox(bar);
        zoom_->setObjectName(QStringLiteral("cboZoom"));
        for (int z : {25, 50, 75, 100, 150, 200}) zoom_->addItem(QStringLiteral("%1 %").arg(z), z);
        auto* btnSchermoIntero = toolButton(bar, QStringLiteral("btnSchermoIntero"), QStringLiteral(":/icons/zoom.svg"),
                                            QStringLiteral("Schermo intero"));
        btnSchermoIntero->setCheckable(true);
        auto* btnChiudi = toolButton(bar, QStringLiteral("btnChiudi"), QStringLiteral(":/icons/chiudi.svg"),
                                     QStringLiteral("Chiudi"));
        auto* pages = new QLabel(QStringLiteral("Pagine: %1").arg(report_.pages().size()), bar);
        pages->setObjectName(QStringLiteral("lblPagine"));
        h->addWidget(btnStampa);
        h->addSpacing(12);
        h->addWidget(new QLabel(QStringLiteral("Zoom:"), bar));
        h->addWidget(zoom_);
        h->addWidget(btnSchermoIntero);
        h->addStretch();
        h->addWidget(pages);
        h->addSpacing(12);
        h->addWidget(btnChiudi);
        // The pages on screen are the ones printed: the report is not prepared again.
        connect(btnStampa, &QToolButton::clicked, this, [this] { printPages(report_.pages(), report_.name, this); });
        // activated fires only on a user's choice, not on setCurrentIndex, so setZoomPercent never
        // triggers itself again.
        connect(zoom_, &QComboBox::activated, this, [this](int i) { setZoomPercent(zoom_->itemData(i).toInt()); });
        connect(btnSchermoIntero, &QToolButton::toggled, this,
                [this](bool on) { on ? showFullScreen() : showNormal(); });
        connect(btnChiudi, &QToolButton::clicked, this, &QDialog::accept);
        return bar;
    }

    QWidget* makePages() {
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrPagine"));
        scroll->setAlignment(Qt::AlignHCenter);
        scroll->setStyleSheet(QStringLiteral("QScrollArea { background: #6f7b88; border: none; }"));
        auto* sheet = new QWidget;
        sheet->setStyleSheet(QStringLiteral("background: #6f7b88;"));
        auto* v = new QVBoxLayout(sheet);
        v->setSpacing(16);
        v->setContentsMargins(16, 16, 16, 16);
        // One view per prepared page, stacked and centred in the scroll area.
        for (const PreparedPage& p : report_.pages()) {
            auto* view = new PageView(p, sheet);
            views_.push_back(view);
            v->addWidget(view, 0, Qt::AlignHCenter);
        }
        scroll->setWidget(sheet);
        scroll->setWidgetResizable(true);
        return scroll;
    }

    Report& report_;
    QComboBox* zoom_ = nullptr;
    std::vector<PageView*> views_;
};
}  // namespace

// Prepares the report afresh and prints it, returning whether the pages were printed.
bool print(Report& report, QWidget* parent) { return printPages(report.prepare(), report.name, parent); }

void showPrintFailure() {
    ui::error(QStringLiteral("Attenzione: non è stato possibile stampare.\n\r\n\r"
                             "Accertarsi che la stampante sia accesa, collegata e disponibile, quindi riprovare."));
}

void preview(Report& report, QWidget* parent) {
    report.prepare();
    // In scripted runs the prepared pages are also written to the next printout PDF before the
    // preview opens.
    if (ui::scripted()) writePdf(report.pages(), ui::nextPrintoutPath(), report.name);
    PreviewWindow window(report, parent);
    ui::showModal(window);
}

}  // namespace report
