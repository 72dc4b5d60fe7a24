/*
 * Checks how the quote window, built on DocumentWindow, handles its fields. The tests cover the
 * totals button, how amounts are rewritten when left, which totals a keystroke empties, and where
 * Enter and Tab move the focus. They also cover upper-casing, highlight widgets, hints and typing
 * limits. Totals are driven with cmdCalcola and read from the total fields, while focus moves are
 * driven with QTest key and mouse clicks, because leaving a field is what reformats it. Rows live
 * in txtPrezzo and txtDesc, ten per page over three pages switched by the forward arrows.
 */
#include "platform/controls.h"
#include "documentotest.h"
#include "receipts/frmricevute.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace {

// The totals, run by the button: rows (spread over the three pages), advance payments and stamp
// duty as left in the fields, and the four texts the totals leave.
TEST_F(DocumentoTest, TotalsTable) {
    struct Caso {
        QStringList righe;
        QString acconti, tassa;
        QString corrispettivi, tassaDopo, totale, accontiDopo;
    };
    // Traced: 1,0049 with stamp duty 0,0049 shows 1,00 and 0,00 yet totals 1,01, because the total
    // adds the unrounded 1,0098. 100 less 150,5551 gives -50,56, and the advance stays as typed. A
    // row of 1,2,3 or an advance of x zeroes every total, the stamp duty included. Blanks in the
    // advance count as zero. 100 - 30 + 1,999 = 71,999 shows 72,00.
    const Caso casi[] = {
        {{}, u""_s, u""_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s},
        {{u"100,00"_s, u"50,50"_s}, u"0,00"_s, u"2,00"_s, u"150,50"_s, u"2,00"_s, u"152,50"_s, u"0,00"_s},
        {{u"10"_s, u"0,1"_s, u"0,2"_s}, u"0,00"_s, u""_s, u"10,30"_s, u"0,00"_s, u"10,30"_s, u"0,00"_s},
        {{u"1,0049"_s}, u"0,00"_s, u"0,0049"_s, u"1,00"_s, u"0,00"_s, u"1,01"_s, u"0,00"_s},
        {{u"100,00"_s}, u"150,55"_s, u"0,00"_s, u"100,00"_s, u"0,00"_s, u"-50,55"_s, u"150,55"_s},
        {{u"100,00"_s}, u"150,5551"_s, u"0,00"_s, u"100,00"_s, u"0,00"_s, u"-50,56"_s, u"150,5551"_s},
        {{u"1,2,3"_s, u"5,00"_s}, u"0,00"_s, u"2,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s},
        {{u"12,50"_s, u"7,25"_s}, u"  "_s, u"2,00"_s, u"19,75"_s, u"2,00"_s, u"21,75"_s, u"0,00"_s},
        {{u"1,005"_s, u"1,005"_s}, u"0,00"_s, u"0,00"_s, u"2,01"_s, u"0,00"_s, u"2,01"_s, u"0,00"_s},
        {{u"100,00"_s}, u"30,00"_s, u"1,999"_s, u"100,00"_s, u"2,00"_s, u"72,00"_s, u"30,00"_s},
        {{u"10,00"_s}, u"x"_s, u"2,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"x"_s},
    };
    // Row indices 0, 14 and 29 put one row on each of the three pages, so every sum spans all
    // pages.
    const int posti[] = {0, 14, 29};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.righe.join(u" + "_s).toStdString() + " - " + c.acconti.toStdString());
        // Clears the form so each case starts from empty rows and totals.
        w()->PulisciScheda();
        for (int i = 0; i < c.righe.size(); ++i) w()->txtPrezzo[size_t(posti[i])]->setText(c.righe[i]);
        w()->txtAcconti->setText(c.acconti);
        w()->txtTassa->setText(c.tassa);
        w()->cmdCalcola->click();
        EXPECT_EQ(w()->txtTotCorrispettivi->text(), c.corrispettivi);
        EXPECT_EQ(w()->txtTassa->text(), c.tassaDopo);
        EXPECT_EQ(w()->txtTotale->text(), c.totale);
        EXPECT_EQ(w()->txtAcconti->text(), c.accontiDopo);
        for (int i = 0; i < c.righe.size(); ++i)   // the rows are never rewritten
            EXPECT_EQ(w()->txtPrezzo[size_t(posti[i])]->text(), c.righe[i]);
    }
    // The fourth line run twice: the second run computes with the rounded stamp duty.
    w()->PulisciScheda();
    w()->txtPrezzo[0]->setText(u"1,0049"_s);
    w()->txtTassa->setText(u"0,0049"_s);
    w()->cmdCalcola->click();
    EXPECT_EQ(w()->txtTotale->text(), u"1,01"_s);
    // The first run wrote the stamp duty back as 0,00, so the second run adds 1,0049 + 0 and shows
    // 1,00.
    w()->cmdCalcola->click();
    EXPECT_EQ(w()->txtTotale->text(), u"1,00"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// What an amount field shows once left, in a row and in the advance payments.
TEST_F(DocumentoTest, AmountsOnLeaving) {
    // riga is what a row shows once left, and altro is what the advance and stamp-duty fields
    // show. The two differ only for an empty text: a row keeps it empty, while the others turn it
    // into 0,00. Up to four decimals survive, rounded, so 3,14159 becomes 3,1416, while 0,00004
    // rounds to 0,00.
    struct Caso {
        QString typed, riga, altro;
        bool blanks = false;   // blanks cannot be typed: the text is set
    };
    const Caso casi[] = {
        {u"12"_s, u"12,00"_s, u"12,00"_s},       {u"12,5"_s, u"12,50"_s, u"12,50"_s},
        {u"7,125"_s, u"7,125"_s, u"7,125"_s},     {u"3,14159"_s, u"3,1416"_s, u"3,1416"_s},
        {u"007"_s, u"7,00"_s, u"7,00"_s},         {u"0,00004"_s, u"0,00"_s, u"0,00"_s},
        {u"1,2,3"_s, u"0,00"_s, u"0,00"_s},       {u","_s, u"0,00"_s, u"0,00"_s},
        {u""_s, u""_s, u"0,00"_s},                {u"   "_s, u""_s, u"0,00"_s, true},
    };
    for (const Caso& c : casi) {
        for (QLineEdit* campo : {w()->txtPrezzo[6], w()->txtAcconti, w()->txtTassa}) {
            SCOPED_TRACE(campo->objectName().toStdString() + " <- '" + c.typed.toStdString() + "'");
            // Focus is given, the text typed, and then focus moves to txtNote, because the rewrite
            // happens on leaving the field and not while typing.
            campo->setFocus();
            campo->clear();
            if (c.blanks)
                campo->setText(c.typed);
            else
                typeText(campo, c.typed);
            w()->txtNote->setFocus();
            EXPECT_EQ(campo->text(), campo == w()->txtPrezzo[6] ? c.riga : c.altro);
        }
    }
    // Ten digits become thirteen characters, shown whole in the row and in the totals the button
    // writes, though the row's typing limit is ten.
    w()->txtPrezzo[0]->setFocus();
    typeText(w()->txtPrezzo[0], u"1234567890"_s);
    w()->txtNote->setFocus();
    // The ten digits plus the comma and two decimals make thirteen characters.
    EXPECT_EQ(w()->txtPrezzo[0]->text(), u"1234567890,00"_s);
    w()->cmdCalcola->click();
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"1234567890,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"1234567890,00"_s);
}

TEST_F(DocumentoTest, EveryKeyInAnAmountFirstEmptiesTheTotalsThatDependOnIt) {
    // Puts known texts in both totals before each key, so an emptied field can be seen.
    auto totali = [this] {
        w()->txtTotCorrispettivi->setText(u"1,00"_s);
        w()->txtTotale->setText(u"2,00"_s);
    };
    w()->txtPrezzo[6]->setFocus();
    // Navigation keys and keys the field rejects empty the totals too, not only keys that change
    // the text.
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Period, Qt::Key_Minus, Qt::Key_A, Qt::Key_Home}) {
        totali();
        QTest::keyClick(w()->txtPrezzo[6], k);
        EXPECT_EQ(w()->txtTotCorrispettivi->text(), QString()) << k;
        EXPECT_EQ(w()->txtTotale->text(), QString()) << k;
    }
    EXPECT_EQ(w()->txtPrezzo[6]->text(), QString());   // none of those keys typed anything
    totali();
    QTest::keyClick(w()->txtPrezzo[6], Qt::Key_Return);
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), QString());
    // Return in a row also moves the focus to the next row's description.
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[7]);

    for (QLineEdit* e : {w()->txtAcconti, w()->txtTassa}) {
        totali();
        e->setFocus();
        typeText(e, u"5,5"_s);
        // Typing in the advance or the stamp duty empties only the grand total; the total of the
        // rows is kept.
        EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"1,00"_s);
        EXPECT_EQ(w()->txtTotale->text(), QString());
    }
    // The VAT numbers take digits only and empty nothing.
    totali();
    w()->txtIvaCliente->setFocus();
    typeText(w()->txtIvaCliente, u"12,3.a4"_s);
    EXPECT_EQ(w()->txtIvaCliente->text(), u"1234"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"2,00"_s);
}

TEST_F(DocumentoTest, EnterChain) {
    // Each pair is the field Enter is pressed in and the widget expected to get the focus. The
    // last row of each page jumps to txtAcconti, and txtTassa reaches the button without pressing
    // it.
    const std::pair<QWidget*, QWidget*> passi[] = {
        {w()->txtLibero02, w()->txtCliente},   {w()->txtCittaDitta, w()->txtProvDitta},
        {w()->txtProvCliente, w()->txtIvaCliente}, {w()->txtNote, w()->txtNumRic},
        {w()->txtBanca, w()->txtAcconti},       {w()->txtAcconti, w()->txtTassa},
        {w()->txtTassa, w()->cmdCalcola},       {w()->txtDesc[6], w()->txtPrezzo[6]},
        {w()->txtPrezzo[6], w()->txtDesc[7]},   {w()->txtPrezzo[9], w()->txtAcconti},
        {w()->txtPrezzo[19], w()->txtAcconti},  {w()->txtPrezzo[29], w()->txtAcconti},
    };
    for (auto [da, a] : passi) {
        SCOPED_TRACE(da->objectName().toStdString());
        // Rows 20 and 30 sit on pages 2 and 3, so the forward arrows are pressed first. The page
        // reached stays shown, as checked after the loop.
        if (da == w()->txtPrezzo[19]) w()->imgAvanti_A->click();
        if (da == w()->txtPrezzo[29]) w()->imgAvanti_B->click();
        da->setFocus();
        QTest::keyClick(da, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), a);
    }
    EXPECT_EQ(w()->txtTotale->text(), QString());   // reaching the button computes nothing
    EXPECT_TRUE(w()->grpPage03->isVisible());         // Enter never changes the page
}

// Tab from the issuer's name, as the operator presses it, round the whole window: the three panels,
// the page shown (the first before the totals, the others after the flag), the totals and the flag.
TEST_F(DocumentoTest, TabOrderOfBothDocumentWindows) {
    const QStringList gruppi = {
        u"txtDitta"_s, u"txtViaDitta"_s, u"txtCapDitta"_s, u"txtCittaDitta"_s, u"txtProvDitta"_s, u"txtIvaDitta"_s,
        u"txtCodFiscDitta"_s, u"txtLibero01"_s, u"txtLibero02"_s,
        u"txtCliente"_s, u"txtViaCliente"_s, u"txtCapCliente"_s, u"txtCittaCliente"_s, u"txtProvCliente"_s,
        u"txtIvaCliente"_s, u"txtCodFiscCliente"_s, u"txtNote"_s,
        u"txtNumRic"_s, u"txtData"_s, u"txtRiferimenti"_s, u"txtPagamento"_s, u"txtBanca"_s,
    };
    const QStringList totali = {u"txtAcconti"_s, u"txtTassa"_s, u"cmdCalcola"_s, u"chkSaldata"_s};
    const auto righe = [](int pagina) {
        QStringList r;
        for (int n = pagina * 10 + 1; n <= pagina * 10 + 10; ++n)
            r << u"txtDesc%1"_s.arg(n, 2, 10, QLatin1Char('0')) << u"txtPrezzo%1"_s.arg(n, 2, 10, QLatin1Char('0'));
        return r;
    };
    // Only the rows of the page shown are in the chain: ten description and price pairs numbered
    // with two digits, such as txtDesc11 and txtPrezzo11 for page 2.
    const QStringList attesi[] = {gruppi + righe(0) + totali, gruppi + totali + righe(1), gruppi + totali + righe(2)};

    // The same order is required of the receipt window, through the DocumentWindow both share.
    for (DocumentWindow* f : {static_cast<DocumentWindow*>(w()), static_cast<DocumentWindow*>(frmRicevute)}) {
        f->Show();
        activate(f);
        for (int pagina = 0; pagina < 3; ++pagina) {
            SCOPED_TRACE(f->objectName().toStdString() + " page " + std::to_string(pagina + 1));
            if (pagina == 1) QTest::mouseClick(f->imgAvanti_A, Qt::LeftButton);
            if (pagina == 2) QTest::mouseClick(f->imgAvanti_B, Qt::LeftButton);
            // A mouse click gives the focus as the operator would, after any page change.
            QTest::mouseClick(f->txtDitta, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), f->txtDitta);
            QStringList visti = {f->txtDitta->objectName()};
            // Stops after at most 100 presses, so a chain that never returns to txtDitta ends the
            // loop instead of hanging. The start field is not added a second time.
            for (int tasti = 0; tasti < 100; ++tasti) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (QApplication::focusWidget() == f->txtDitta) break;
                visti << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"(none)"_s);
            }
            EXPECT_EQ(visti, attesi[pagina]);
        }
    }
}

TEST_F(DocumentoTest, UpperCaseWhileTypingAndOnLeavingTheClientProvince) {
    w()->txtProvCliente->setFocus();
    // Typing upper-cases the province and the fiscal codes. A typed blank is dropped from the
    // client's code, an accented small letter is left as typed, and the client's name keeps its
    // case.
    typeText(w()->txtProvCliente, u"mi"_s);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"MI"_s);
    w()->txtCodFiscCliente->setFocus();
    typeText(w()->txtCodFiscCliente, u"rss "_s);
    EXPECT_EQ(w()->txtCodFiscCliente->text(), u"RSS"_s);
    w()->txtCodFiscDitta->setFocus();
    typeText(w()->txtCodFiscDitta, u"àb"_s);
    EXPECT_EQ(w()->txtCodFiscDitta->text(), u"àB"_s);
    w()->txtCliente->setFocus();
    typeText(w()->txtCliente, u"rossi "_s);
    EXPECT_EQ(w()->txtCliente->text(), u"rossi "_s);

    // Texts set by the program stay as set; leaving the client's province upper-cases it.
    w()->txtProvDitta->setEditText(u"rm"_s);
    // Enter from the issuer's city moves into its province and out again without changing it.
    // Entering the client's province leaves it as it is; only the Return that leaves it
    // upper-cases it.
    w()->txtProvCliente->setEditText(u"rm"_s);
    w()->txtCodFiscCliente->setText(u"abc"_s);
    w()->txtCittaDitta->setFocus();
    QTest::keyClick(w()->txtCittaDitta, Qt::Key_Return);
    QTest::keyClick(w()->txtProvDitta, Qt::Key_Return);
    EXPECT_EQ(w()->txtProvDitta->currentText(), u"rm"_s);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"rm"_s);
    w()->txtCittaCliente->setFocus();
    QTest::keyClick(w()->txtCittaCliente, Qt::Key_Return);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"rm"_s);
    QTest::keyClick(w()->txtProvCliente, Qt::Key_Return);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"RM"_s);
    EXPECT_EQ(w()->txtCodFiscCliente->text(), u"abc"_s);
}

// The save icon takes no focus: the amount is not left first, so the totals meet "1,2,3".
TEST_F(DocumentoTest, ASaveWithAnAmountStillBeingTypedStoresZeroTotals) {
    w()->txtCliente->setText(u"Rossi"_s);
    w()->txtNumRic->setText(u"1"_s);
    w()->txtData->setText(u"02/01/2025"_s);
    w()->txtTassa->setText(u"2,00"_s);
    w()->txtPrezzo[1]->setText(u"5,00"_s);
    w()->txtPrezzo[0]->setFocus();
    typeText(w()->txtPrezzo[0], u"1,2,3"_s);
    // The stored record keeps the row text as typed. Every total, the 2,00 stamp duty included, is
    // written as 0,00.
    QTest::mouseClick(w()->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w()->txtPrezzo[0]);
    expectSameBytes(archivio(), documento({numRic("1"), data("02/01/2025"), cliente("Rossi"), prezzo(1, "1,2,3"),
                                           prezzo(2, "5,00"), totCorrispettivi("0,00"), acconti("0,00"),
                                           tassa("0,00"), totale("0,00")}));
    // The button takes the focus: the amount is left, and then the totals count it.
    QTest::mouseClick(w()->cmdCalcola, Qt::LeftButton);
    // Once left, the invalid row reads 0,00, so the total is the second row's 5,00 alone.
    EXPECT_EQ(w()->txtPrezzo[0]->text(), u"0,00"_s);
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"5,00"_s);
}

TEST_F(DocumentoTest, HighlightsAndHints) {
    w()->txtPrezzo[6]->setFocus();
    // Each highlight widget is named eff followed by its field's name, and it is visible only
    // while that field has the focus.
    QWidget* eff = w()->findChild<QWidget*>(u"effPrezzo07"_s);
    ASSERT_NE(eff, nullptr);
    EXPECT_TRUE(eff->isVisible());
    w()->txtProvCliente->setFocus();
    EXPECT_FALSE(eff->isVisible());
    EXPECT_TRUE(w()->findChild<QWidget*>(u"effProvCliente"_s)->isVisible());
    int evidenziatori = 0;
    for (QWidget* c : w()->findChildren<QWidget*>())
        if (c->objectName().startsWith(u"eff"_s)) ++evidenziatori;
    // findChildren also returns widgets on hidden pages, so the count covers the highlights of all
    // three pages.
    EXPECT_EQ(evidenziatori, 84);

    EXPECT_EQ(w()->panInfo->text(), u"Pronto per archiviare un nuovo preventivo..."_s);
    QEvent enter(QEvent::Enter);
    const std::pair<QWidget*, QString> hints[] = {
        {w()->cmdNuovo, u"Predispone la schermata per l'emissione di un nuovo preventivo."_s},
        {w()->chkSaldata, u"Spunta questa casella per indicare che il preventivo è in sospeso."_s},
        {w()->impMag[6], u"Importa i dati dal tariffario dei prodotti e servizi."_s},
        {w()->cmdCalcola, u"Calcola gli importi totali."_s},
        {w()->imgIndietro_C, u"Visualizza i prodotti e servizi precedenti."_s},
        {w()->impDatiCliente, u"Importa i dati dall'archivio degli Iscritti."_s},
    };
    for (const auto& [c, hint] : hints) {
        // Sending an Enter event imitates the pointer entering the control, and each control puts
        // its own text in panInfo.
        QApplication::sendEvent(c, &enter);
        EXPECT_EQ(w()->panInfo->text(), hint);
    }
    EXPECT_EQ(w()->chkSaldata->text(), u"In sospeso"_s);
    EXPECT_EQ(w()->cmdCalcola->text(), u"CALCOLA >>"_s);
}

TEST_F(DocumentoTest, FieldsTakeAtMostTheirCapacity) {
    const std::pair<QLineEdit*, int> limiti[] = {
        {w()->txtNumRic, 30}, {w()->txtData, 20},  {w()->txtCapDitta, 12}, {w()->txtNote, 250},
        {w()->txtDesc[29], 55}, {w()->txtPrezzo[12], 10}, {w()->txtAcconti, 10}, {w()->txtTassa, 10},
    };
    // The limits equal the capacities of the matching record fields, such as 30 for the number,
    // 250 for the notes and 10 for an amount.
    for (auto [e, n] : limiti) EXPECT_EQ(typingLimit(e), n) << e->objectName().toStdString();
    EXPECT_EQ(typingLimit(w()->txtProvCliente), 2);
}

}  // namespace
