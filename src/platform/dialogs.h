#pragma once
// Message boxes, input queries, file dialogs and modal windows all pass through here,
// so that a test can answer them instead of a person.
#include "core/clock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace ui {
enum class Box { Warning, Information, Error, Confirmation, Plain };
struct Shown { Box kind; QString text; };
// While a script is installed nothing waits for a person: no box, modal window, file dialog or input query.
struct Script {
    std::function<bool(const Shown&)> answer;                          // questions: true = Yes; default Yes
    std::function<void(QDialog&)> onModal;                             // acts on a modal window instead of exec(); default: none
    std::function<QString(const QString& title)> chooseFile;           // open/save file dialogs; default "" (cancelled)
    std::function<std::optional<QString>(const QString& prompt)> input; // input queries; default cancelled
};
void installScript(Script);   // also clears the logs below
void removeScript();
bool scripted();
const std::vector<Shown>& shownBoxes();   // every box since installScript, in order
const QStringList& printouts();           // a PDF path for every print or preview made while scripted

// A notice: warning, information or error, with OK and Cancel; the answer does not matter.
void notice(Box kind, const QString& text);
void warning(const QString& text);
void information(const QString& text);
void error(const QString& text);
// A question with Yes and No: true unless the answer is No.
bool question(const QString& text);
// A plain message with OK only.
void message(const QString& text);
// A box of any kind: a notice, a question (answer ignored) or a plain message.
void show(Box kind, const QString& text);

// Runs a modal window: through the script when one is installed, otherwise exec().
int showModal(QDialog& dialog);

std::optional<QString> inputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                  const QString& value = {});
QString openFileName(QWidget* parent, const QString& title, const QString& filter = {},
                     const QString& folder = {});
QString saveFileName(QWidget* parent, const QString& title, const QString& filter = {},
                     const QString& folder = {});
// A JPEG or bitmap picture (photos, logos): the dialog opens where the last picture came from,
// at first in the operator's pictures folder (or home).
QString openPictureName(QWidget* parent, const QString& title);
QString pictureFolder();

// Where a print or preview goes while a script is installed: a fresh PDF path, logged in printouts().
QString nextPrintoutPath();
}  // namespace ui

// Ends the program (the main menu's close and exit, the login window's "Esci").
void terminateApplication();
bool applicationTerminated();
