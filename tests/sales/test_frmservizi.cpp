/*
 * Drives the products and services window through its buttons and fields, then checks the screen,
 * the message boxes shown and the bytes of Magazzino.pro. Each test works on the fixture's window
 * w(), reads the record position with pos() and the archive with archivio(). Stored records are
 * compared with handBuiltRecord, which builds the expected 3366-byte record from offset, width and
 * text triples. A modal dialog is answered by a handler registered with onWindow before the click
 * that opens it, and that handler runs while the dialog is open.
 */
#include "serviziotest.h"

#include "sales/frmgiacenza.h"
#include "shell/frmavvio.h"
#include "shell/frmguida.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

namespace {

// Returns empty when no widget has focus, so a failed focus check compares strings instead of
// reaching through a null pointer.
QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

// On saving a new record the description is trimmed and the accented note is stored one byte per
// character. The untouched threshold at 1310 is stored as 0. The value is recomputed from cost
// times stock, 2,5 x 3 = 7,50, replacing the 1,00 typed. The first save puts the record at
// position 1.
TEST_F(ServiziTest, ASavedProductIsTheRecordBuiltByHand) {
    w()->txtDescrizione->setText(u"  Corso di nuoto  "_s);
    w()->txtPrezzo->setText(u"45,00"_s);
    w()->txtNote->setText(u"Più turni"_s);
    w()->txtGiacenza->setText(u"3"_s);
    w()->txtCosto->setText(u"2,5"_s);
    w()->txtValore->setText(u"1,00"_s);   // recomputed by the save
    w()->lblFile01->setText(u"contratto.pdf"_s);
    w()->lblDesc03->setText(u"Listino 2025"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    EXPECT_EQ(pos(), u"1"_s);
    const QByteArray atteso = handBuiltRecord(3366, {{0, 55, "Corso di nuoto"},
                                                     {56, 10, "45,00"},
                                                     {871, 250, "Pi\xf9 turni"},
                                                     {1294, 15, "3"},
                                                     {1310, 15, "0"},
                                                     {1326, 15, "2,5"},
                                                     {1342, 15, "7,50"},
                                                     {1860, 250, "contratto.pdf"},
                                                     {2613, 250, ""},
                                                     {3115, 250, "Listino 2025"}});
    EXPECT_EQ(archivio(), atteso);

    // Only a description and a price: the defaults are stored, and the record is appended.
    w()->cmdNuovo->click();
    EXPECT_EQ(focusName(), u"txtDescrizione"_s);
    w()->txtDescrizione->setText(u"Ingresso singolo"_s);
    w()->txtPrezzo->setText(u"8,00"_s);
    // Clearing the four quantity fields shows the defaults the save writes: 0 for the two whole
    // quantities and 0,00 for cost and value.
    for (QLineEdit* e : {w()->txtGiacenza, w()->txtSottoscorta, w()->txtCosto, w()->txtValore}) e->clear();
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"2"_s);
    // The second record starts right after the first 3366 bytes, so each save of a new record
    // appends to the archive.
    EXPECT_EQ(archivio().mid(3366), handBuiltRecord(3366, {{0, 55, "Ingresso singolo"},
                                                           {56, 10, "8,00"},
                                                           {1294, 15, "0"},
                                                           {1310, 15, "0"},
                                                           {1326, 15, "0,00"},
                                                           {1342, 15, "0,00"}}));
}

// Reading works the other way round: a record written byte by byte is shown field by field once
// cmdPrimo moves to it, including the supplier at 1358 and the second attachment label.
TEST_F(ServiziTest, AHandBuiltRecordFillsTheWindow) {
    writeBytes(u"Magazzino.pro"_s, handBuiltRecord(3366, {{0, 55, "Tuta"}, {56, 10, "30,00"}, {1294, 15, "7"},
                                                          {1358, 250, "Ditta Rossi"}, {2111, 250, "foto.jpg"}}));
    w()->cmdPrimo->click();
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_EQ(w()->txtDescrizione->text(), u"Tuta"_s);
    EXPECT_EQ(w()->txtGiacenza->text(), u"7"_s);
    EXPECT_EQ(w()->txtFornitore->text(), u"Ditta Rossi"_s);
    EXPECT_EQ(w()->lblFile02->text(), u"foto.jpg"_s);
}

// The save checks run in order and stop at the first failure. With both description and price
// blank, only the description warning appears and focus goes to that field. An unreadable stock
// ends with the archive access warning instead, and focus is not checked.
TEST_F(ServiziTest, SaveChecksAndQuantitiesThatDoNotRead) {
    const QString descrizione =
        u"Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio."_s;
    const QString prezzo = u"Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio."_s;
    struct Caso {
        const char* caso;
        QString descrizione, prezzo, giacenza;
        QString messaggio;
        const char* fuoco;
    };
    const Caso casi[] = {
        {"both blank: the description only", u""_s, u"  "_s, u"1"_s, descrizione, "txtDescrizione"},
        {"the price blank", u"Tuta"_s, u""_s, u"1"_s, prezzo, "txtPrezzo"},
        {"a stock that does not read", u"Tuta"_s, u"30,00"_s, u"abc"_s, ArchiveAccessError(), nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // Installing the script again before each case leaves exactly that case's box in
        // shownBoxes.
        ui::installScript(script);
        w()->cmdNuovo->click();
        w()->txtDescrizione->setText(c.descrizione);
        w()->txtPrezzo->setText(c.prezzo);
        w()->txtGiacenza->setText(c.giacenza);
        w()->txtCosto->setText(u"2,00"_s);
        w()->txtValore->setText(u"9,99"_s);
        w()->cmdSalva->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.messaggio);
        if (c.fuoco) EXPECT_EQ(focusName(), QString::fromLatin1(c.fuoco));
        EXPECT_EQ(w()->txtValore->text(), u"9,99"_s);   // nothing computed
        // The position stays empty because no record was written.
        EXPECT_EQ(pos(), QString());
    }
    // After all three refusals the archive is either missing or empty.
    EXPECT_FALSE(QFile::exists(path(u"Magazzino.pro"_s)) && !archivio().isEmpty());
}

// The value button multiplies cost by stock and rounds to two decimals: 0,125 x 1 gives 0,13 and
// 1,5 x -3 gives -4,50. A blank or unreadable cost is first rewritten as 0,00, and a blank or
// unreadable stock as 0. In those cases the value is 0,00.
TEST_F(ServiziTest, StockValueAndWholeQuantities) {
    struct Caso {
        QString costo, giacenza;
        QString valore, costoDopo, giacenzaDopo;
    };
    const Caso casi[] = {
        {u"2,5"_s, u"3"_s, u"7,50"_s, u"2,5"_s, u"3"_s},
        {u"0,125"_s, u"1"_s, u"0,13"_s, u"0,125"_s, u"1"_s},
        {u"0,00"_s, u"5"_s, u"0,00"_s, u"0,00"_s, u"5"_s},
        {u"1,5"_s, u"-3"_s, u"-4,50"_s, u"1,5"_s, u"-3"_s},
        {u""_s, u""_s, u"0,00"_s, u"0,00"_s, u"0"_s},
        // A cost that does not read leaves the stock as it is.
        {u"abc"_s, u"4"_s, u"0,00"_s, u"0,00"_s, u"4"_s},
        {u"2"_s, u"x"_s, u"0,00"_s, u"2"_s, u"0"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE((c.costo + u" x "_s + c.giacenza).toStdString());
        w()->txtCosto->setText(c.costo);
        w()->txtGiacenza->setText(c.giacenza);
        w()->txtValore->clear();
        w()->btnValore->click();
        EXPECT_EQ(w()->txtValore->text(), c.valore);
        EXPECT_EQ(w()->txtCosto->text(), c.costoDopo);
        EXPECT_EQ(w()->txtGiacenza->text(), c.giacenzaDopo);
    }

    w()->cmdNuovo->click();
    w()->txtDescrizione->setText(u"Guanti"_s);
    w()->txtPrezzo->setText(u"12,00"_s);
    // Leading zeros are dropped on save, so 007 becomes 7 and 0010 becomes 10, both on screen and
    // in the record.
    w()->txtGiacenza->setText(u"007"_s);
    w()->txtSottoscorta->setText(u"0010"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(w()->txtGiacenza->text(), u"7"_s);
    EXPECT_EQ(w()->txtSottoscorta->text(), u"10"_s);
    // Each stored text starts with a count byte equal to its length: 1 before 7 and 2 before 10.
    EXPECT_EQ(archivio().mid(1294, 2), QByteArray("\x01" "7"));
    EXPECT_EQ(archivio().mid(1310, 3), QByteArray("\x02" "10"));
}

// Duplicate refuses while the window shows a record not yet saved. On a stored record, it turns
// the window into a new, unsaved record that keeps the text but drops the attachments and their
// descriptions.
TEST_F(ServiziTest, DuplicateCopiesAStoredRecordWithoutItsAttachments) {
    w()->cmdDuplica->click();
    EXPECT_EQ(boxTexts(), QStringList{u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                      u"è stata inserita in archivio."_s});
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Warning);

    TServizioRec quarto = servizio(u"Abbonamento estivo"_s, u"2"_s);
    quarto.File01.setText(u"listino.pdf"_s);
    quarto.Desc01.setText(u"Listino"_s);
    archivio({servizio(u"A"_s), servizio(u"B"_s), servizio(u"C"_s), quarto});
    w()->cmdUltimo->click();
    ASSERT_EQ(pos(), u"4"_s);
    // Reinstalling the script clears the warning above, so the information box is the only one
    // counted.
    ui::installScript(script);
    w()->txtPrezzo->setText(u"99,00"_s);
    w()->cmdDuplica->click();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Information);
    EXPECT_EQ(ui::shownBoxes()[0].text, u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                        u"Al termine premere Salva per inserire la scheda in archivio."_s);
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(w()->lblFile01->text(), QString());
    EXPECT_EQ(w()->lblDesc01->text(), QString());
    EXPECT_EQ(w()->txtDescrizione->text(), u"Abbonamento estivo"_s);
    EXPECT_EQ(focusName(), u"txtDescrizione"_s);
    // Saving appends a fifth record. The fourth, read at 3 x 3366 + 1860, still holds its
    // attachment name, so the duplicate did not overwrite it.
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"5"_s);
    EXPECT_EQ(archivio().size(), 5 * 3366);
    EXPECT_EQ(archivio().mid(3 * 3366 + 1860, 12), QByteArray("\x0blistino.pdf"));
}

// A directory with the archive's name cannot be opened as a file. Each of the two moves shows an
// error box and the save shows a warning, all with the same text.
TEST_F(ServiziTest, AnArchiveThatCannotBeOpenedGivesErrorsInMovesAndAWarningInTheSave) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Magazzino.pro"_s));
    w()->cmdPrimo->click();
    w()->cmdAvanti->click();
    w()->txtDescrizione->setText(u"Tuta"_s);
    w()->txtPrezzo->setText(u"30,00"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(boxKinds(), (std::vector<ui::Box>{ui::Box::Error, ui::Box::Error, ui::Box::Warning}));
    for (const auto& b : ui::shownBoxes()) EXPECT_EQ(b.text, ArchiveAccessError());
}

// Enter moves focus through the fields in a fixed ring that ends back on the description.
TEST_F(ServiziTest, FieldInput) {
    // Enter goes round the fields.
    const char* anello[] = {"txtDescrizione", "txtPrezzo",      "txtTipologia", "txtTempi",     "txtSupplementi",
                            "txtPersonale",   "txtNote",        "txtMarca",     "txtCollocazione", "txtGiacenza",
                            "txtSottoscorta", "txtCosto",       "txtValore",    "txtFornitore", "txtOrdine",
                            "txtDescrizione"};
    w()->txtDescrizione->setFocus();
    for (size_t i = 1; i < std::size(anello); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QString::fromLatin1(anello[i]));
    }
    // Keys and exits.
    struct Caso {
        QLineEdit* campo;
        const char* digitato;
        QString lasciato;
    };
    const Caso casi[] = {
        {w()->txtPrezzo, "", u"0,00"_s},        {w()->txtPrezzo, ",", u"0,00"_s},
        {w()->txtPrezzo, "7", u"7,00"_s},       {w()->txtCosto, "1,23456", u"1,2346"_s},
        {w()->txtValore, "12,5x", u"12,50"_s},  {w()->txtGiacenza, "", u"0"_s},
        {w()->txtGiacenza, "1a-2,.3", u"123"_s}, {w()->txtSottoscorta, "05", u"5"_s},
    };
    // Leaving a field formats it. Price and value get two decimals, and a blank or lone comma
    // becomes 0,00. The cost keeps four decimals, so 1,23456 becomes 1,2346. The whole quantities
    // keep only the typed digits without leading zeros, so 1a-2,.3 becomes 123 and 05 becomes 5.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo->objectName().toStdString() + " " + c.digitato);
        c.campo->setFocus();
        c.campo->clear();
        QTest::keyClicks(c.campo, c.digitato);
        // Moving focus away is what triggers the formatting checked next.
        w()->txtDescrizione->setFocus();
        EXPECT_EQ(c.campo->text(), c.lasciato);
    }
    // With nothing hovered, the status panel holds the ready message for a new record. An Enter
    // event on a control replaces it with that control's hint.
    EXPECT_EQ(w()->panInfo->text(), u"Pronto per salvare una nuova scheda..."_s);
    QEvent enter(QEvent::Enter);
    const std::pair<QWidget*, QString> hints[] = {
        {w()->btnValore, u"Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."_s},
        {w()->cmdSottoscorta, u"Visualizza l'elenco dei prodotti in esaurimento."_s},
        {w()->cmdDuplica, u"Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."_s},
    };
    for (const auto& [c, hint] : hints) {
        QApplication::sendEvent(c, &enter);
        EXPECT_EQ(w()->panInfo->text(), hint);
    }
    EXPECT_TRUE(w()->findChild<QWidget*>(u"effSottoscorta"_s));
}

// Closing hides the window and shows the main menu. Show() then drops the unsaved description and
// restores the defaults 0,00 and 0.
TEST_F(ServiziTest, ClosingShowsTheMainMenuAndShowingAgainStartsEmpty) {
    w()->txtDescrizione->setText(u"Non salvata"_s);
    w()->cmdEsci->click();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(w()->isVisible());
    w()->Show();
    EXPECT_EQ(w()->txtDescrizione->text(), QString());
    EXPECT_EQ(w()->txtPrezzo->text(), u"0,00"_s);
    EXPECT_EQ(w()->txtSottoscorta->text(), u"0"_s);

    QString titolo;
    // The handler must be registered before the click, since the guide opens modally and the
    // handler runs while it is open.
    onWindow(u"frmGuida"_s, [&](QDialog& d) { titolo = static_cast<TfrmGuida&>(d).lblTitolo->text(); });
    w()->cmdGuida->click();
    EXPECT_EQ(titolo, u"Applicazione Tariffario Prodotti e Servizi."_s);
    // The help text is five paragraphs separated by blank CRLF lines.
    EXPECT_EQ(TfrmServizi::testoGuida().split(u"\r\n\r\n"_s).size(), 5);
}

// The stock dialog, as "+" or "-" opens it: what the operator types, then what reaches the window.
TEST_F(ServiziTest, StockCorrection) {
    struct Caso {
        const char* caso;
        bool aggiungi;
        QString giacenza;
        std::function<void(TfrmGiacenza&)> azione;
        QString totale, applicata;
    };
    auto digita = [](QLineEdit* e, const char* testo) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, testo);
    };
    // The worked cases are 12 + 5 = 17 and 12 - 20 = -8. A stock changed to 30 in the dialog, plus
    // 1, gives 31. A letter set directly into the quantity gives 0. A blank window stock starts
    // the dialog at 0, so adding 4 gives 4.
    const Caso casi[] = {
        {"12 + 5", true, u"12"_s, [&](TfrmGiacenza& d) { digita(d.txtAggiunta, "5"); }, u"17"_s, u"17"_s},
        {"12 - 20 goes negative", false, u"12"_s, [&](TfrmGiacenza& d) { digita(d.txtAggiunta, "20"); }, u"-8"_s,
         u"-8"_s},
        {"the stock changed in the dialog", true, u"12"_s, [&](TfrmGiacenza& d) {
             digita(d.txtGiacenza, "30");
             digita(d.txtAggiunta, "1");
         }, u"31"_s, u"31"_s},
        {"a pasted letter makes all three zero", true, u"12"_s,
         [](TfrmGiacenza& d) { d.txtAggiunta->setText(u"a"_s); }, u"0"_s, u"0"_s},
        {"a blank stock of the window starts at zero", true, u""_s,
         [&](TfrmGiacenza& d) { digita(d.txtAggiunta, "4"); }, u"4"_s, u"4"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        w()->txtGiacenza->setText(c.giacenza);
        // iniziale is the dialog's total as it opens, before any key, so it mirrors the window's
        // stock, or 0 when that was blank.
        QString totale, iniziale;
        onWindow(u"frmGiacenza"_s, [&](QDialog& dlg) {
            auto& d = static_cast<TfrmGiacenza&>(dlg);
            iniziale = d.txtTotale->text();
            c.azione(d);
            d.btnAggiorna->click();   // computes afresh before applying
            totale = d.txtTotale->text();
        });
        (c.aggiungi ? w()->btnAggiungi : w()->btnSottrai)->click();
        EXPECT_EQ(iniziale, c.giacenza.isEmpty() ? u"0"_s : c.giacenza);
        EXPECT_EQ(totale, c.totale);
        EXPECT_EQ(w()->txtGiacenza->text(), c.applicata);
    }

    w()->txtGiacenza->setText(u"5"_s);
    // Closing the dialog without applying leaves the window's stock at 5.
    onWindow(u"frmGiacenza"_s, [](QDialog& d) { static_cast<TfrmGiacenza&>(d).btnChiudi->click(); });
    w()->btnSottrai->click();
    EXPECT_EQ(w()->txtGiacenza->text(), u"5"_s);
}

// The quantity field takes at most sixteen characters, and a key typed into a full field empties
// it before being taken: after 15 digits, 6 fills it and 7 starts again as 7. In the stock field a
// refused key on a full field still empties it. Enter then turns the blank stock into 0 and moves
// focus to the quantity.
TEST_F(ServiziTest, AStockFieldOfSixteenCharactersStartsAgainAtTheNextKey) {
    onWindow(u"frmGiacenza"_s, [](QDialog& dlg) {
        auto& d = static_cast<TfrmGiacenza&>(dlg);
        activate(&d);
        EXPECT_EQ(d.lblAggiunta->text(), u"Quantità da aggiungere:"_s);
        d.txtAggiunta->setFocus();
        d.txtAggiunta->clear();
        QTest::keyClicks(d.txtAggiunta, "1234567890123456");
        EXPECT_EQ(d.txtAggiunta->text().size(), 16);
        QTest::keyClick(d.txtAggiunta, Qt::Key_Backspace);
        EXPECT_EQ(d.txtAggiunta->text(), u"123456789012345"_s);
        QTest::keyClicks(d.txtAggiunta, "67");
        EXPECT_EQ(d.txtAggiunta->text(), u"7"_s);
        d.txtGiacenza->clear();
        QTest::keyClicks(d.txtGiacenza, "1234567890123456");
        QTest::keyClicks(d.txtGiacenza, "x");   // refused, and still empties it
        EXPECT_EQ(d.txtGiacenza->text(), QString());
        d.txtGiacenza->setFocus();
        QTest::keyClick(d.txtGiacenza, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.txtAggiunta);
        EXPECT_EQ(d.txtGiacenza->text(), u"0"_s);   // left blank
    });
    // This click opens the dialog, and the checks above run inside its handler.
    w()->btnAggiungi->click();
}

}  // namespace
