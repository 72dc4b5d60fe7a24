// Start-up, side by side in one run with a one-window Qt program: a dialog with a caption, an edit
// and two buttons, built, shown and painted.
//
// ProgramFirstPaint, ProgramTakesAKey and OneWindowProgramFirstPaint time whole processes, from
// their start to their end: this program started as the program starts (its own child modes below)
// ends right after the login window's first paint, or once a key posted at that paint has reached
// the password field; bench_onewindow, linked to Qt Widgets only, ends after its first paint.
// SideBySide starts the three in turn and gives the ratios of their medians, the figures to read on
// a busy machine. LoginFirstPaint and OneWindowFirstPaint time the first paint inside this running
// process, without what every Qt program pays once (loading, the application object, the platform
// plugin, the fonts); each iteration ends when the window's first paint has been delivered and the
// windows are put away outside the timing.
#include "benchmain.h"
#include "app/windows.h"
#include "core/folder.h"
#include "platform/form.h"
#include "shell/frmpassword.h"
#include "shell/startup.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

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

// Ends the process right after the first paint has been delivered. Installed after the program's
// own watchers, so it runs before the other resident windows are built.
class EndAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

// Types a key at the login window's first paint, as the window system hands it over, and ends the
// process when the password field has taken it.
class EndWhenAKeyIsTaken : public QObject {
public:
    explicit EndWhenAKeyIsTaken(TfrmPassword* login) {
        connect(login->txtPassword, &QLineEdit::textChanged, this, [] { std::_Exit(0); });
        login->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !typed_) {
            typed_ = true;
            QWindow* w = static_cast<QWidget*>(watched)->windowHandle();
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        }
        return false;
    }

private:
    bool typed_ = false;
};

constexpr const char* untilPainted = "--until-login-painted";
constexpr const char* untilKeyTaken = "--until-key-taken";
constexpr const char* turnsAfterPaint = "--turns-after-login-paint";

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the operator meets after the login window's first paint while the other windows are built:
// the longest turn of the event loop (the longest gap between two runs of a zero timer, which runs
// once in every turn) and the delay of a key typed 30 ms after the paint, handed over by another
// thread at that moment as the window system does, until the password field has it. The watch
// goes on until every window is built and the event loop has had a quiet turn, so the polish of
// the last window counts too.
class TurnWatch : public QObject {
public:
    explicit TurnWatch(TfrmPassword* login) : login_(login) {
        connect(login->txtPassword, &QLineEdit::textChanged, this, [this] {
            if (keyTaken_ == Clock::time_point()) keyTaken_ = Clock::now();
        });
        connect(&beat_, &QTimer::timeout, this, &TurnWatch::beat);
        beat_.setInterval(0);
        login->installEventFilter(this);
    }
    ~TurnWatch() override { finish(); }
    // After the event loop: the typist is done with what it wrote.
    void finish() {
        if (typist_.joinable()) typist_.join();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            paintedAt_ = last_ = Clock::now();
            beat_.start();
            QWindow* w = login_->windowHandle();
            const Clock::time_point at = last_ + std::chrono::milliseconds(30);
            // Made here: a key event made on another thread would make the keyboard device there.
            auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            auto* release = new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            typist_ = std::thread([this, w, at, press, release] {
                std::this_thread::sleep_until(at);
                keyTyped_ = Clock::now();
                QCoreApplication::postEvent(w, press);
                QCoreApplication::postEvent(w, release);
            });
        }
        return false;
    }
    double longestTurnMs() const { return longest_; }
    double keyDelayMs() const { return msBetween(keyTyped_, keyTaken_); }

private:
    void beat() {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, msBetween(last_, now));
        last_ = now;
        const bool settled = !windowsPending() && keyTaken_ != Clock::time_point();
        quietBeats_ = settled ? quietBeats_ + 1 : 0;
        if (quietBeats_ == 3 || msBetween(paintedAt_, now) > 60000) {
            beat_.stop();
            QCoreApplication::quit();
        }
    }

    TfrmPassword* login_;
    QTimer beat_;
    bool painted_ = false;
    int quietBeats_ = 0;
    double longest_ = 0;
    Clock::time_point paintedAt_;
    Clock::time_point last_;
    Clock::time_point keyTyped_;   // written by the typist before it posts the key
    Clock::time_point keyTaken_;
    std::thread typist_;
};

// What main() does once its application exists, in a fresh program folder.
void startAsTheProgram(const char* programFolder) {
    setProgramFolder(QString::fromLocal8Bit(programFolder));
    prepareApplication();
    createWindows();
}

// The child that watches the turns: writes "<longest turn ms> <key delay ms>" to the file named.
int turnsChild(int argc, char** argv, const char* programFolder, const char* results) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    startAsTheProgram(programFolder);
    TurnWatch watch(frmPassword);
    app.exec();
    watch.finish();
    QFile out(QFile::decodeName(results));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    out.write(QByteArray::number(watch.longestTurnMs()) + ' ' + QByteArray::number(watch.keyDelayMs()) + '\n');
    return 0;
}

// The child: the program's own start-up, in a fresh program folder.
int loginChild(int argc, char** argv, const char* mode, const char* programFolder) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication app(argc, argv);
    startAsTheProgram(programFolder);
    EndAfterFirstPaint endAtPaint;
    std::unique_ptr<EndWhenAKeyIsTaken> endAtKey;
    if (std::strcmp(mode, untilPainted) == 0)
        frmPassword->installEventFilter(&endAtPaint);
    else
        endAtKey = std::make_unique<EndWhenAKeyIsTaken>(frmPassword);
    return app.exec();
}

// A program started with its output thrown away.
class Launch {
public:
    Launch(const QByteArray& program, const std::vector<QByteArray>& arguments) : program_(program), arguments_(arguments) {
        argv_.push_back(const_cast<char*>(program_.constData()));
        for (const QByteArray& a : arguments_) argv_.push_back(const_cast<char*>(a.constData()));
        argv_.push_back(nullptr);
        posix_spawn_file_actions_init(&quiet_);
        posix_spawn_file_actions_addopen(&quiet_, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet_, 2, "/dev/null", O_WRONLY, 0);
    }
    ~Launch() { posix_spawn_file_actions_destroy(&quiet_); }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    // Runs it to its end; false unless it ended by itself with success.
    bool run() {
        pid_t pid = 0;
        int status = 0;
        return posix_spawn(&pid, program_.constData(), &quiet_, nullptr, argv_.data(), environ) == 0 &&
               waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    QByteArray program_;
    std::vector<QByteArray> arguments_;
    std::vector<char*> argv_;
    posix_spawn_file_actions_t quiet_;
};

// Runs a program to its end once per iteration.
void runToEnd(benchmark::State& state, Launch& launch) {
    for (auto _ : state)
        if (!launch.run()) {
            state.SkipWithError("the program did not start and end");
            break;
        }
}

QByteArray besideThisProgram(const char* name) {
    return QFile::encodeName(QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(name));
}

QTemporaryDir& childFolder() {
    static QTemporaryDir dir;
    return dir;
}

Launch programUntil(const char* mode) {
    return Launch(besideThisProgram("bench_startup"), {mode, QFile::encodeName(childFolder().path())});
}

void ProgramFirstPaint(benchmark::State& state) {
    Launch program = programUntil(untilPainted);
    runToEnd(state, program);
}

void ProgramTakesAKey(benchmark::State& state) {
    Launch program = programUntil(untilKeyTaken);
    runToEnd(state, program);
}

// Each iteration starts the program afresh (the first builds of a process pay for what later ones
// find made: fonts, style sheets, icons) and reads what its watch saw. The counters are the median
// and the worst over the runs.
void LongestTurnAndKeyDelayAfterLoginPaint(benchmark::State& state) {
    const QString results = childFolder().filePath(QStringLiteral("turns.txt"));
    Launch program(besideThisProgram("bench_startup"),
                   {turnsAfterPaint, QFile::encodeName(childFolder().path()), QFile::encodeName(results)});
    std::vector<double> turnMs, keyMs;
    for (auto _ : state) {
        QFile::remove(results);
        QFile in(results);
        if (!program.run() || !in.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the program did not start and end");
            return;
        }
        const QList<QByteArray> figures = in.readAll().trimmed().split(' ');
        turnMs.push_back(figures.value(0).toDouble());
        keyMs.push_back(figures.value(1).toDouble());
    }
    state.counters["turn_ms"] = median(turnMs);
    state.counters["turn_worst_ms"] = *std::max_element(turnMs.begin(), turnMs.end());
    state.counters["key_ms"] = median(keyMs);
    state.counters["key_worst_ms"] = *std::max_element(keyMs.begin(), keyMs.end());
}

void OneWindowProgramFirstPaint(benchmark::State& state) {
    Launch oneWindow(besideThisProgram("bench_onewindow"), {});
    runToEnd(state, oneWindow);
}

// The three programs started in turn within each iteration, so a change in the machine's load falls
// on all alike; the counters are the median start-up of each, in milliseconds, and the ratios of the
// program's medians to the one-window program's.
void SideBySide(benchmark::State& state) {
    Launch painted = programUntil(untilPainted);
    Launch keyTaken = programUntil(untilKeyTaken);
    Launch oneWindow(besideThisProgram("bench_onewindow"), {});
    std::vector<double> paintedMs, keyTakenMs, oneWindowMs;
    const auto timed = [](Launch& launch, std::vector<double>& into) {
        QElapsedTimer t;
        t.start();
        const bool ok = launch.run();
        into.push_back(double(t.nsecsElapsed()) / 1e6);
        return ok;
    };
    for (auto _ : state)
        if (!timed(painted, paintedMs) || !timed(keyTaken, keyTakenMs) || !timed(oneWindow, oneWindowMs)) {
            state.SkipWithError("a program did not start and end");
            return;
        }
    state.counters["paint_ms"] = median(paintedMs);
    state.counters["key_ms"] = median(keyTakenMs);
    state.counters["onewindow_ms"] = median(oneWindowMs);
    state.counters["paint_ratio"] = median(paintedMs) / median(oneWindowMs);
    state.counters["key_ratio"] = median(keyTakenMs) / median(oneWindowMs);
}
}  // namespace

BENCHMARK(OneWindowProgramFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ProgramFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ProgramTakesAKey)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(LongestTurnAndKeyDelayAfterLoginPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(30);
BENCHMARK(SideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6);
BENCHMARK(OneWindowFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(LoginFirstPaint)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    if (argc == 3 && (std::strcmp(argv[1], untilPainted) == 0 || std::strcmp(argv[1], untilKeyTaken) == 0))
        return loginChild(argc, argv, argv[1], argv[2]);
    if (argc == 4 && std::strcmp(argv[1], turnsAfterPaint) == 0) return turnsChild(argc, argv, argv[2], argv[3]);
    return runBenchmarks(argc, argv);
}
