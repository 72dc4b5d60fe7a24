#pragma once
// What every window test needs: a temporary program folder, the windows created in it, a script
// that answers every box, and readers of the bytes written.
#include "platform/dialogs.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>

class QDialog;
class QListView;
class QWidget;

// Thrown by ProgramTest::startWindows when the windows did not come: GoogleTest reports it as the
// test's one failure and runs nothing more of the test, in SetUp, in a helper or in the test body.
struct WindowsNotBuilt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A fresh program folder with a script installed; the windows are created only when asked.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // createWindows() in the temporary folder, returning once every window is built; throws
    // WindowsNotBuilt when they are not built within windowsWait.
    void startWindows();
    // Waits, handling events, until windowsPending() is false or windowsWait has run out.
    bool waitForWindows() const;
    // Time for the login window's first paint and the other windows' build on a slow two-core machine
    // running the suite with ctest -j.
    std::chrono::milliseconds windowsWait = std::chrono::seconds(60);
    QString path(const QString& name) const;
    QByteArray bytes(const QString& name) const;
    void writeBytes(const QString& name, const QByteArray& data) const;
    // The texts of the boxes shown so far, in order.
    QStringList boxTexts() const;

    QTemporaryDir folder;
    ui::Script script;
    bool windowsStarted = false;
};

// The child of `parent` with this objectName, failing the test when there is none.
template <class T>
T* child(QWidget* parent, const char* name);

// While it lives, files of this process cannot grow beyond the given size: a real write failure,
// which permissions cannot give when the tests run as root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long saved_;
};

// A record built by hand from its layout: each field is a length byte followed by its capacity in
// bytes; everything not given stays zero.
struct FieldBytes {
    int offset;
    int capacity;
    QByteArray text;   // Windows-1252
};
QByteArray handBuiltRecord(int size, std::initializer_list<FieldBytes> fields);

// Runs `act` on every modal window of the given name, whatever opens it (the script is installed again).
void onModalWindow(ui::Script& script, const QString& name, std::function<void(QDialog&)> act);
// Selects the line and double-clicks it, as the operator does.
void doubleClickRow(QListView* list, int row);

QByteArray win1252(const QString& text);
// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// Types the text key by key into the widget, accented letters included.
void typeText(QWidget* field, const QString& text);
// Shows the window and makes it the active one, so that focus and key events reach it.
void activate(QWidget* window);
// Right-clicks the field, as the operator does, and picks "Paste" from its context menu.
void pasteFromContextMenu(QWidget* field, const QString& text);
// Another window takes the focus and gives it back, as a message box or another program does.
void visitAnotherWindow(QWidget* window);

#include "testsupport_impl.h"
