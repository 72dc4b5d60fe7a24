/*
 * Every message box, question, modal window, input query and file dialog passes through one shared
 * State. When a Script is installed, each call is logged in that State and answered by the
 * script's callbacks, or by their defaults, so no window waits for a person. Otherwise the
 * matching Qt dialog runs. installScript resets the logs and the termination flag, while
 * removeScript drops only the script, so the logs stay readable afterwards. terminateApplication
 * sets a flag that applicationTerminated reports, and it quits the event loop only when no script
 * is installed.
 */
#include "platform/dialogs.h"

#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/sound.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ui {
namespace {
// One instance, the function-local static in state(), created on the first call and shared by
// every function here.
struct State {
    std::optional<Script> script;
    std::vector<Shown> shown;
    QStringList printouts;
    // installScript resets neither the folder nor printCount, so printout numbering carries on
    // across scripts.
    std::unique_ptr<QTemporaryDir> printFolder;
    int printCount = 0;
    bool terminated = false;
};
State& state() {
    static State s;
    return s;
}

QString title(Box kind) {
    switch (kind) {
    case Box::Warning: return QStringLiteral("Avviso");
    case Box::Information: return QStringLiteral("Informazione");
    case Box::Error: return QStringLiteral("Errore");
    case Box::Confirmation: return QStringLiteral("Conferma");
    case Box::Plain: break;
    }
    return QStringLiteral("Gestione Quorvale Pro 3.0");
}

// The program's own pictures, not the toolkit's; a plain message has none.
QString iconFile(Box kind) {
    switch (kind) {
    case Box::Warning: return QStringLiteral(":/icons/avviso.svg");
    case Box::Information: return QStringLiteral(":/icons/info.svg");
    case Box::Error: return QStringLiteral(":/icons/errore.svg");
    case Box::Confirmation: return QStringLiteral(":/icons/domanda.svg");
    case Box::Plain: break;
    }
    return {};
}

QWidget* activeParent() { return QApplication::activeWindow(); }

// The box is built with NoIcon so that the program's own picture replaces the toolkit's. That
// picture is drawn at 48 by 48 at the box's device pixel ratio. The Yes and Cancel captions are
// relabelled, and the result is the standard button that exec returns.
int runBox(Box kind, const QString& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title(kind), text, buttons, activeParent());
    box.setObjectName(QStringLiteral("msgBox"));
    box.setStyleSheet(buttonStyle());
    const QString file = iconFile(kind);
    if (!file.isEmpty()) box.setIconPixmap(programIcon(file).pixmap(QSize(48, 48), box.devicePixelRatioF()));
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Sì"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Annulla"));
    // Clears the icons the style may put on standard buttons, so only the captions show.
    for (QAbstractButton* b : box.buttons()) b->setIcon(QIcon());
    return box.exec();
}
}  // namespace

void installScript(Script s) {
    auto& st = state();
    st.script = std::move(s);
    st.shown.clear();
    st.printouts.clear();
    st.terminated = false;
    shell::clearLog();
    sound::clearLog();
}

void removeScript() { state().script.reset(); }
bool scripted() { return state().script.has_value(); }
const std::vector<Shown>& shownBoxes() { return state().shown; }
const QStringList& printouts() { return state().printouts; }

void notice(Box kind, const QString& text) {
    auto& st = state();
    if (st.script) {
        st.shown.push_back({kind, text});
        return;
    }
    // Cancel is offered but the result is discarded, so it behaves the same as OK.
    runBox(kind, text, QMessageBox::Ok | QMessageBox::Cancel);
}
void warning(const QString& text) { notice(Box::Warning, text); }
void information(const QString& text) { notice(Box::Information, text); }
void error(const QString& text) { notice(Box::Error, text); }

bool question(const QString& text) {
    auto& st = state();
    if (st.script) {
        Shown s{Box::Confirmation, text};
        st.shown.push_back(s);
        // Each question is logged before it is answered. A script without an answer callback gets
        // Yes.
        return st.script->answer ? st.script->answer(s) : true;
    }
    // Any result other than No counts as a yes.
    return runBox(Box::Confirmation, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::No;
}

void message(const QString& text) {
    auto& st = state();
    if (st.script) {
        st.shown.push_back({Box::Plain, text});
        return;
    }
    runBox(Box::Plain, text, QMessageBox::Ok);
}

// For a confirmation the answer is dropped.
void show(Box kind, const QString& text) {
    if (kind == Box::Plain)
        message(text);
    else if (kind == Box::Confirmation)
        question(text);
    else
        notice(kind, text);
}

int showModal(QDialog& dialog) {
    auto& st = state();
    if (st.script) {
        // The window is really shown (offscreen in tests), so its show handler runs as for a person.
        dialog.setResult(QDialog::Rejected);
        dialog.setModal(true);
        dialog.show();
        if (st.script->onModal) st.script->onModal(dialog);
        // onModal may already have closed the window. Otherwise it is hidden here, so it does not
        // stay on screen after the call.
        if (dialog.isVisible()) dialog.hide();
        return dialog.result();
    }
    return dialog.exec();
}

std::optional<QString> inputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                  const QString& value) {
    auto& st = state();
    // The script sees only the prompt. The title and the initial value are ignored, and with no
    // callback the query counts as cancelled.
    if (st.script) return st.script->input ? st.script->input(prompt) : std::nullopt;
    bool ok = false;
    QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
    // Returning nullopt keeps a cancel distinct from accepted empty text.
    if (!ok) return std::nullopt;
    return text;
}

QString openFileName(QWidget* parent, const QString& title, const QString& filter, const QString& folder) {
    auto& st = state();
    // The script gets only the title, and the filter and folder are ignored. An empty string means
    // cancelled.
    if (st.script) return st.script->chooseFile ? st.script->chooseFile(title) : QString();
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& folder) {
    auto& st = state();
    if (st.script) return st.script->chooseFile ? st.script->chooseFile(title) : QString();
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

namespace {
// Empty until a picture has been chosen, and kept for the rest of the process.
QString& lastPictureFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString pictureFolder() {
    if (!lastPictureFolder().isEmpty()) return lastPictureFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the pictures location is empty or does not exist.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString openPictureName(QWidget* parent, const QString& title) {
    const QString path = openFileName(parent, title, QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"),
                                      pictureFolder());
    // A cancel leaves the remembered folder unchanged. Choosing /a/b/c.jpg makes /a/b the next
    // starting folder, and this holds for paths returned by a script too.
    if (!path.isEmpty()) lastPictureFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString nextPrintoutPath() {
    auto& st = state();
    if (!st.printFolder) st.printFolder = std::make_unique<QTemporaryDir>();
    // The count is incremented first, so the first path is stampa-1.pdf, then stampa-2.pdf.
    QString path = st.printFolder->filePath(QStringLiteral("stampa-%1.pdf").arg(++st.printCount));
    st.printouts << path;
    return path;
}

bool& terminatedFlag() { return state().terminated; }
}  // namespace ui

void terminateApplication() {
    ui::terminatedFlag() = true;
    // While scripted, the event loop keeps running so the test can go on; the flag still records
    // the request.
    if (!ui::scripted()) QApplication::quit();
}

bool applicationTerminated() { return ui::terminatedFlag(); }
