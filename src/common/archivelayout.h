#pragma once
// The look and arrangement every archive window shares: the command bar over the window, the accent
// line, cards of captioned fields laid on a grid of twelve columns, section panels with their title
// band, and the status text at the foot. A window names its own controls and rows; the kit builds
// them the same way everywhere.
#include <QString>
#include <initializer_list>
#include <utility>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
enum class WholeValue;

// The thin coloured line of the program under a title band or a command bar.
QWidget* accentLine(QWidget* parent);

// The status hints of the commands that archive windows share ("Salva la scheda corrente in
// archivio." and the like), found by each command's name and set on the commands given.
void setArchiveCommandHints(QLabel* panInfo, std::initializer_list<QWidget*> commands);

namespace archivelayout {

QLineEdit* edit(const char* name);
// An edit holding a value read only whole (a date, a tax code, a VAT number, an IBAN): never
// narrower than that value.
QLineEdit* edit(const char* name, WholeValue whole);
QComboBox* combo(const char* name);
QComboBox* provinceCombo(const char* name);
// A small icon beside a field (a check, a picker, a calendar).
QToolButton* fieldIcon(const char* name, const QString& svg);
// A push button of a panel, with the pointing-hand cursor.
QPushButton* button(const char* name, const QString& caption);
// A command of the bar: its SVG icon with the caption under it.
QToolButton* command(const char* name, const char* svg, const char* caption);
// The record number between the navigation commands.
QLabel* positionLabel();
// A value the card shows and the operator does not type (the archive's year).
QLabel* valueLabel(const char* name, const QString& text);
// A thin vertical line between groups of commands.
QFrame* separator();

// A field with its caption above it and, optionally, the icons or buttons that work on it: beside
// the field, or after the caption where the row has no room beside a field shown whole. The fields
// of one grid row stand on one line when their captions are all of one kind.
enum class IconsAt { Field, Caption };
QWidget* captioned(const QString& caption, QWidget* field, std::initializer_list<QWidget*> beside = {},
                   IconsAt at = IconsAt::Field);

// The fields of a card on a grid of twelve equal columns; each field spans the columns given beside
// it, so that the fields of different rows line up.
using Cell = std::pair<QWidget*, int>;
QGridLayout* grid(std::initializer_list<std::initializer_list<Cell>> rows);

// A section panel: its title band above a card holding the body.
QWidget* sectionPanel(QWidget*& panel, QLabel*& title, const char* panelName, const char* titleName,
                      const QString& titleText, QLayout* body);
// A card without a title band.
QFrame* card(QLayout* body);

// The command bar: the commands from the left, then `right` at the right end.
QFrame* commandBar(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);
// The status text at the foot of the window, with its first text.
QLabel* statusPanel(const QString& text);
// Lays the bar, the accent line, the body and the status text over the whole window.
void frame(QWidget* window, QFrame* bar, QLayout* body, QLabel* panInfo);

// The style sheet of an archive window whose class is `windowClass`.
QString style(const char* windowClass);

}  // namespace archivelayout
