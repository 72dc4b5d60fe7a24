#pragma once
// The frame every dialog shares: a white band at the top with the program's logo, the title and, when
// the dialog works on a document, the document's name under it; the body; and one row of buttons at
// the foot, the button that closes the dialog at its right end.
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

struct DialogFrame {
    QWidget* band;
    QLabel* title;
    QLabel* subtitle;   // hidden while empty
    QVBoxLayout* body;
    QWidget* buttons;   // "rigaPulsanti": filled by setDialogButtons
};

// Lays the frame over the whole window. With no `title` the band shows the window's title without
// its leading blanks, and follows it when a caller changes the title before showing the dialog.
DialogFrame dialogFrame(QWidget* window, const QString& subtitle = {}, const QString& title = {});
// The row of buttons: the commands in their order, then the button that closes the dialog at the
// right end; `left`, when given, alone at the left end.
void setDialogButtons(const DialogFrame& frame, std::initializer_list<QWidget*> commands, QWidget* close,
                      QWidget* left = nullptr);

// The band alone, for a window that lays out its own body.
QWidget* dialogBand(QWidget* parent, const QString& title, const QString& subtitle);
// The band over the whole width and the body under it; returns the body's layout.
QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& subtitle);

// The style sheet of the dialogs: background, captions, edits, check boxes, combo boxes and buttons.
QString dialogStyle();
