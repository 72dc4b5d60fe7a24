// What every window shows of its check boxes and combo boxes, read from the pixels drawn.
#include "deadlines/frmscadenzario.h"
#include "members/frmiscritti.h"
#include "receipts/frmricevute.h"
#include "shell/frmnumerazione.h"
#include "subscriptions/frmingressi.h"
#include "shell/frmavvio.h"
#include "testsupport.h"
#include "training/frmallenamenti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

using namespace Qt::StringLiterals;

namespace {

bool isWhite(QRgb p) { return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235; }
bool isBlue(QRgb p) { return qBlue(p) > 150 && qRed(p) < 90; }

struct Share {
    double white = 0, blue = 0;
};
Share shareIn(const QImage& img, const QRect& r) {
    Share s;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) {
            const QRgb p = img.pixel(x, y);
            s.white += isWhite(p);
            s.blue += isBlue(p);
        }
    s.white /= n;
    s.blue /= n;
    return s;
}

// The indicator's inside, without its border, as the window draws it.
Share indicatorOf(QCheckBox* box) {
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box).adjusted(2, 2, -2, -2);
    return shareIn(box->grab().toImage(), r);
}

// The deadlines window opens on its start panel; the card is what an open year shows.
void showDeadlineCard(QWidget* window) {
    if (window == frmScadenzario) frmScadenzario->panContainer->show();
}

class LookTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
    }
};

// A ticked box shows a white tick on its fill, not a solid square; an unticked one is white inside.
TEST_F(LookTest, ATickedBoxShowsATickInEveryWindow) {
    TfrmNumerazione numerazione(frmAvvio);
    const std::vector<std::pair<QWidget*, QCheckBox*>> boxes = {
        {frmIscritti, frmIscritti->chkAnnullata},       {frmScadenzario, frmScadenzario->chkDaConfermare},
        {frmScadenzario, frmScadenzario->chkEffettuata}, {frmAllenamenti, frmAllenamenti->chkAddominali},
        {frmRicevute, frmRicevute->chkSaldata},         {&numerazione, numerazione.chkTipo},
    };
    for (auto [window, box] : boxes) {
        SCOPED_TRACE(window->objectName().toStdString() + " " + box->objectName().toStdString());
        window->show();
        showDeadlineCard(window);
        ASSERT_TRUE(box->isVisible());
        box->setChecked(false);
        const Share off = indicatorOf(box);
        EXPECT_GT(off.white, 0.9);
        box->setChecked(true);
        const Share on = indicatorOf(box);
        EXPECT_GT(on.blue, 0.4);    // the fill
        EXPECT_GT(on.white, 0.1);   // the tick
        window->hide();
    }
}

// The drop-down of a combo is a plain arrow on the field's own white, not a raised button.
TEST_F(LookTest, ACombosDropDownIsFlatInEveryWindow) {
    const std::vector<std::pair<QWidget*, QComboBox*>> combos = {
        {frmIngressi, frmIngressi->txtGiornoRit}, {frmIscritti, frmIscritti->txtProvNasc},
        {frmScadenzario, frmScadenzario->txtMese}, {frmRicevute, frmRicevute->txtProvCliente},
    };
    for (auto [window, combo] : combos) {
        SCOPED_TRACE(window->objectName().toStdString() + " " + combo->objectName().toStdString());
        window->show();
        showDeadlineCard(window);
        ASSERT_TRUE(combo->isVisible());
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        const QRect arrow =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo).adjusted(1, 2, -1, -2);
        ASSERT_FALSE(arrow.isEmpty());
        EXPECT_GT(shareIn(combo->grab().toImage(), arrow).white, 0.75);
        window->hide();
    }
}

}  // namespace
