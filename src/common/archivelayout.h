#pragma once
// The look of the archive windows: a command bar, section cards with a title band, fields with
// their captions above them on a grid of twelve equal columns, and the status text at the bottom.
#include <QString>
#include <initializer_list>
#include <utility>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace archivelayout {
QLineEdit* edit(const char* name);
// A province combo edit (makeProvinceCombo).
QComboBox* provinceCombo(const char* name);
// A small clickable icon beside a field.
QToolButton* icon(const char* name, const QString& svg);
// A command of the command bar, with its caption under the icon.
QToolButton* command(const char* name, const char* svg, const char* caption);
// The bold record number between the navigation commands.
QLabel* positionLabel();
// A field with its caption above it and, optionally, the icons or buttons that work on it.
QWidget* captioned(const QString& caption, QWidget* field, std::initializer_list<QWidget*> beside = {});
// Each field spans the columns given beside it, so that the fields of different rows line up.
using Cell = std::pair<QWidget*, int>;
QGridLayout* grid(std::initializer_list<std::initializer_list<Cell>> rows);
// A section: its title band above a card holding the body.
QWidget* sectionPanel(QWidget*& panel, QLabel*& title, const char* panelName, const char* titleName,
                      const QString& titleText, QLayout* body);
QFrame* separator();
// The command bar: the commands from the left, then a stretch, then the ones kept at the right end.
QFrame* commandBar(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);
QLabel* statusText(const QString& designText);
// The style sheet of an archive window whose class is `windowClass`.
QString archiveStyle(const char* windowClass);
}  // namespace archivelayout
