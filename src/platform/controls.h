#pragma once
// The input conventions every window shares: focus highlight, status hints, Enter chain,
// key filters, list combos, date edits, code fields, command icons and the string grid.
#include "core/gridrow.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <optional>

class QCalendarWidget;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;

// Reads and writes the text of any value control (edit, combo, memo, label, check box caption).
QString controlText(const QWidget* control);
void setControlText(QWidget* control, const QString& text);
// The typing limit of limitTyping, for any value control.
void setControlMaxLength(QWidget* control, int length);
// Limits what the operator types or pastes into an edit, combo or memo to `length` characters (a
// paste is cut to what fits), while a text the program writes into it (a loaded record, a computed
// total, a stored setting) stays whole.
void limitTyping(QWidget* field, int length);
// The limit set by limitTyping; -1 for a field without one.
int typingLimit(const QWidget* field);

// Text going into a record field: a character outside Windows-1252 is refused where it is typed or
// pasted, and the status text of the window (its panInfo) says why.
void acceptOnlyWin1252(QWidget* field);
// The status text of that refusal.
QString refusedCharacterText(QChar c);

// Runs fn for every event the widget receives; fn returns true to swallow the event.
void onEvent(QObject* target, std::function<bool(QEvent*)> fn);
// A key press of Enter, on the main keyboard or the keypad.
bool isEnterPress(const QEvent* e);

// Brings the page (a tab or a stacked page, or the panel that holds it) to the front.
void bringForward(QWidget* page);

// Runs fn when the operator leaves the field for another control of its window (Tab, Shift+Tab, the
// Enter chain, a click). A context menu, a drop-down, a message box or another application taking
// the focus is not leaving the field, and neither is its window being destroyed.
void onLeave(QWidget* field, std::function<void()> fn);

// The highlight is visible exactly while the field has the focus; afterExit runs when the field is
// left (onLeave), once the highlight is hidden: the normalising routines of amount, whole-number and
// list fields.
void attachHighlight(QWidget* field, QWidget* highlight, std::function<void()> afterExit = {});
// A yellow rectangle behind the field, 4 pixels larger on every side, as its focus highlight,
// hidden at start; afterExit as above.
QWidget* makeHighlight(QWidget* field, const QString& name, std::function<void()> afterExit = {});

// The mouse over the control writes its description into the status text, which keeps it until
// the mouse reaches another control with a hint or the window's background. An empty hint makes
// the control count as background (a grid, a chart, a decorative icon).
void setHint(QWidget* control, QLabel* panInfo, const QString& hint);

// Moving the mouse over the window's background, its panels, shapes, pictures, field captions or a
// grid's empty area empties the status text; over a control (an edit, a button, a value) the last
// hint stays. A window whose captions are controls keeps the last hint over them too.
// The moves are watched wherever they land, children without mouse tracking included.
enum class Captions { Background, Controls };
void clearHintOffControls(QWidget* window, QLabel* panInfo, Captions captions = Captions::Background);
// A field's caption ("Sesso:", "E-mail:"): without a hint of its own it is part of the panel it
// stands on.
void markCaption(QLabel* caption);
// A control with a text that still counts as background for the status text (a title band, the
// record number).
void countAsBackground(QWidget* control);

// Enter moves the focus from one control to the next.
void setEnterNext(QWidget* from, QWidget* to);
void setEnterChain(std::initializer_list<QWidget*> chain);

// Digit fields: digits, Backspace, Delete, Left, Right (and Enter, Tab) only.
void FiltroCifre(QWidget* field);
// Amount fields: as FiltroCifre plus the comma.
void FiltroImporto(QWidget* field);

// Code fields (tax codes, provinces, card numbers): trimmed and upper-cased while typed.
void makeCodeField(QLineEdit* field);
// E-mail fields: trimmed while typed.
void makeEmailField(QLineEdit* field);
// Amount fields: as FiltroImporto, and written as an amount (NormalizzaImporto) when left.
void makeAmountField(QLineEdit* field);

enum class ComboKeys {
    Free,        // typing allowed; the text is checked when the field is left
    ChooseOnly,  // only Enter: the text comes from the drop-down list
    Editing      // Enter, Left, Right; Backspace and Delete empty the combo
};
// A day, month, hour or minute combo: its items, its keys and the check on leaving.
void makeListCombo(QComboBox* combo, const QStringList& items, ComboKeys keys);

// No item of the combo is selected; its text stays as it is.
void deselectItem(QComboBox* combo);

// A province combo: the province codes as items, any text typed upper-cased and trimmed, no item
// selected when it takes the focus.
void makeProvinceCombo(QComboBox* combo);

// Values read only whole: a field holding one is never narrower than the widest text of its kind in
// its own font, padding and frame, however little room its window has. `BankLine` is a bank line as
// it is printed and copied: "IBAN " and the IBAN in groups of four.
enum class WholeValue { Date, TaxCode, VatNumber, Iban, BankLine };
void showWhole(QLineEdit* field, WholeValue kind);
// The kind a field was given by showWhole.
std::optional<WholeValue> wholeValue(const QLineEdit* field);

// A read-only date edit, shown whole: Backspace and Delete empty it, any other key opens the date picker.
void makeDateEdit(QLineEdit* field, std::function<void()> openPicker);

// Picture controls keep their picture whole and show it scaled into their frame, proportions kept;
// the picture read back is the whole one, as loaded.
void setPicture(QLabel* control, const QImage& picture);
QImage picture(const QLabel* control);

// A month calendar whose month and year read dark on a light band, between the program's own arrows.
void styleCalendar(QCalendarWidget* calendar);

// A clickable command icon with its caption, from an SVG of the resources.
// The program's icon at that resource path, made once and shared: a window opened again draws its
// icons from the pixmaps already rendered instead of reading and rendering the pictures anew.
QIcon programIcon(const QString& path);
QToolButton* makeCommand(QWidget* parent, const QString& name, const QString& icon, const QString& caption = {});


// A grid of texts: columns with titles and rows of cells, each row kept compactly (core/gridrow).
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The columns whose cells the operator may edit; an edit changes the grid only.
    void setEditableColumns(const QList<int>& columns) { editable_ = columns; }
    void setHeaders(const QStringList& headers);
    const QStringList& headers() const { return headers_; }
    void setRows(const std::vector<QStringList>& rows);
    void setRows(GridRows rows);
    // The rows go from the grid, which is left empty; their memory comes along for a refill.
    GridRows takeRows();
    void setRowCount(int rows);
    GridRowView row(int r) const { return rows_.row(r); }
    const GridRows& rows() const { return rows_; }
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    void sortByColumn(int col, Qt::SortOrder order);
    // Row r takes the row that stood at order[r]; order is a permutation of the rows.
    void reorderRows(std::span<const int> order);

private:
    QList<int> editable_;
    QStringList headers_;
    GridRows rows_;
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget* parent = nullptr);
    StringGridModel* grid() const { return model_; }
    void setHeaders(const QStringList& headers) { model_->setHeaders(headers); }
    void setColumnWidths(const QList<int>& widths);
    void setEditableColumns(const QList<int>& columns);
    int rowCount() const { return model_->rowCount(); }
    int colCount() const { return model_->columnCount(); }
    QString cell(int col, int row) const { return model_->cell(col, row); }

private:
    StringGridModel* model_;
};

// An amount or whole-number field rewritten in its normal form when left; a list combo whose text is
// not one of its items is emptied.
void NormalizzaImporto(QLineEdit* field, const QString& blankDefault = QStringLiteral("0,00"));
void NormalizzaIntero(QLineEdit* field, const QString& def);
void VoceValida(QComboBox* combo, const QStringList& items);
