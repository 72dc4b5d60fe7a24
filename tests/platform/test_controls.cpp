#include "core/routines.h"
#include "platform/controls.h"
#include "platform/link.h"
#include "testsupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <tuple>

namespace {
struct Fields {
    QWidget window;
    QLineEdit* digits = new QLineEdit(&window);
    QLineEdit* amount = new QLineEdit(&window);
    QLineEdit* code = new QLineEdit(&window);
    QLineEdit* date = new QLineEdit(&window);
    QComboBox* day = new QComboBox(&window);
    QComboBox* dayFixed = new QComboBox(&window);
    QPushButton* ok = new QPushButton(&window);
    QLabel* panInfo = new QLabel("Pronto", &window);
    int pickerOpened = 0;
    Fields() {
        FiltroCifre(digits);
        makeAmountField(amount);
        makeCodeField(code);
        makeDateEdit(date, [this] { ++pickerOpened; });
        makeListCombo(day, ListaGiorni(), ComboKeys::Editing);
        makeListCombo(dayFixed, ListaGiorni(), ComboKeys::ChooseOnly);
        setEnterChain({digits, amount, ok});
        activate(&window);
    }
};
}  // namespace

TEST(KeyFilters, DigitFieldsKeepOnlyDigitsAndEditingKeys) {
    Fields f;
    f.digits->setFocus();
    QTest::keyClicks(f.digits, "1a 2,-3");
    EXPECT_EQ(f.digits->text(), "123");
    QTest::keyClick(f.digits, Qt::Key_Left);
    QTest::keyClick(f.digits, Qt::Key_Backspace);
    EXPECT_EQ(f.digits->text(), "13");
    QTest::keyClick(f.digits, Qt::Key_Home);   // refused: the cursor stays before the 3
    QTest::keyClick(f.digits, Qt::Key_Delete);
    EXPECT_EQ(f.digits->text(), "1");
    QTest::keyClick(f.digits, Qt::Key_Return);
    EXPECT_TRUE(f.amount->hasFocus());
    QTest::keyClicks(f.amount, "12,5a.");
    EXPECT_EQ(f.amount->text(), "12,5");
    QTest::keyClick(f.amount, Qt::Key_Enter);
    EXPECT_TRUE(f.ok->hasFocus());
    EXPECT_EQ(f.amount->text(), "12,50");   // an amount field left is written as an amount
}

// The limit stops typing only: a longer text written by the program stays whole and can be edited
// down, and typing over a selection still works.
TEST(KeyFilters, TypingLimitInEditsAndMemos) {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* memo = new QPlainTextEdit(&window);
    limitTyping(edit, 3);
    setControlMaxLength(memo, 3);
    activate(&window);
    for (QWidget* field : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo)}) {
        field->setFocus();
        QTest::keyClicks(field, "abcd");
        EXPECT_EQ(controlText(field), "abc");
        setControlText(field, "12345");
        EXPECT_EQ(controlText(field), "12345");
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_6);
        EXPECT_EQ(controlText(field), "1234");
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Z);
        EXPECT_EQ(controlText(field), "z");
        QGuiApplication::clipboard()->setText("12345");   // a paste is cut to what fits
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(controlText(field), "z12");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(controlText(field), "z12");
    }
    edit->clear();
    pasteFromContextMenu(edit, "IT60X0542811101");
    EXPECT_EQ(edit->text(), "IT6");
}

namespace {
// Qt's warnings while it lives.
class Warnings {
public:
    Warnings() { previous_ = qInstallMessageHandler(&Warnings::keep); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    static QStringList& seen() {
        static QStringList s;
        return s;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& m) { seen() << m; }
    QtMessageHandler previous_;
};
}  // namespace

// A memo refuses a whole pasted text holding a character no record can hold, as an edit does, and
// puts itself right within its own text: Qt never warns of a position out of range.
TEST(KeyFilters, AMemoRefusesAWholeTextHoldingACharacterItCannotStore) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    panInfo->setObjectName("panInfo");
    auto* memo = new QPlainTextEdit(&window);
    acceptOnlyWin1252(memo);
    setControlMaxLength(memo, 11);
    activate(&window);
    Warnings warnings;
    Warnings::seen().clear();
    memo->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Riga uno\nŁódź"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'Ł')));
    setControlText(memo, "abc\ndef");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "abc\ndef");   // the selection it would have replaced stays
    memo->clear();
    QGuiApplication::clipboard()->setText("uno\ndue\ntre\nquattro");
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "uno\ndue\ntre");
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "uno\ndue\ntre");
    EXPECT_EQ(Warnings::seen(), QStringList());
}

// The leaving rule (here the amount's) runs when the operator moves on within the window, and
// never when a context menu, another window or the window's destruction takes the focus.
TEST(LeavingRule, RunsOnlyWhenTheOperatorMovesToAnotherControl) {
    Fields f;
    f.window.resize(400, 300);
    f.code->setGeometry(200, 200, 100, 24);
    f.amount->setFocus();
    typeText(f.amount, "12");
    f.amount->selectAll();
    pasteFromContextMenu(f.amount, "34");
    EXPECT_EQ(f.amount->text(), "34");
    f.amount->selectAll();
    pasteFromContextMenu(f.amount, "15,00");
    EXPECT_EQ(f.amount->text(), "15,00");

    f.amount->clear();
    typeText(f.amount, "12,");
    visitAnotherWindow(&f.window);
    EXPECT_TRUE(f.amount->hasFocus());
    EXPECT_EQ(f.amount->text(), "12,");
    typeText(f.amount, "5");
    EXPECT_EQ(f.amount->text(), "12,5");

    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"Tab", [&f] { QTest::keyClick(f.amount, Qt::Key_Tab); }},
        {"Shift+Tab", [&f] { QTest::keyClick(f.amount, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter chain", [&f] { QTest::keyClick(f.amount, Qt::Key_Return); }},
        {"click", [&f] { QTest::mouseClick(f.code, Qt::LeftButton); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        f.amount->setFocus();
        f.amount->setText("7,5");
        way.leave();
        EXPECT_FALSE(f.amount->hasFocus());
        EXPECT_EQ(f.amount->text(), "7,50");
    }
}

TEST(LeavingRule, NotRunWhileTheWindowIsDestroyed) {
    int runs = 0;
    auto* window = new QWidget;
    auto* field = new QLineEdit(window);
    new QLineEdit(window);
    onLeave(field, [&runs] { ++runs; });
    activate(window);
    field->setFocus();
    delete window;
    EXPECT_EQ(runs, 0);
}

// A character no record can hold is refused where it is typed or pasted, and the status text
// says which one; everything the code page holds passes, accents and the euro sign included.
TEST(KeyFilters, CharactersOutsideTheRecordsCodePageAreRefusedWhenTypedOrPasted) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    panInfo->setObjectName("panInfo");
    auto* edit = new QLineEdit(&window);
    auto* memo = new QPlainTextEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    for (QWidget* f : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo), static_cast<QWidget*>(combo)})
        acceptOnlyWin1252(f);
    activate(&window);
    for (QWidget* field : {static_cast<QWidget*>(edit), static_cast<QWidget*>(memo), static_cast<QWidget*>(combo)}) {
        SCOPED_TRACE(field->metaObject()->className());
        field->setFocus();
        panInfo->clear();
        typeText(field, QStringLiteral("Łukasz Żółć"));
        EXPECT_EQ(controlText(field), QStringLiteral("ukasz ó"));
        EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'ć')));
        panInfo->clear();
        typeText(field, QStringLiteral(" è€œ"));
        EXPECT_EQ(controlText(field), QStringLiteral("ukasz ó è€œ"));
        EXPECT_EQ(panInfo->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral(" фото"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(controlText(field), QStringLiteral("ukasz ó è€œ"));
        EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'ф')));
        QGuiApplication::clipboard()->setText(QStringLiteral("!"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(controlText(field), QStringLiteral("ukasz ó è€œ!"));
    }
}

TEST(KeyFilters, CodeFieldsAreUpperCasedAndTrimmedWhileTyped) {
    Fields f;
    f.code->setFocus();
    QTest::keyClicks(f.code, " rssmra80");
    QTest::sendKeyEvent(QTest::Click, f.code, Qt::Key_unknown, QString::fromUtf8("à"), Qt::NoModifier);
    QTest::keyClick(f.code, Qt::Key_Space);
    EXPECT_EQ(f.code->text(), QString::fromUtf8("RSSMRA80à"));
}

TEST(KeyFilters, DateEditsOpenThePickerOrEmpty) {
    Fields f;
    f.date->setText("01/02/2024");
    f.date->setFocus();
    QTest::keyClick(f.date, Qt::Key_Shift);
    QTest::keyClick(f.date, Qt::Key_Up);
    QTest::keyClick(f.date, 'a');
    EXPECT_EQ(f.pickerOpened, 3);
    EXPECT_EQ(f.date->text(), "01/02/2024");
    QTest::keyClick(f.date, Qt::Key_Backspace);
    EXPECT_EQ(f.date->text(), "");
    EXPECT_EQ(f.pickerOpened, 3);
}

TEST(KeyFilters, ListCombos) {
    Fields f;
    f.day->setFocus();
    QTest::keyClicks(f.day, "1");   // typing is refused
    EXPECT_EQ(f.day->currentText(), "");
    f.day->setEditText("07");
    QTest::keyClick(f.day, Qt::Key_Backspace);   // empties the combo
    EXPECT_EQ(f.day->currentText(), "");
    f.dayFixed->setEditText("07");
    f.dayFixed->setFocus();
    QTest::keyClick(f.dayFixed, Qt::Key_Backspace);   // cannot be emptied with the keyboard
    EXPECT_EQ(f.dayFixed->currentText(), "07");
    f.dayFixed->setEditText("7");
    f.digits->setFocus();   // leaving checks the text against the items
    EXPECT_EQ(f.dayFixed->currentText(), "");
}

// The highlight is a yellow rectangle behind the field, showing 4 pixels around it exactly while
// the field has the focus.
TEST(FocusAndHints, HighlightFollowsTheFocusAndHintsFollowTheMouse) {
    Fields f;
    f.window.resize(400, 300);
    f.digits->setGeometry(40, 40, 120, 24);
    f.ok->setGeometry(200, 40, 80, 30);
    QWidget* eff = makeHighlight(f.digits, "effDigits");
    QLineEdit other(&f.window);
    other.setGeometry(40, 120, 120, 24);
    other.show();
    const QPoint frameCorner = f.digits->geometry().topLeft() - QPoint(3, 3);
    const auto colourAt = [&f](QPoint p) { return f.window.grab().toImage().pixelColor(p); };
    other.setFocus();
    EXPECT_FALSE(eff->isVisible());
    EXPECT_NE(colourAt(frameCorner), QColor(Qt::yellow));
    f.digits->setFocus();
    EXPECT_TRUE(eff->isVisible());
    EXPECT_EQ(eff->geometry(), f.digits->geometry().adjusted(-4, -4, 4, 4));
    EXPECT_EQ(colourAt(frameCorner), QColor(Qt::yellow));
    EXPECT_NE(colourAt(f.digits->geometry().center()), QColor(Qt::yellow));   // behind the field, not over it
    other.setFocus();
    EXPECT_FALSE(eff->isVisible());

    setHint(f.ok, f.panInfo, "Salva la scheda.");
    EXPECT_EQ(f.panInfo->text(), "Pronto");
    QTest::mouseMove(f.ok);
    EXPECT_EQ(f.panInfo->text(), "Salva la scheda.");
    QTest::mouseMove(&other);
    EXPECT_EQ(f.panInfo->text(), "Salva la scheda.");   // leaving a command for a field keeps its hint
}

// Over a control without a hint (an edit, a memo, a value) the last hint stays; the window's
// background, a panel, a shape, a picture, a title, a field's caption or a grid's empty area empties
// it, unless the window keeps the hint over its captions. The mouse moves as the operator moves it:
// over children that do not track it.
TEST(FocusAndHints, OnlyTheBackgroundEmptiesTheStatusText) {
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QFrame(&window);
    panel->setGeometry(0, 0, 400, 200);
    auto* edit = new QLineEdit(panel);
    edit->setGeometry(10, 10, 100, 24);
    auto* memo = new QPlainTextEdit(panel);
    memo->setGeometry(10, 40, 100, 60);
    auto* caption = new QLabel("Cognome e nome:", panel);
    caption->setGeometry(10, 110, 120, 20);
    markCaption(caption);
    auto* value = new QLabel("2024", panel);
    value->setGeometry(140, 110, 50, 20);
    auto* title = new QLabel("DATI PERSONALI", panel);
    title->setGeometry(10, 140, 120, 20);
    countAsBackground(title);
    auto* photo = new QLabel(panel);
    photo->setGeometry(200, 10, 80, 80);
    auto* grid = new StringGrid(panel);
    grid->setGeometry(200, 100, 190, 90);
    grid->setHeaders({"Nome"});
    grid->grid()->setRows({{"Rossi"}});
    auto* command = new QPushButton("Salva", &window);
    command->setGeometry(10, 250, 80, 30);
    auto* panInfo = new QLabel(&window);
    panInfo->setGeometry(200, 250, 190, 30);
    setHint(command, panInfo, "Salva la scheda.");
    clearHintOffControls(&window, panInfo);
    activate(&window);

    const QRect firstRow = grid->visualRect(grid->model()->index(0, 0));
    const std::vector<std::tuple<const char*, QWidget*, QPoint, bool>> overs = {
        {"edit", edit, {2, 2}, true},
        {"memo", memo->viewport(), {2, 2}, true},
        {"value", value, {2, 2}, true},
        {"grid row", grid->viewport(), firstRow.center(), true},
        {"caption", caption, {2, 2}, false},
        {"picture", photo, {2, 2}, false},
        {"title", title, {2, 2}, false},
        {"grid's empty area", grid->viewport(), {firstRow.center().x(), firstRow.bottom() + 20}, false},
        {"panel", panel, {300, 195}, false},
        {"window", &window, {300, 220}, false},
    };
    const auto over = [&](QWidget* w, QPoint at) {
        QTest::mouseMove(command);
        EXPECT_EQ(panInfo->text(), "Salva la scheda.");
        QTest::mouseMove(w, at);
        return panInfo->text();
    };
    for (const auto& [name, w, at, keeps] : overs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(over(w, at), keeps ? "Salva la scheda." : "");
    }

    clearHintOffControls(&window, panInfo, Captions::Controls);
    EXPECT_EQ(over(caption, {2, 2}), "Salva la scheda.");
    EXPECT_EQ(over(panel, {300, 195}), "");
}

TEST(StringGridTest, CellsRowsAndSorting) {
    StringGrid g;
    g.setHeaders({"Nome", "Città"});
    g.grid()->setRows({{"b", "2"}, {"a", "1"}, {"c"}});
    EXPECT_EQ(g.grid()->row(0).size(), 2);
    EXPECT_EQ(g.grid()->row(2).size(), 1);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(1, 2), "");
    g.grid()->sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(g.cell(0, 0), "a");
    EXPECT_EQ(g.cell(1, 0), "1");
    g.grid()->setCell(1, 2, "3");
    EXPECT_EQ(g.cell(1, 2), "3");
    EXPECT_EQ(g.cell(0, 2), "c");
    g.grid()->setCell(3, 0, "Forlì");   // past the row's last cell
    EXPECT_EQ(g.grid()->row(0).cells(), (QStringList{"a", "1", "", "Forlì"}));
    EXPECT_EQ(g.grid()->row(1).cells(), (QStringList{"b", "2"}));
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Città"));
}

// Only the editable columns take what the operator types; the grid keeps the edit.
TEST(StringGridTest, TypingChangesOnlyTheEditableColumns) {
    StringGrid g;
    g.setHeaders({"N.", "Nome", "Importo"});
    g.setEditableColumns({2});
    g.grid()->setRows({{"1", "Rossi", "10,00"}});
    activate(&g);
    // The first key opens the cell's editor, when the cell has one; the rest go to the editor.
    const auto type = [&g](int col) {
        g.setCurrentIndex(g.model()->index(0, col));
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_9);
        QWidget* editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_9);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();   // the editor hands its text over once back in the event loop
    };
    type(1);
    type(2);
    EXPECT_EQ(g.cell(1, 0), "Rossi");
    EXPECT_EQ(g.cell(2, 0), "99");
    EXPECT_FALSE(g.model()->setData(g.model()->index(0, 1), "x", Qt::EditRole));
    EXPECT_EQ(g.cell(1, 0), "Rossi");
}

// A cell's editor refuses what a record cannot hold, like every field, and says why: typed, or
// pasted through its context menu, whose closing over the grid (background) leaves the text. The
// open editor is an edit: the mouse over it keeps the text too, over the rest of the grid it empties.
TEST(StringGridTest, ACellRefusesCharactersOutsideTheRecordsCodePage) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    panInfo->setObjectName("panInfo");
    auto* g = new StringGrid(&window);
    g->setGeometry(0, 30, 300, 200);
    g->setHeaders({"N.", "Nome"});
    g->setEditableColumns({1});
    g->grid()->setRows({{"1", ""}});
    setHint(g, panInfo, QString());   // as a grid window's grid, background for the status text
    clearHintOffControls(&window, panInfo);
    activate(&window);
    g->setCurrentIndex(g->model()->index(0, 1));
    g->setFocus();
    QTest::keyClick(g, Qt::Key_R);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, g);
    typeText(editor, QStringLiteral("oŁssi"));
    EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'Ł')));
    QTest::mouseMove(editor, QPoint(4, 4));
    panInfo->clear();
    pasteFromContextMenu(editor, QStringLiteral(" Żółć"));
    QApplication::processEvents();
    EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'Ż')));
    ASSERT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(controlText(editor), "rossi");
    QTest::mouseMove(editor, QPoint(8, 6));
    EXPECT_EQ(panInfo->text(), refusedCharacterText(QChar(u'Ż')));
    QTest::mouseMove(g->viewport(), QPoint(20, g->viewport()->height() - 10));
    EXPECT_EQ(panInfo->text(), QString());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->cell(1, 0), "rossi");
}

// A press that ends outside the link only changes its colour; the action waits for a real click.
TEST(LinkTest, OnlyAReleaseOverTheLinkOrItsIconRunsTheAction) {
    QWidget window;
    auto* link = new QLabel("Visualizza guida in formato PDF", &window);
    auto* icon = new QLabel(&window);
    link->setGeometry(40, 0, 200, 20);
    icon->setGeometry(0, 0, 30, 30);
    int opened = 0;
    makeLink(link, icon, [&] { ++opened; });
    QTest::mousePress(link, Qt::LeftButton);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), linkPressedColour());
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), linkVisitedColour());
    EXPECT_EQ(opened, 0);
    QTest::mouseClick(icon, Qt::LeftButton);
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(opened, 1);
}

// Photo and logo pickers open in an existing folder of the operator's at first, then where the
// last picture came from; a cancelled dialog changes nothing.
using PicturePickerTest = ProgramTest;

TEST_F(PicturePickerTest, StartsWhereTheLastPictureCameFrom) {
    ASSERT_TRUE(QDir(ui::pictureFolder()).exists());
    EXPECT_TRUE(ui::pictureFolder().startsWith(QDir::homePath()));
    const QString chosen = path("foto/rossi.jpg");
    script.chooseFile = [chosen](const QString&) { return chosen; };
    ui::installScript(script);
    EXPECT_EQ(ui::openPictureName(nullptr, "Selezionare un file di immagine in formato Jpeg o Bitmap."), chosen);
    EXPECT_EQ(ui::pictureFolder(), QFileInfo(chosen).absolutePath());
    script.chooseFile = nullptr;
    ui::installScript(script);
    EXPECT_EQ(ui::openPictureName(nullptr, "Selezionare il logo della Ditta in formato Jpeg o Bitmap."), "");
    EXPECT_EQ(ui::pictureFolder(), QFileInfo(chosen).absolutePath());
}
