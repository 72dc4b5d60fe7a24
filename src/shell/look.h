#pragma once
// The look shared by the windows of the shell: the title band, pictures drawn from the icons,
// and the style of the small dialogs.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "common/archivelayout.h"   // accentLine

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A picture of the icon resources at the given size; a missing icon leaves it empty.
QLabel* picture(QWidget* parent, const QString& name, const QString& icon, int size);
// The band at the top of a dialog: the logo, a title, a line under it and the accent line.
QWidget* dialogBand(QWidget* parent, const QString& title, const QString& subtitle);
// The band of a dialog over its whole width, and under it the body; returns the body's layout.
QVBoxLayout* bandedBody(QWidget* window, const QString& title, const QString& subtitle);
// The hidden "Elaborazione in corso. Attendere..." of a print or preview dialog. Its room is kept
// while it is hidden, so that showing it on a press moves nothing under the pointer.
QLabel* waitLabel(QWidget* parent);
// The hidden "Elaborazione in corso. Attendere..." of a print or preview dialog. Its room is kept
// while it is hidden, so that showing it on a press moves nothing under the pointer.
QLabel* waitLabel(QWidget* parent);
// The command bar of the archive, card and export windows: a white band of command icons (a
// nullptr between them draws a separator), `right` at its right end, and the accent line under it.
QWidget* commandBar(QWidget* window, std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);
// Makes a label the status text at the foot of such a window.
void statusText(QLabel* panInfo);
// The look those windows share: background, command bar, icons, status text and edits.
QString archiveStyle();
// The style sheet of the small dialogs of the shell (buttons, edits, the band).
QString dialogStyle();

// The body of the information and credits windows: the logo, a heading, lines of text, a link
// with its icon and the close button.
struct AboutParts {
    QLabel* link;
    QLabel* icon;
    QPushButton* close;
};
AboutParts aboutBox(QWidget* window, const QString& heading, const QStringList& lines, const QString& linkText,
                    const QString& iconName, const QString& icon);
