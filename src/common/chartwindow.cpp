/*
 * Builds the shared statistics window: the constructor stacks a start panel and a chart panel in
 * one layout and hides the chart panel, and FormShow returns to the start panel on every show. On
 * "Apri", btnApriClick checks the year and names the yearly file in lblFile. It then has
 * monthlyValues walk the records through the subclass's readRecords, placing each in a month with
 * monthOf and adding up its value. showValues rounds the twelve totals and writes them both to the
 * hidden mem labels and to ChartStats before the panels swap. The chart buttons then only change
 * the chart's kind or print it.
 */
#include "common/chartwindow.h"

#include "common/dialogframe.h"
#include "common/stampagrafico.h"
#include "core/clock.h"
#include "core/folder.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QFrame>
#include <QGridLayout>

// Built once on first call and handed out by reference. Index m is month m+1. The constructor
// takes each label for the hidden label names ("memGennaio" and so on), and showValues copies each
// point and replaces only its value, so names and colours always come from here.
const std::array<chart::Point, 12>& MesiGrafico() {
    static const std::array<chart::Point, 12> months = {{
        {0, QStringLiteral("Gennaio"), 0xFFFF0000},   {0, QStringLiteral("Febbraio"), 0xFF0000FF},
        {0, QStringLiteral("Marzo"), 0xFFFFE4C4},     {0, QStringLiteral("Aprile"), 0xFFFF00FF},
        {0, QStringLiteral("Maggio"), 0xFFC0DCC0},    {0, QStringLiteral("Giugno"), 0xFFFFFF00},
        {0, QStringLiteral("Luglio"), 0xFF00FF00},    {0, QStringLiteral("Agosto"), 0xFFC0C0C0},
        {0, QStringLiteral("Settembre"), 0xFFF0FBFF}, {0, QStringLiteral("Ottobre"), 0xFF87CEEB},
        {0, QStringLiteral("Novembre"), 0xFF800000},  {0, QStringLiteral("Dicembre"), 0xFF008000},
    }};
    return months;
}

namespace {
// The object name is what the selectors in chartWindowStyle match, so renaming a label drops its
// look. Word wrap is on by default, and startPanel turns it off for lblApri.
QLabel* textLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// Every selector depends on an object name set in startPanel or chartPanel; boxAnno is styled only
// while it sits inside panAvvio.
QString chartWindowStyle() {
    return QStringLiteral(
        "QWidget#panAvvio QFrame#boxAnno { background: white; border: 1px solid #d5dbe3; border-radius: 10px; }"
        "QLabel#lblTitolo { font-size: 18px; font-weight: 700; color: #1b2a41; }"
        "QLabel#lblRigo04, QLabel#lblRigo05, QLabel#lblApri { color: #3a4a5e; }"
        "QLabel#panInfo { background: white; border: 1px solid #d5dbe3; padding: 4px 10px; }");
}
}  // namespace

// texts_ is set in the initialiser list, before the body runs, because chartPanel reads it for
// titles, hints and the chart's captions.
ChartWindow::ChartWindow(QWidget* owner, const QString& name, ChartWindowTexts texts)
    : Form(owner, name), texts_(std::move(texts)) {
    setPlacement(Placement::Maximised);
    setWindowTitle(texts_.caption);
    setLook(dialogStyle() + chartWindowStyle());
    lblFile = hiddenLabel(QStringLiteral("lblFile"));
    // Twelve hidden labels, one per month and named after it, start at "0" and hold the rounded
    // totals as text once a year is opened.
    for (size_t m = 0; m < mem.size(); ++m) {
        mem[m] = hiddenLabel(QStringLiteral("mem") + MesiGrafico()[m].label);
        mem[m]->setText(QStringLiteral("0"));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(startPanel(), 1);
    layout->addWidget(chartPanel(), 1);
    // Both panels have stretch 1 in the same layout; hiding the chart panel here makes the window
    // open on the start panel alone.
    panContainer->hide();
    clearHintOffControls(this, panInfo);
}

QWidget* ChartWindow::startPanel() {
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* box = new QFrame(panAvvio);
    box->setObjectName(QStringLiteral("boxAnno"));
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // At most four characters, and FiltroCifre is applied to the field; btnApriClick still checks
    // the text, since fewer than four digits can be typed.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(70);
    FiltroCifre(txtAnno);
    lblApri = textLabel(box, QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."));
    lblApri->setWordWrap(false);
    btnApri = makeButton(box, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    setEnterNext(txtAnno, btnApri);
    imgGuida = makeCommand(box, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"));
    imgEsci = makeCommand(box, QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(24, 18, 24, 18);
    row->setSpacing(12);
    row->addWidget(lblApri);
    row->addWidget(txtAnno);
    row->addWidget(btnApri);
    row->addSpacing(12);
    row->addWidget(imgGuida);
    row->addWidget(imgEsci);
    auto* centre = new QGridLayout(panAvvio);
    centre->addWidget(box, 0, 0, Qt::AlignCenter);
    connect(btnApri, &QPushButton::clicked, this, &ChartWindow::btnApriClick);
    connect(imgGuida, &QToolButton::clicked, this, &ChartWindow::imgGuidaClick);
    connect(imgEsci, &QToolButton::clicked, this, &ChartWindow::imgEsciClick);
    return panAvvio;
}

QWidget* ChartWindow::chartPanel() {
    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    lblTitolo = textLabel(panContainer, QStringLiteral("lblTitolo"), texts_.titolo);
    lblRigo04 = textLabel(panContainer, QStringLiteral("lblRigo04"), texts_.rigo04);
    lblRigo05 = textLabel(panContainer, QStringLiteral("lblRigo05"), texts_.rigo05);
    ChartStats = new chart::Chart(panContainer);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    countAsBackground(ChartStats);
    ChartStats->setTitle(texts_.chartTitle);
    ChartStats->setFoot(texts_.chartFoot);
    ChartStats->setLegendTitle(texts_.legendTitle);
    btnTorta = makeButton(panContainer, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"));
    btnBarre = makeButton(panContainer, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"));
    btnStampa = makeButton(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"));
    btnEsci = makeButton(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    cmdGuida = makeCommand(panContainer, QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guida.svg"));
    panInfo = new QLabel(texts_.info, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setMinimumHeight(26);
    setHint(btnBarre, panInfo, texts_.hintBarre);
    setHint(btnTorta, panInfo, texts_.hintTorta);
    setHint(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
    setHint(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    // Each hint is set for panInfo, the label at the foot of the chart panel.
    setHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(btnTorta), static_cast<QWidget*>(btnBarre),
                       static_cast<QWidget*>(btnStampa), static_cast<QWidget*>(btnEsci)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(cmdGuida);
    auto* layout = new QVBoxLayout(panContainer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblTitolo);
    layout->addWidget(lblRigo04);
    layout->addWidget(lblRigo05);
    layout->addWidget(ChartStats, 1);
    layout->addLayout(buttons);
    layout->addWidget(panInfo);
    connect(btnTorta, &QPushButton::clicked, this, &ChartWindow::btnTortaClick);
    connect(btnBarre, &QPushButton::clicked, this, &ChartWindow::btnBarreClick);
    connect(btnStampa, &QPushButton::clicked, this, &ChartWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &ChartWindow::btnEsciClick);
    // cmdGuida and imgGuida both reach the pure virtual imgGuidaClick, so a subclass writes one
    // help handler for both panels.
    connect(cmdGuida, &QToolButton::clicked, this, &ChartWindow::imgGuidaClick);
    return panContainer;
}

// Runs on every show: the year field gets the current year from today(), the previous chart is
// emptied and the start panel comes back.
void ChartWindow::FormShow() {
    txtAnno->setText(today().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus();
    panContainer->hide();   // first, so the chart emptied is not drawn
    ChartStats->clear();
    panAvvio->show();
}

// Read in place, for it runs once for every record of the year. A Windows-1252 byte is one
// character, so the places are those of the decoded text; the year typed in the start panel is
// digits, which the code page writes as Latin-1 does.
int ChartWindow::monthOf(QByteArrayView date, const QString& year) const {
    // Blanks are trimmed first, so positions count from the field's first non-blank byte. For
    // "15/03/2024", part(6, 4) is "2024" and part(3, 2) is "03", which gives 3.
    const QByteArrayView d = TrimView(date);
    // Up to n bytes from `from`, as far as the field goes.
    const auto part = [&d](qsizetype from, qsizetype n) {
        // A start past the end gives an empty view and a length past the end is cut short. A field
        // like "15/03" therefore gives an empty year, which never equals the four-digit year that
        // btnApriClick lets through, and the result is 0.
        return from >= d.size() ? QByteArrayView() : d.sliced(from, std::min(n, d.size() - from));
    };
    if (QLatin1StringView(TrimView(part(6, 4))) != year) return 0;
    const QByteArrayView month = TrimView(part(3, 2));   // "01" to "12"
    // The tens digit may only be 0 or 1. "19" passes this test and is turned away by the range
    // check below, and "00" becomes 0 there too.
    if (month.size() != 2 || month[0] < '0' || month[0] > '1' || month[1] < '0' || month[1] > '9') return 0;
    const int m = (month[0] - '0') * 10 + (month[1] - '0');
    return m >= 1 && m <= 12 ? m : 0;
}

// The year's values, or nothing when the file cannot be read. A record whose value cannot be
// read counts for no month.
std::optional<std::array<double, 12>> ChartWindow::monthlyValues(const QString& path, const QString& year) {
    // Zero-initialised, so a month with no matching record keeps 0.
    std::array<double, 12> values{};
    try {
        // The value is read only after the date falls in the year, so records of other years are
        // never parsed for their value. A record whose value reads as none adds nothing.
        readRecords(path, [&](QByteArrayView date, const std::function<std::optional<double>()>& value) {
            const int m = monthOf(date, year);
            if (m == 0) return;
            if (const std::optional<double> v = value()) values[size_t(m - 1)] += *v;
        });
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return std::nullopt;
    }
    return values;
}

// Each total is rounded to whole units once, and the same number goes to the hidden label (through
// FormatoNumero) and to the chart point, so the two always agree. For example, 1234.6 becomes 1235
// in both.
void ChartWindow::showValues(const std::array<double, 12>& values) {
    std::vector<chart::Point> points;
    for (size_t m = 0; m < values.size(); ++m) {
        const double rounded = ArrotondaDecimali(values[m], 0);
        mem[m]->setText(FormatoNumero(rounded));
        chart::Point p = MesiGrafico()[m];
        p.value = rounded;
        points.push_back(p);
    }
    // All twelve points are passed, months at zero included.
    ChartStats->setPoints(std::move(points));
}

void ChartWindow::btnApriClick() {
    const QString year = txtAnno->text();
    if (!isFourDigitYear(year)) {
        ui::warning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus();
        return;
    }
    // The file name is built from the year and the window's extension. Its trimmed text is the
    // path that is read.
    lblFile->setText(yearlyFile(year, texts_.extension));
    lblTitolo->setText(texts_.titoloAnno + year + QStringLiteral("."));
    // The labels go back to "0" before reading, so a read that fails leaves no totals from an
    // earlier year.
    for (QLabel* l : mem) l->setText(QStringLiteral("0"));
    const std::optional<std::array<double, 12>> values = monthlyValues(Trim(lblFile->text()), year);
    if (!values) return;
    showValues(*values);
    panAvvio->hide();
    panContainer->show();
}

// Only the drawing kind changes; the points set by showValues are kept, so switching needs no new
// read.
void ChartWindow::btnBarreClick() { ChartStats->setKind(chart::Kind::Bars); }
void ChartWindow::btnTortaClick() { ChartStats->setKind(chart::Kind::Pie); }
void ChartWindow::btnStampaClick() { StampaGrafico(this, *ChartStats); }
