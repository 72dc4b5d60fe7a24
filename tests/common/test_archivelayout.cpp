/*
 * Builds a window laid out like the archive windows, with a bar of sixteen commands, and checks
 * that the bar shows captions under the pictures at a wide size, only pictures at the window's
 * least width, and captions again once widened.
 */
#include "common/archivelayout.h"
#include "testsupport.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace {
// A window laid out as the archive windows are, with a bar of many captioned commands.
struct BarWindow {
    QWidget window;
    QFrame* bar = nullptr;
    std::vector<QToolButton*> commands;

    // The fourteen left commands all use the "nuovo" picture; only their names and captions
    // differ.
    BarWindow() {
        const char* captions[] = {"Nuovo", "Salva", "Trova", "Sospesi", "Anteprima", "Stampa", "PDF", "Primo",
                                  "Indietro", "Avanti", "Ultimo", "Numerazione", "Esporta", "Riepiloghi"};
        std::vector<QWidget*> left;
        for (const char* c : captions) {
            commands.push_back(archivelayout::command(qPrintable(QStringLiteral("cmd") + QLatin1String(c)), "nuovo", c));
            left.push_back(commands.back());
        }
        auto* guida = archivelayout::command("cmdGuida", "guida", "Guida");
        auto* esci = archivelayout::command("cmdEsci", "chiudi", "Esci");
        commands.push_back(guida);
        commands.push_back(esci);
        bar = archivelayout::commandBar({}, {guida, esci});
        auto* row = static_cast<QBoxLayout*>(bar->layout());
        // Each insert goes before the last three items that commandBar left in the row, and the
        // count grows with it, so the commands keep their order ahead of Guida and Esci.
        for (QWidget* w : left) row->insertWidget(row->count() - 3, w);
        auto* body = new QVBoxLayout;
        body->addWidget(new QLabel(QStringLiteral("scheda")), 1);
        archivelayout::frame(&window, bar, body, archivelayout::statusPanel(QStringLiteral("Pronto")));
        window.setStyleSheet(archivelayout::style("QWidget"));
        window.show();
    }

    void resizeTo(int width) {
        window.resize(width, 400);
        // Several event passes let deferred layout work from the resize finish before anything is
        // measured.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // Every command is within the bar, and drawn with its caption or without it as asked.
    void expectCommands(Qt::ToolButtonStyle style) {
        for (QToolButton* c : commands) {
            EXPECT_EQ(c->toolButtonStyle(), style) << c->objectName().toStdString();
            EXPECT_TRUE(bar->rect().contains(c->geometry()))
                << c->objectName().toStdString() << " right edge " << c->geometry().right() << " in a bar of "
                << bar->width();
        }
    }
};
}  // namespace

TEST(CommandBar, ShowsCaptionsWhileTheyFitAndOnlyThePicturesOnANarrowerWindow) {
    BarWindow w;
    w.resizeTo(1400);
    w.expectCommands(Qt::ToolButtonTextUnderIcon);
    const int captionedHeight = w.bar->height();

    const int least = w.window.minimumSizeHint().width();
    // If the least width were not below the captioned bar's wanted width, shrinking could never
    // force the pictures-only style.
    ASSERT_LT(least, w.bar->sizeHint().width()) << "a window with the bar could never be narrower than its captions";
    w.resizeTo(least);
    EXPECT_EQ(w.window.width(), least);
    w.expectCommands(Qt::ToolButtonIconOnly);
    EXPECT_LT(w.bar->height(), captionedHeight) << "the bar keeps the room of the captions it no longer shows";

    // Widening again restores the captions, so the switch works both ways.
    w.resizeTo(1400);
    w.expectCommands(Qt::ToolButtonTextUnderIcon);
}
