#pragma once
// The look shared by the windows of the shell: the title band, pictures drawn from the icons,
// and the style of the small dialogs.
#include <QString>
#include <QStringList>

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
