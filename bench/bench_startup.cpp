// Start-up to the login window's first paint, side by side in one run with a one-window Qt
// program: a dialog with a caption, an edit and two buttons, built, shown and painted. Each
// iteration ends when the window's first paint has been delivered; the windows are put away
// outside the timing.
#include "benchmain.h"
#include "app/windows.h"
#include "core/folder.h"
#include "platform/form.h"
#include "shell/frmpassword.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

namespace {
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

void waitForPaint(QWidget* w, PaintWatch& watch) {
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
    (void)w;
}

void LoginFirstPaint(benchmark::State& state) {
    static QTemporaryDir dir;
    setProgramFolder(dir.path());
    for (auto _ : state) {
        createWindows();
        PaintWatch watch;
        frmPassword->installEventFilter(&watch);
        waitForPaint(frmPassword, watch);
        state.PauseTiming();
        frmPassword->removeEventFilter(&watch);
        buildPendingWindows();
        destroyWindows();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void OneWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto dialog = std::make_unique<QDialog>();
        dialog->setWindowTitle(QStringLiteral("Accesso"));
        auto* layout = new QVBoxLayout(dialog.get());
        layout->addWidget(new QLabel(QStringLiteral("Password:"), dialog.get()));
        layout->addWidget(new QLineEdit(dialog.get()));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new QPushButton(QStringLiteral("OK"), dialog.get()));
        buttons->addWidget(new QPushButton(QStringLiteral("Esci"), dialog.get()));
        layout->addLayout(buttons);
        PaintWatch watch;
        dialog->installEventFilter(&watch);
        dialog->show();
        waitForPaint(dialog.get(), watch);
        state.PauseTiming();
        dialog->removeEventFilter(&watch);
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
}  // namespace

BENCHMARK(OneWindowFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LoginFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
