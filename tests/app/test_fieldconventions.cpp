// The field conventions hold in every window that has the field: the leaving rule of the amounts
// and the status text over the background.
#include "testsupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <optional>
#include <QLabel>
#include <QLineEdit>
#include <QFrame>
#include <QPushButton>
#include "platform/controls.h"
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QWidget* windowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    ADD_FAILURE() << "no window " << name.toStdString();
    return nullptr;
}

// A point of the panel where only the panel, or a plain panel or frame inside it, is under the mouse.
std::optional<QPoint> bareSpot(QWidget* panel) {
    for (int y = 2; y < panel->height(); y += 4)
        for (int x = 2; x < panel->width(); x += 4) {
            const QWidget* under = panel->childAt(x, y);
            if (!under || under->metaObject() == &QWidget::staticMetaObject ||
                under->metaObject() == &QFrame::staticMetaObject)
                return QPoint(x, y);
        }
    return std::nullopt;
}

// The first visible control of the window whose hint is set.
QWidget* hinted(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->statusTip().isEmpty() && w->isVisible()) return w;
    return nullptr;
}

using FieldConventionsTest = ProgramTest;

struct Amount {
    const char* window;
    const char* field;
    const char* typed;     // then a message box or another program takes the focus
    const char* left;      // what the field shows once left with Tab
};

TEST_F(FieldConventionsTest, AnAmountIsWrittenWhenLeftNotWhenAnotherWindowTakesTheFocus) {
    startWindows();
    const Amount amounts[] = {
        {"frmAbbonamenti", "txtImporto", "12,", "12,50"},
        {"frmScadenzario", "txtCosto", "12,", "12,50"},
        {"frmCorsi", "txtQuota", "12,", "12,50"},
        {"frmIstruttori", "txtRata", "12,", "12,50"},
        {"frmServizi", "txtPrezzo", "12,", "12,50"},
        {"frmPreventivi", "txtPrezzo01", "12,", "12,50"},
        {"frmPreventivi", "txtAcconti", "12,", "12,50"},
        {"frmRicevute", "txtTassa", "12,", "12,50"},
    };
    for (const Amount& a : amounts) {
        SCOPED_TRACE(std::string(a.window) + "." + a.field);
        QWidget* window = windowNamed(QString::fromLatin1(a.window));
        ASSERT_TRUE(window);
        auto* field = child<QLineEdit>(window, a.field);
        activate(window);
        // A yearly window's card shows once the year is open; a card's page is brought forward.
        if (auto* apri = window->findChild<QPushButton*>(u"btnApri"_s); apri && apri->isVisible()) apri->click();
        bringForward(field);
        ASSERT_TRUE(field->isVisible());
        field->setFocus();
        field->clear();
        typeText(field, QString::fromLatin1(a.typed));
        visitAnotherWindow(window);
        EXPECT_EQ(field->text(), QString::fromLatin1(a.typed));
        field->selectAll();
        pasteFromContextMenu(field, u"12,5"_s);
        EXPECT_EQ(field->text(), u"12,5"_s);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(field->text(), QString::fromLatin1(a.left));
        window->hide();
    }
}

// A real mouse move from a command onto a panel, a title band or the record number empties the
// status text, whether the child under the mouse tracks the mouse or not.
TEST_F(FieldConventionsTest, TheStatusTextEmptiesOverTheBackground) {
    startWindows();
    const std::pair<const char*, const char*> backgrounds[] = {
        {"frmIscritti", "panAnagrafica"}, {"frmIscritti", "titAnagrafica"}, {"frmIscritti", "lblPosizione"},
        {"frmAbbonamenti", "panDati"},    {"frmServizi", "panTariffa"},     {"frmPreventivi", "panCliente"},
        {"frmRicevute", "panDitta"},
    };
    for (const auto& [name, background] : backgrounds) {
        SCOPED_TRACE(std::string(name) + " over " + background);
        QWidget* window = windowNamed(QString::fromLatin1(name));
        ASSERT_TRUE(window);
        activate(window);
        auto* panInfo = child<QLabel>(window, "panInfo");
        QWidget* command = hinted(window);
        ASSERT_TRUE(command);
        QTest::mouseMove(window, QPoint(2, 2));   // the pointer comes into the window
        QTest::mouseMove(command);
        ASSERT_EQ(panInfo->text(), command->statusTip());
        auto* over = child<QWidget>(window, background);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(over)) over = area->viewport();
        const std::optional<QPoint> at = bareSpot(over);
        ASSERT_TRUE(at);
        QTest::mouseMove(over, *at);
        EXPECT_EQ(panInfo->text(), QString());
        window->hide();
    }
}
}  // namespace
