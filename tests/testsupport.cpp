/*
 * Implements the fixture every window test derives from, plus helpers that drive widgets the way
 * an operator would. SetUp points the program at a fresh temporary folder, installs the script
 * that answers boxes and fixes the clock at 15/03/2024 10:30:45. TearDown undoes these steps,
 * destroying the windows only when startWindows built them. The file helpers resolve every name
 * inside that folder.
 */
#include "testsupport.h"

#include "core/folder.h"
#include "core/win1252.h"
#include "app/windows.h"
#include "platform/form.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <csignal>
#include <string>
#include <sys/resource.h>

void ProgramTest::SetUp() {
    ASSERT_TRUE(folder.isValid());
    setProgramFolder(folder.path());
    ui::installScript(script);
    ui::fixClock(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 45)));
}

void ProgramTest::TearDown() {
    // Set before the wait in startWindows, so windows are destroyed even when their build timed
    // out.
    if (windowsStarted) destroyWindows();
    ui::removeScript();
    ui::unfixClock();
    setProgramFolder({});
}

// The windows after the login window are built once it has been painted: the events that follow
// createWindows() build them.
void ProgramTest::startWindows() {
    ui::installScript(script);
    createWindows();
    windowsStarted = true;
    // The throw comes after windowsStarted is set, so TearDown still cleans up whatever was built.
    if (!waitForWindows())
        throw WindowsNotBuilt("the resident windows were not built within " + std::to_string(windowsWait.count()) +
                              " ms: the login window was never painted, or building the others took longer");
}

bool ProgramTest::waitForWindows() const {
    QElapsedTimer waited;
    waited.start();
    // Each pass handles events for at most 20 ms, then rechecks the time spent against
    // windowsWait.
    while (windowsPending() && waited.elapsed() < windowsWait.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return !windowsPending();
}

QString ProgramTest::path(const QString& name) const { return folder.filePath(name); }

QByteArray ProgramTest::bytes(const QString& name) const {
    QFile f(path(name));
    // A missing file reads as empty bytes, so tests use QFile::exists to tell "absent" from
    // "empty".
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void ProgramTest::writeBytes(const QString& name, const QByteArray& data) const {
    QFile f(path(name));
    // An ASSERT in a void helper only returns from the helper; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(data), data.size());
}

QStringList ProgramTest::boxTexts() const {
    QStringList l;
    for (const auto& s : ui::shownBoxes()) l << s.text;
    return l;
}

QByteArray win1252(const QString& text) { return toWin1252(text); }

QByteArray handBuiltRecord(int size, std::initializer_list<FieldBytes> fields) {
    QByteArray r(size, '\0');
    for (const FieldBytes& f : fields) {
        // Text longer than its capacity fails the test but is still written.
        EXPECT_LE(f.text.size(), f.capacity);
        // The length is one byte, so text up to 255 bytes. Example: offset 10 with "ab" puts 2 at
        // byte 10 and "ab" at bytes 11–12.
        r[f.offset] = char(f.text.size());
        r.replace(f.offset + 1, f.text.size(), f.text);
    }
    return r;
}

void onModalWindow(ui::Script& script, const QString& name, std::function<void(QDialog&)> act) {
    // Replaces any earlier onModal of this script, so only one such handler is active at a time.
    script.onModal = [name, act](QDialog& d) {
        if (d.objectName() == name) act(d);
    };
    ui::installScript(script);
}

void doubleClickRow(QListView* list, int row) {
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    const QPoint at = list->visualRect(item).center();
    // A single click selects the row before the double click, as the operator's first click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

void pasteFromContextMenu(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    const QPoint at(4, 4);
    // What the window hands the widget under the mouse on a right click.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "no context menu";
    // The paste command is found by the shortcut after its tab, so its caption's language does not
    // matter.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().endsWith(u'\t' + shortcut)) paste = a;
    ASSERT_TRUE(paste) << "no paste command in the context menu";
    const QPoint over = menu->actionGeometry(paste).center();
    QTest::mouseMove(menu, over);
    QTest::mouseClick(menu, Qt::LeftButton, {}, over);
    // The click must also close the menu.
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
}

void visitAnotherWindow(QWidget* window) {
    QWidget other;
    other.resize(100, 100);
    activate(&other);
    activate(window);
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    // Without this, exceeding the limit would kill the process with SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);   // a write past the limit then fails with EFBIG
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    // Only the soft limit is changed; the hard limit stays as it was.
    saved_ = r.rlim_cur;
    r.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit r{};
    // Restores the soft limit saved by the constructor.
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = rlim_t(saved_);
    setrlimit(RLIMIT_FSIZE, &r);
}

void typeText(QWidget* field, const QString& text) {
    for (QChar c : text) {
        // Characters outside ASCII have no key to press, so they are sent as a key event carrying
        // the text.
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
