#include "iscrittitest.h"
#include "members/frmimc.h"

#include <QImage>
#include <QPushButton>
#include <algorithm>

namespace {

struct Esito {
    QString imc, donna, uomo;
};

class ImcTest : public IscrittiTest {
protected:
    // Opens the calculator from the members window with the weight and height of the card, and lets
    // `act` work on it as the operator would.
    void calculator(const QString& peso, const QString& statura, std::function<void(TfrmImc&)> act) {
        w()->txtPeso->setText(peso);
        w()->txtStatura->setText(statura);
        bool opened = false;
        script.onModal = [&](QDialog& d) {
            auto* dlg = qobject_cast<TfrmImc*>(&d);
            ASSERT_NE(dlg, nullptr);
            EXPECT_EQ(dlg->objectName(), u"frmImc"_s);
            opened = true;
            act(*dlg);
        };
        ui::installScript(script);
        w()->btnCalcolaImc->click();
        EXPECT_TRUE(opened);
    }
    Esito compute(TfrmImc& d, bool donna) {
        (donna ? d.btnDonna : d.btnUomo)->click();
        return {d.txtImc->text(), d.repDonna->text(), d.repUomo->text()};
    }
};

TEST_F(ImcTest, IndexAndClassForAWomanAndAMan) {
    struct Caso {
        const char *peso, *statura, *imc, *donna, *uomo;
    };
    const Caso casi[] = {
        {"70", "175", "22,86", "IL TUO PESO E' NELLA NORMA!", "IL TUO PESO E' NELLA NORMA!"},
        {"60", "180", "18,52", "SEI SOTTOPESO!", "SEI SOTTOPESO!"},
        {"98", "175", "32", "SEI SOVRAPPESO!", "SEI OBESO!"},
        {"81", "180", "25", "IL TUO PESO E' NELLA NORMA!", "IL TUO PESO E' NELLA NORMA!"},
        {"84", "180", "25,93", "SEI LEGGERMENTE SOVRAPPESO!", "IL TUO PESO E' NELLA NORMA!"},
        {"40", "170", "13,84", "SEI ANORESSICA!", "SEI ANORESSICO!"},
        {"200", "170", "69,2", "LA TUA OBESITA' E' GRAVISSIMA!", "LA TUA OBESITA' E' GRAVISSIMA!"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.peso);
        calculator(QLatin1String(c.peso), QLatin1String(c.statura), [&](TfrmImc& d) {
            Esito donna = compute(d, true);
            EXPECT_EQ(donna.imc, QLatin1String(c.imc));
            EXPECT_EQ(donna.donna, QLatin1String(c.donna));
            EXPECT_EQ(donna.uomo, QString());
            Esito uomo = compute(d, false);
            EXPECT_EQ(uomo.imc, QLatin1String(c.imc));
            EXPECT_EQ(uomo.donna, QString());
            EXPECT_EQ(uomo.uomo, QLatin1String(c.uomo));
            d.btnChiudi->click();
        });
        EXPECT_EQ(w()->txtImc->text(), QLatin1String(c.imc));
    }
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_F(ImcTest, ClassBoundsBelongToTheUpperClass) {
    EXPECT_EQ(TfrmImc::ClasseImc(17.4999, true), u"SEI ANORESSICA!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(17.5, true), u"SEI SOTTOPESO!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(20.7, false), u"IL TUO PESO E' NELLA NORMA!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(20.7, true), u"IL TUO PESO E' NELLA NORMA!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(31.1, false), u"SEI OBESO!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(35, true), u"SEI GRAVEMENTE OBESA!"_s);
    EXPECT_EQ(TfrmImc::ClasseImc(59.99, false), u"SEI SUPER-OBESO!"_s);
}

TEST_F(ImcTest, MissingOrZeroMeasuresAreRefused) {
    struct Caso {
        const char *peso, *statura;
        QString message;
    };
    const Caso casi[] = {
        {" ", "175", u"Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg."_s},
        {"0", "175", u"Attenzione: il peso non può essere uguale a zero."_s},
        {"70", "", u"Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm."_s},
        {"70", "0", u"Attenzione: la statura non può essere uguale a zero."_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.message.toStdString());
        calculator(QLatin1String(c.peso), QLatin1String(c.statura), [](TfrmImc& d) {
            d.btnUomo->click();
            EXPECT_EQ(d.txtImc->text(), QString());
            EXPECT_EQ(d.repUomo->text(), QString());
        });
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.message);
    }
    // Only a prefill can bring a text that is not a number: refused, nothing computed.
    calculator(u"abc"_s, u"175"_s, [](TfrmImc& d) {
        d.btnDonna->click();
        EXPECT_EQ(d.txtImc->text(), QString());
    });
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
}

TEST_F(ImcTest, AnyKeyVoidsTheResultAndCancelWritesNothing) {
    w()->txtImc->setText(u"20"_s);
    calculator(u"70"_s, u"175"_s, [](TfrmImc& d) {
        d.btnDonna->click();
        QTest::keyClick(d.txtStatura, 'x');   // refused by the digit filter, still voids the result
        EXPECT_EQ(d.txtStatura->text(), u"175"_s);
        EXPECT_EQ(d.txtImc->text(), QString());
        EXPECT_EQ(d.repDonna->text(), QString());
        d.btnAnnulla->click();
    });
    EXPECT_EQ(w()->txtImc->text(), u"20"_s);
    // Importing without an index empties the card's field.
    calculator(u"70"_s, u"175"_s, [](TfrmImc& d) { d.btnChiudi->click(); });
    EXPECT_EQ(w()->txtImc->text(), QString());
}

// The calculator stands in the band every dialog has. Before a result is computed it shows its
// fields and buttons on its own background: no large blank panel waits for the class texts, and no
// wide strip of bare background stands between its groups.
TEST_F(ImcTest, OpensInTheDialogBandWithoutBlankAreas) {
    calculator(u"70"_s, u"175"_s, [](TfrmImc& d) {
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        auto* band = d.findChild<QWidget*>(u"band"_s);
        ASSERT_NE(band, nullptr) << "no dialog band";
        EXPECT_EQ(band->mapTo(&d, QPoint(0, 0)), QPoint(0, 0));
        EXPECT_EQ(band->width(), d.width());
        const QImage shot = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
        d.hide();
        // Below the band, a row of pixels crossing a blank panel holds a long run of white, and a
        // row of bare background is one colour from edge to edge: one tall strip of such rows is an
        // empty area.
        const int below = band->height();
        int blankRows = 0, bareRun = 0, tallestBare = 0;
        for (int y = below; y < shot.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            int run = 0, longest = 0;
            bool bare = true;
            for (int x = 0; x < shot.width(); ++x) {
                run = (line[x] & 0xffffff) == 0xffffff ? run + 1 : 0;
                longest = std::max(longest, run);
                bare = bare && line[x] == line[0];
            }
            if (longest >= shot.width() / 3) ++blankRows;
            bareRun = bare ? bareRun + 1 : 0;
            tallestBare = std::max(tallestBare, bareRun);
        }
        EXPECT_LT(blankRows, 40) << "rows crossing a blank white area a third of the window wide";
        // The class texts keep the room of two lines of their own.
        EXPECT_LE(tallestBare, 2 * d.repUomo->minimumHeight()) << "an empty strip " << tallestBare << " rows tall";
    });
}

}  // namespace
