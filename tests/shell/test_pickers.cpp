/*
 * Tests the date picker, how legible the calendar's month bar is, and the photo zoom dialog. Each
 * dialog test puts an onModal callback in `script` and installs it with ui::installScript. The
 * callback drives the dialog while ShowModal blocks and records what it saw, and the test checks
 * those records once ShowModal returns. The picker tests register line edits under text keys with
 * TfrmCalendario::addTarget. Pressing Importa writes the chosen date only into the edit whose key
 * exactly equals the text in lblMemory.
 */
#include "platform/controls.h"
#include "shell/frmcalendario.h"
#include "shell/frmzoom.h"
#include "deadlines/frmscadenzario.h"
#include "testsupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {
// A stand-in for a resident window with two date fields that the picker serves.
struct DateWindow {
    // Declared before the two edits so it is built first; the edits take it as their Qt parent, so
    // destroying a DateWindow deletes the window and both edits together.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* txtData = new QLineEdit(window.get());
    QLineEdit* txtDataFine = new QLineEdit(window.get());
    DateWindow() {
        txtData->setText("01/01/2020");
        txtDataFine->setText("02/02/2020");
        // Keys are compared exactly: the unknown-key test shows that a change of case or a
        // trailing space already misses.
        TfrmCalendario::addTarget("prova_data", txtData);
        TfrmCalendario::addTarget("prova_datafine", txtDataFine);
    }
};

// What the modal callback saw: the date the calendar showed on opening, and whether Importa left
// the dialog open, which is the sign of an unknown key.
struct PickerRun {
    QDate shownOn;
    bool openAfterImporta = false;
};
}  // namespace

class DatePickerTest : public ProgramTest {
protected:
    // Opens the picker with a key, chooses a date and presses "Importa"; "Annulla" closes it if it
    // is still open.
    PickerRun pick(const QString& key, const QDate& chosen) {
        PickerRun run;
        // Captures run and chosen by reference; that works because the callback runs inside
        // ShowModal, before pick returns run.
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmCalendario&>(d);
            run.shownOn = dlg.calAppuntamenti->selectedDate();
            dlg.calAppuntamenti->setSelectedDate(chosen);
            dlg.btnImportaData->click();
            // Read before Annulla is pressed, so an unknown key, which keeps the picker open, can
            // be told from a known one.
            run.openAfterImporta = dlg.isVisible();
            if (dlg.isVisible()) dlg.btnAnnulla->click();
            EXPECT_FALSE(dlg.isVisible());
        };
        ui::installScript(script);
        TfrmCalendario dlg;
        EXPECT_EQ(dlg.objectName(), "frmCalendario");
        // The key has to be in lblMemory before ShowModal, because Importa reads it to pick the
        // target edit.
        dlg.lblMemory->setText(key);
        dlg.ShowModal();
        return run;
    }
};

TEST_F(DatePickerTest, AKnownKeyWritesTheChosenDateIntoItsFieldOnly) {
    DateWindow w;
    PickerRun run = pick("prova_datafine", QDate(2025, 3, 5));
    EXPECT_EQ(run.shownOn, QDate(2024, 3, 15));   // today, whatever the field holds
    EXPECT_FALSE(run.openAfterImporta);
    // Dates are written as dd/MM/yyyy: 5 March 2025 becomes "05/03/2025", and the other field
    // keeps its text.
    EXPECT_EQ(w.txtDataFine->text(), "05/03/2025");
    EXPECT_EQ(w.txtData->text(), "01/01/2020");
    pick("prova_data", QDate(2024, 12, 31));
    EXPECT_EQ(w.txtData->text(), "31/12/2024");
}

TEST_F(DatePickerTest, EnterInTheCalendarImportsLikeImporta) {
    DateWindow w;
    script.onModal = [](QDialog& d) {
        auto& dlg = static_cast<TfrmCalendario&>(d);
        dlg.calAppuntamenti->setSelectedDate(QDate(2025, 3, 5));
        // The day grid inside QCalendarWidget; key presses have to reach it, not the calendar
        // widget itself. Right moves the day from 5 to 6 March, and Return imports it, giving
        // "06/03/2025".
        QWidget* days = dlg.calAppuntamenti->findChild<QWidget*>("qt_calendar_calendarview");
        ASSERT_NE(days, nullptr);
        days->setFocus();
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
    };
    ui::installScript(script);
    TfrmCalendario dlg;
    dlg.lblMemory->setText("prova_data");
    dlg.ShowModal();
    EXPECT_EQ(w.txtData->text(), "06/03/2025");
}

TEST_F(DatePickerTest, AnUnknownKeyWritesNothingAndKeepsThePickerOpen) {
    DateWindow w;
    // Empty, different case, trailing space and an unrelated name; none of them equals a
    // registered key.
    for (const char* key : {"", "Prova_data", "prova_data ", "sconosciuta"}) {
        PickerRun run = pick(key, QDate(2025, 3, 5));
        EXPECT_TRUE(run.openAfterImporta) << key;
    }
    EXPECT_EQ(w.txtData->text(), "01/01/2020");
    EXPECT_EQ(w.txtDataFine->text(), "02/02/2020");
}

TEST_F(DatePickerTest, AKeyWhoseWindowIsGoneCountsAsUnknown) {
    { DateWindow gone; }
    EXPECT_TRUE(pick("prova_data", QDate(2025, 3, 5)).openAfterImporta);
}

TEST_F(DatePickerTest, AnnullaClosesWithoutWriting) {
    DateWindow w;
    script.onModal = [](QDialog& d) {
        auto& dlg = static_cast<TfrmCalendario&>(d);
        dlg.calAppuntamenti->setSelectedDate(QDate(2025, 3, 5));
        dlg.btnAnnulla->click();
        EXPECT_FALSE(dlg.isVisible());
    };
    ui::installScript(script);
    TfrmCalendario dlg;
    dlg.lblMemory->setText("prova_data");
    dlg.ShowModal();
    EXPECT_EQ(w.txtData->text(), "01/01/2020");
}

TEST_F(DatePickerTest, ADateEditOpensThePickerWithItsKey) {
    DateWindow w;
    // makeDateEdit gives the edit an action. The Space press below runs it, and it opens the
    // picker parented on the edit's window, with the key in lblMemory.
    makeDateEdit(w.txtDataFine, [&w] { TfrmCalendario::pick(w.window.get(), "prova_datafine"); });
    script.onModal = [&w](QDialog& d) {
        auto& dlg = static_cast<TfrmCalendario&>(d);
        EXPECT_EQ(dlg.parentWidget(), w.window.get());
        EXPECT_EQ(dlg.lblMemory->text(), "prova_datafine");
        // 29 February checks that a date found only in leap years is written through unchanged.
        dlg.calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        dlg.btnImportaData->click();
    };
    ui::installScript(script);
    QTest::keyClick(w.txtDataFine, Qt::Key_Space);
    EXPECT_EQ(w.txtDataFine->text(), "29/02/2024");
}

namespace {
// The contrast ratio of two colours as the accessibility guidelines define it.
double contrast(QRgb a, QRgb b) {
    // Relative luminance of a colour: each channel is linearised, then weighted
    // 0.2126/0.7152/0.0722. Black gives 0 and white gives 1, so the ratio is (1+0.05)/(0+0.05) =
    // 21, the largest possible; equal colours give 1.
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter and the result is always
    // at least 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most frequent colour of the picture and the one farthest from it in contrast.
std::pair<QRgb, QRgb> backgroundAndInk(const QImage& shot) {
    std::map<QRgb, int> count;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) ++count[shot.pixel(x, y) | 0xff000000];
    // On a tie, max_element keeps the first of the tied entries in map order, that is the lowest
    // QRgb value.
    const QRgb background =
        std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    // Starts at the background (ratio 1) and changes only on a strictly higher ratio, so a
    // one-colour picture returns the background as its own ink.
    QRgb ink = background;
    for (const auto& [c, n] : count)
        if (contrast(c, background) > contrast(ink, background)) ink = c;
    return {background, ink};
}

// How many pixels of the picture stand out from its most frequent colour.
int markedPixels(const QImage& shot) {
    const QRgb background = backgroundAndInk(shot).first;
    int marked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) marked += contrast(shot.pixel(x, y), background) > 2.0;
    return marked;
}
}  // namespace

using CalendarTest = ProgramTest;

// The month and year above a calendar read clearly, and its arrows to the months before and after
// can be seen: in the deadlines start panel and in the date picker.
TEST_F(CalendarTest, TheMonthReadsClearlyBetweenVisibleArrows) {
    startWindows();
    TfrmCalendario picker;
    const std::pair<const char*, QCalendarWidget*> calendars[] = {
        {"frmScadenzario", frmScadenzario->calAppuntamenti},
        {"frmCalendario", picker.calAppuntamenti},
    };
    frmScadenzario->Show();
    picker.show();
    for (auto [name, calendar] : calendars) {
        SCOPED_TRACE(name);
        // Grabbing before the window is exposed could capture a bar that was never painted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
        // A fixed date keeps the month and year captions the same on every run.
        calendar->setSelectedDate(QDate(2024, 3, 15));
        auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        ASSERT_NE(bar, nullptr);
        const QImage shot = bar->grab().toImage();
        const auto part = [&](const char* child) {
            auto* w = bar->findChild<QWidget*>(QLatin1String(child));
            EXPECT_NE(w, nullptr) << child;
            // The child's geometry is in its parent's coordinates and is used as a crop rectangle
            // of the bar's picture.
            return w ? shot.copy(w->geometry()) : QImage();
        };
        for (const char* caption : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
            auto [background, ink] = backgroundAndInk(part(caption));
            // Captions need a ratio of at least 4.5 between their most common colour and their
            // strongest ink.
            EXPECT_GE(contrast(background, ink), 4.5) << caption;
        }
        for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
            EXPECT_GE(markedPixels(part(arrow)), 20) << arrow;
    }
    picker.hide();
}

using ZoomTest = ProgramTest;

TEST_F(ZoomTest, ThePhotoFillsTheScreenAreaKeepingItsProportionsAndAClickCloses) {
    // The photo label and the panel around it; a click on either has to close the dialog.
    for (const char* part : {"imgFoto", "panContainer"}) {
        SCOPED_TRACE(part);
        QSize fitted, area;
        bool openAfterClick = true;
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmZoom&>(d);
            // The area the photo may fill is the screen minus 60 pixels across and 90 down: a
            // 1920x1080 screen gives 1860x990.
            area = dlg.screen()->size() - QSize(60, 90);
            fitted = dlg.imgFoto->pixmap().size();
            EXPECT_EQ(dlg.panContainer->size(), area);
            QWidget* target = child<QWidget>(&dlg, part);
            QPoint corner(2, 2);   // away from the photo itself when the panel is clicked
            QTest::mouseClick(target, Qt::LeftButton, {}, corner);
            openAfterClick = dlg.isVisible();
        };
        ui::installScript(script);
        TfrmZoom dlg;
        // A 300x400 photo has a 0.75 ratio. In a 1860x990 area the height limits it, giving about
        // 742x990.
        QPixmap photo(300, 400);
        photo.fill(Qt::darkGreen);
        dlg.imgFoto->setPixmap(photo);
        dlg.ShowModal();
        EXPECT_FALSE(openAfterClick);
        ASSERT_FALSE(fitted.isEmpty());
        // Scaled until one side meets the area, with neither side beyond it.
        EXPECT_TRUE(fitted.width() == area.width() || fitted.height() == area.height());
        EXPECT_LE(fitted.width(), area.width());
        EXPECT_LE(fitted.height(), area.height());
        EXPECT_NEAR(double(fitted.width()) / fitted.height(), 0.75, 0.01);
    }
}

// On a display without a window manager (a bare X server) maximising is nobody's job: the
// program itself lays a maximised dialog over the whole screen. Run with QT_QPA_PLATFORM=xcb under
// xvfb-run; the offscreen platform maximises by itself.
TEST_F(ZoomTest, AMaximisedDialogCoversTheScreenAlsoWithoutAWindowManager) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "needs a bare X server";
    QRect shown;
    script.onModal = [&](QDialog& d) {
        // Lets the maximise request take effect before the geometry is read.
        QApplication::processEvents();
        shown = d.geometry();
    };
    ui::installScript(script);
    TfrmZoom dlg;
    dlg.ShowModal();
    // availableGeometry is the screen minus the areas the desktop keeps for itself.
    EXPECT_EQ(shown, dlg.screen()->availableGeometry());
}
