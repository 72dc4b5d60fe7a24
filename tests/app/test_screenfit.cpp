// Every window of the program, resident or opened on demand, is whole on the smallest desktop the
// front desk uses: a 1024 × 768 screen, whose work area under a window's title bar is 1024 × 749.
#include "courses/frmcarta.h"
#include "courses/frmdarinnovare.h"
#include "courses/frmexpcorsi.h"
#include "courses/frmexpistruttori.h"
#include "courses/frmiban.h"
#include "courses/frmistruttori.h"
#include "courses/frmcorsi.h"
#include "courses/frmstampaistruttore.h"
#include "courses/frmtrovacorsi.h"
#include "courses/frmtrovaistruttori.h"
#include "deadlines/frmelenchiflag.h"
#include "deadlines/frmexpscadenze.h"
#include "deadlines/frmscadenzario.h"
#include "deadlines/frmtrovascadenzario.h"
#include "members/frmanteprimaiscritto.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmexpanagrafica.h"
#include "members/frmimc.h"
#include "members/frmiscritti.h"
#include "members/frmsospesi.h"
#include "members/frmstampaiscritto.h"
#include "members/frmstampatessera.h"
#include "members/frmtessera.h"
#include "members/frmtrovaanagrafica.h"
#include "members/riepiloghi.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "receipts/frmexpricevute.h"
#include "receipts/frmimportapreventivi.h"
#include "receipts/frmricevute.h"
#include "receipts/frmriepannuale.h"
#include "receipts/frmriepmensile.h"
#include "receipts/frmrieptrimestrale.h"
#include "receipts/frmstamparicevuta.h"
#include "receipts/frmtrovaricevute.h"
#include "sales/frmexppreventivi.h"
#include "sales/frmexpservizi.h"
#include "sales/frmgiacenza.h"
#include "sales/frmpreventivi.h"
#include "sales/frmservizi.h"
#include "sales/frmsottoscorta.h"
#include "sales/frmstampapreventivo.h"
#include "sales/frmstampaservizi.h"
#include "sales/frmtrovapreventivi.h"
#include "sales/frmtrovaservizi.h"
#include "shell/frmallegacartella.h"
#include "shell/frmavvio.h"
#include "shell/frmcalendario.h"
#include "shell/frmcodfisc.h"
#include "shell/frmguida.h"
#include "shell/frminfo.h"
#include "shell/frmlogo.h"
#include "shell/frmnumerazione.h"
#include "shell/frmpartitaiva.h"
#include "shell/frmsplash.h"
#include "shell/frmzoom.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmexpabbonamenti.h"
#include "subscriptions/frmexpingressi.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frminseriscisca.h"
#include "subscriptions/frmriepannualeabb.h"
#include "subscriptions/frmriepannualeing.h"
#include "subscriptions/frmriepgiornalieroabb.h"
#include "subscriptions/frmriepgiornalieroing.h"
#include "subscriptions/frmriepmensileabb.h"
#include "subscriptions/frmriepmensileing.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/frmtrovaabbonamenti.h"
#include "subscriptions/frmtrovaingressi.h"
#include "testsupport.h"
#include "training/frmallenamenti.h"
#include "training/frmcreartf.h"
#include "training/frmexpallenamenti.h"
#include "training/frmtrovaallenamenti.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace {
// The offscreen platform gives an 800 × 600 screen unless told otherwise; this test program runs on a
// 1024 × 768 one, set up before the application starts (a real display given by the caller is kept).
const bool smallScreenSetUp = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen") return false;
    static QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(R"({ "windowFrameMargins": true,
                 "screens": [ { "name": "small", "x": 0, "y": 0, "width": 1024, "height": 768,
                                "logicalDpi": 96, "dpr": 1 } ] })");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    return true;
}();

const QSize screenSize(1024, 768);
const QSize workArea(1024, 749);   // a maximised window's room under its title bar

// A window of the program: a resident one is found by its name, an on-demand dialog is built on the
// stack of the resident window that opens it.
struct Window {
    QString name;
    std::function<Form*()> owner;                                  // empty for a resident window
    std::function<std::unique_ptr<Form>(QWidget* owner)> make;
};

Window resident(const char* name) { return {QLatin1String(name), {}, {}}; }

template <class T, class Owner>
Window dialog(const char* name, Owner*& owner) {
    return {QLatin1String(name), [&owner] { return static_cast<Form*>(owner); },
            [](QWidget* o) { return std::unique_ptr<Form>(new T(o)); }};
}

void PrintTo(const Window& w, std::ostream* os) { *os << w.name.toStdString(); }

// Where a widget lies in its window's coordinates.
QRect inWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Controls inside a list, grid or scroll area move into view with its scroll bars.
bool scrolled(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

// The window's least size fits the work area, and every control it shows lies inside the window and
// inside the panel that holds it, where the pointer can reach it.
void expectWhole(QWidget& window) {
    QCoreApplication::processEvents();   // a maximised window takes the screen's size
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    EXPECT_LE(least.width(), workArea.width()) << "least size " << least.width() << " x " << least.height();
    EXPECT_LE(least.height(), workArea.height()) << "least size " << least.width() << " x " << least.height();
    window.resize(window.size().boundedTo(workArea));
    if (window.layout()) window.layout()->activate();
    QCoreApplication::processEvents();
    EXPECT_LE(window.width(), workArea.width());
    EXPECT_LE(window.height(), workArea.height());
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_EQ(screen.size(), screenSize);
    if (!window.isMaximized()) EXPECT_TRUE(screen.contains(window.frameGeometry())) << "shown at " << window.frameGeometry().x()
                                                                                   << "," << window.frameGeometry().y();
    int controls = 0;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || scrolled(w, &window)) continue;
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        ++controls;
        EXPECT_TRUE(window.rect().contains(inWindow(w, &window)))
            << name.toStdString() << " lies at " << inWindow(w, &window).x() << "," << inWindow(w, &window).y() << " "
            << w->width() << " x " << w->height() << " in a window of " << window.width() << " x " << window.height();
        // A focus frame drawn around a field may reach past the panel by its border: it is no
        // control, the pointer passes through it.
        if (!w->testAttribute(Qt::WA_TransparentForMouseEvents))
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << name.toStdString() << " is cut by " << w->parentWidget()->objectName().toStdString();
        EXPECT_FALSE(w->size().isEmpty()) << name.toStdString() << " has no room";
    }
    EXPECT_GT(controls, 0) << "no named control found";
}

// A value read only whole, at its full width: a date, a tax code, a VAT number, an IBAN, a bank
// line. The fields are known by the names the program gives them ("txtDataNasc",
// "txtCodFiscCliente", "txtIvaDitta", "txtPartitaIva", "txtIban", the bank line "txtBanca" of a
// document and of its search) and by the kind a field was given by showWhole (a date under another
// name: "Data assunzione").
QString fullWidthSample(const QLineEdit* e) {
    // In the order of WholeValue.
    static const std::pair<QRegularExpression, QString> byName[] = {
        {QRegularExpression(QStringLiteral("^txtData")), QStringLiteral("30/12/2026")},
        {QRegularExpression(QStringLiteral("CodFisc")), QStringLiteral("MRARSS80A01H501Z")},
        {QRegularExpression(QStringLiteral("^txt(Partita)?Iva")), QStringLiteral("12345678901")},
        {QRegularExpression(QStringLiteral("Iban")), QStringLiteral("IT60X0542811101000000123456")},
        {QRegularExpression(QStringLiteral("^txtBanca$")), QStringLiteral("IBAN IT60 X054 2811 1010 0000 0123 456")},
    };
    // The instructors' "Banca:" is the name of a bank, not a bank line.
    if (e->window()->objectName() == QStringLiteral("frmIstruttori") && e->objectName() == QStringLiteral("txtBanca"))
        return {};
    for (const auto& [name, sample] : byName)
        if (name.match(e->objectName()).hasMatch()) return sample;
    if (const auto kind = wholeValue(e)) return byName[int(*kind)].second;
    return {};
}

// The width in which the edit draws its text: its contents less its text margins and the two
// pixels QLineEdit keeps on each side.
int textRoom(const QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    return contents.width() - e->textMargins().left() - e->textMargins().right() - 2 * 2;
}

// What a text needs to be drawn whole with the cursor after it.
int textNeed(const QLineEdit* e, const QString& text) {
    const QFontMetrics fm = e->fontMetrics();
    return fm.horizontalAdvance(text) + 1 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
}

void expectValuesShownWhole(QWidget& window, int& checked) {
    for (QLineEdit* e : window.findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(&window)) continue;
        const QString sample = fullWidthSample(e);
        if (sample.isEmpty()) continue;
        ++checked;
        EXPECT_GE(textRoom(e), textNeed(e, sample))
            << e->objectName().toStdString() << " cuts \"" << sample.toStdString() << "\": " << textRoom(e)
            << " px for " << textNeed(e, sample);
    }
}

// Every page of the window in turn: a field on a page behind another is measured when it is in front.
void expectValuesWhole(QWidget& window) {
    int checked = 0;
    expectValuesShownWhole(window, checked);
    for (QStackedWidget* stack : window.findChildren<QStackedWidget*>()) {
        if (!stack->isVisibleTo(&window)) continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown) continue;
            stack->setCurrentIndex(i);
            QCoreApplication::processEvents();
            expectValuesShownWhole(*stack->widget(i), checked);
        }
        stack->setCurrentIndex(shown);
    }
    ::testing::Test::RecordProperty("whole values", checked);
}

class ScreenFitTest : public ProgramTest, public ::testing::WithParamInterface<Window> {};

TEST_P(ScreenFitTest, WholeOnASmallScreen) {
    ASSERT_TRUE(smallScreenSetUp || QGuiApplication::primaryScreen()->size() == screenSize)
        << "this test needs a 1024 x 768 screen";
    startWindows();
    const Window& w = GetParam();
    if (!w.make) {
        Form* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == w.name) window = qobject_cast<Form*>(top);
        ASSERT_NE(window, nullptr) << "no resident window " << w.name.toStdString();
        window->Show();
        QCoreApplication::processEvents();
        expectWhole(*window);
        expectValuesWhole(*window);
        return;
    }
    bool shown = false;
    script.onModal = [&](QDialog& d) {
        shown = true;
        EXPECT_EQ(d.objectName(), w.name);
        expectWhole(d);
        expectValuesWhole(d);
    };
    ui::installScript(script);
    Form* owner = w.owner();
    ASSERT_NE(owner, nullptr);
    owner->Show();
    std::unique_ptr<Form> d = w.make(owner);
    d->ShowModal();
    EXPECT_TRUE(shown) << "the dialog never showed";
}

const std::vector<Window> residentWindows = {
    resident("frmPassword"),        resident("frmAvvio"),           resident("frmCambiaPassword"),
    resident("frmIscritti"),        resident("frmTessera"),         resident("frmScadenzario"),
    resident("frmMenuRicevute"),    resident("frmRicevute"),        resident("frmStatistiche"),
    resident("frmMenuPreventivi"),  resident("frmPreventivi"),      resident("frmServizi"),
    resident("frmMenuAbbonamenti"), resident("frmAbbonamenti"),     resident("frmStatAbbonamenti"),
    resident("frmMenuIngressi"),    resident("frmIngressi"),        resident("frmStatIngressi"),
    resident("frmIstruttori"),      resident("frmMenuCorsi"),       resident("frmCorsi"),
    resident("frmStatCorsi"),       resident("frmMenuAllenamenti"), resident("frmAllenamenti"),
    resident("frmStatAllenamenti"),
};

INSTANTIATE_TEST_SUITE_P(Resident, ScreenFitTest, ::testing::ValuesIn(residentWindows),
                         [](const auto& info) { return info.param.name.toStdString(); });

// Every dialog, with the resident window that opens it.
INSTANTIATE_TEST_SUITE_P(
    OnDemand, ScreenFitTest,
    ::testing::Values(
        // shell
        dialog<TfrmInfo>("frmInfo", frmAvvio), dialog<TfrmSplash>("frmSplash", frmAvvio),
        dialog<TfrmGuida>("frmGuida", frmAvvio), dialog<TfrmCalendario>("frmCalendario", frmScadenzario),
        dialog<TfrmPartitaIva>("frmPartitaIva", frmIscritti), dialog<TfrmCodFisc>("frmCodFisc", frmIscritti),
        dialog<TfrmAllegaCartella>("frmAllegaCartella", frmIscritti), dialog<TfrmZoom>("frmZoom", frmIscritti),
        dialog<TfrmNumerazione>("frmNumerazione", frmRicevute), dialog<TfrmLogo>("frmLogo", frmRicevute),
        // members
        dialog<TfrmTrovaAnagrafica>("frmTrovaAnagrafica", frmIscritti),
        dialog<TfrmStampaIscritto>("frmStampaIscritto", frmIscritti),
        dialog<TfrmAnteprimaIscritto>("frmAnteprimaIscritto", frmIscritti),
        dialog<TfrmSospesi>("frmSospesi", frmIscritti), dialog<TfrmExpAnagrafica>("frmExpAnagrafica", frmIscritti),
        dialog<TfrmImc>("frmImc", frmIscritti), dialog<TfrmRiepAbbonamenti>("frmRiepAbbonamenti", frmIscritti),
        dialog<TfrmRiepIngressi>("frmRiepIngressi", frmIscritti), dialog<TfrmRiepCorsi>("frmRiepCorsi", frmIscritti),
        dialog<TfrmRiepAllenamenti>("frmRiepAllenamenti", frmIscritti),
        dialog<TfrmRiepScadenze>("frmRiepScadenze", frmIscritti),
        dialog<TfrmAnteprimaTessera>("frmAnteprimaTessera", frmTessera),
        dialog<TfrmStampaTessera>("frmStampaTessera", frmTessera), dialog<TfrmDatiEnte>("frmDatiEnte", frmTessera),
        // deadlines
        dialog<TfrmTrovaScadenzario>("frmTrovaScadenzario", frmScadenzario),
        dialog<TfrmExpImminenti>("frmExpImminenti", frmScadenzario),
        dialog<TfrmExpGiornaliere>("frmExpGiornaliere", frmScadenzario),
        dialog<TfrmExpMensili>("frmExpMensili", frmScadenzario),
        dialog<TfrmExpScadenzario>("frmExpScadenzario", frmScadenzario),
        dialog<TfrmDaConfermare>("frmDaConfermare", frmScadenzario),
        dialog<TfrmConfermati>("frmConfermati", frmScadenzario),
        dialog<TfrmNonConfermati>("frmNonConfermati", frmScadenzario),
        // receipts
        dialog<TfrmTrovaRicevute>("frmTrovaRicevute", frmRicevute), dialog<TfrmSospese>("frmSospese", frmRicevute),
        dialog<TfrmImportaPreventivi>("frmImportaPreventivi", frmRicevute),
        dialog<TfrmAnteprimaRicevuta>("frmAnteprimaRicevuta", frmRicevute),
        dialog<TfrmStampaRicevuta>("frmStampaRicevuta", frmRicevute),
        dialog<TfrmPDF_Ricevuta>("frmPDF_Ricevuta", frmRicevute),
        dialog<TfrmExpRicevute>("frmExpRicevute", frmRicevute), dialog<TfrmRiepMensile>("frmRiepMensile", frmRicevute),
        dialog<TfrmRiepTrimestrale>("frmRiepTrimestrale", frmRicevute),
        dialog<TfrmRiepAnnuale>("frmRiepAnnuale", frmRicevute),
        // quotes and the price list
        dialog<TfrmTrovaPreventivi>("frmTrovaPreventivi", frmPreventivi),
        dialog<TfrmSospesePrev>("frmSospesePrev", frmPreventivi),
        dialog<TfrmAnteprimaPreventivo>("frmAnteprimaPreventivo", frmPreventivi),
        dialog<TfrmStampaPreventivo>("frmStampaPreventivo", frmPreventivi),
        dialog<TfrmPDF_Preventivo>("frmPDF_Preventivo", frmPreventivi),
        dialog<TfrmExpPreventivi>("frmExpPreventivi", frmPreventivi),
        dialog<TfrmGiacenza>("frmGiacenza", frmServizi), dialog<TfrmTrovaServizi>("frmTrovaServizi", frmServizi),
        dialog<TfrmSottoscorta>("frmSottoscorta", frmServizi), dialog<TfrmExpServizi>("frmExpServizi", frmServizi),
        dialog<TfrmStampaServizi>("frmStampaServizi", frmServizi),
        // subscriptions and entries
        dialog<TfrmTrovaAbbonamenti>("frmTrovaAbbonamenti", frmAbbonamenti),
        dialog<TfrmStampaVisita>("frmStampaVisita", frmAbbonamenti),
        dialog<TfrmAnteprimaAbbonamento>("frmAnteprimaAbbonamento", frmAbbonamenti),
        dialog<TfrmRiepGiornalieroAbb>("frmRiepGiornalieroAbb", frmAbbonamenti),
        dialog<TfrmRiepMensileAbb>("frmRiepMensileAbb", frmAbbonamenti),
        dialog<TfrmRiepAnnualeAbb>("frmRiepAnnualeAbb", frmAbbonamenti),
        dialog<TfrmExpAbbonamenti>("frmExpAbbonamenti", frmAbbonamenti),
        dialog<TfrmInserisciSca>("frmInserisciSca", frmAbbonamenti),
        dialog<TfrmTrovaIngressi>("frmTrovaIngressi", frmIngressi),
        dialog<TfrmStampaIngressi>("frmStampaIngressi", frmIngressi),
        dialog<TfrmAnteprimaIngresso>("frmAnteprimaIngresso", frmIngressi),
        dialog<TfrmRiepGiornalieroIng>("frmRiepGiornalieroIng", frmIngressi),
        dialog<TfrmRiepMensileIng>("frmRiepMensileIng", frmIngressi),
        dialog<TfrmRiepAnnualeIng>("frmRiepAnnualeIng", frmIngressi),
        dialog<TfrmExpIngressi>("frmExpIngressi", frmIngressi),
        // courses and instructors
        dialog<TfrmTrovaCorsi>("frmTrovaCorsi", frmCorsi), dialog<TfrmCorsiAttivi>("frmCorsiAttivi", frmCorsi),
        dialog<TfrmExpCorsi>("frmExpCorsi", frmCorsi),
        dialog<TfrmTrovaIstruttori>("frmTrovaIstruttori", frmIstruttori),
        dialog<TfrmStampaIstruttore>("frmStampaIstruttore", frmIstruttori),
        dialog<TfrmAnteprimaIstruttore>("frmAnteprimaIstruttore", frmIstruttori),
        dialog<TfrmDaRinnovare>("frmDaRinnovare", frmIstruttori), dialog<TfrmCarta>("frmCarta", frmIstruttori),
        dialog<TfrmIban>("frmIban", frmIstruttori), dialog<TfrmExpIstruttori>("frmExpIstruttori", frmIstruttori),
        // training cards
        dialog<TfrmTrovaAllenamenti>("frmTrovaAllenamenti", frmAllenamenti),
        dialog<TfrmAllenamentiAttivi>("frmAllenamentiAttivi", frmAllenamenti),
        dialog<TfrmExpAllenamenti>("frmExpAllenamenti", frmAllenamenti),
        dialog<TfrmCreaRTF>("frmCreaRTF", frmAllenamenti)),
    [](const auto& info) { return info.param.name.toStdString(); });

// A resident window added to the program joins the table above, or this test says which one is missing.
using ScreenFitTable = ProgramTest;

TEST_F(ScreenFitTable, EveryResidentWindowIsMeasured) {
    startWindows();
    QSet<QString> measured;
    for (const Window& w : residentWindows) measured.insert(w.name);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<Form*>(top)) EXPECT_TRUE(measured.contains(top->objectName())) << top->objectName().toStdString();
}
}  // namespace
