/*
 * Checks the deadline card of the deadlines window: opening a year, saving a card into the year's
 * fixed-size record file, browsing, duplicating, the checks that block a save, the member picker
 * and keyboard handling. Saving a card with no position appends a record and sets the position;
 * with a position, the save overwrites that record. Fields are trimmed and cut to their length on
 * save, and the file is compared byte for byte with a record built by hand. Opening a year only
 * sets the file name; the file is created on first reading.
 */
#include "platform/controls.h"
#include "deadlinefixture.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittorec.h"

#include <QDir>
#include <QFile>

namespace {
class Card : public DeadlinesTest {
protected:
    static QString causaleLunga() {
        // 31 characters of text, 220 x and ZZ make 253 characters. The save keeps the first 250,
        // dropping the last x and ZZ.
        return QStringLiteral("Rinnovo è certificato medico à ") + QString(220, u'x') + QStringLiteral("ZZ");
    }
    // A card typed on screen, every field filled.
    void compila() {
        w->txtGiorno->setEditText("05");
        w->txtMese->setEditText("Marzo");
        w->txtOreApp->setEditText("09");
        w->txtMinutiApp->setEditText("30");
        w->txtAvviso->setText("3");
        // The spaces around the payer must be gone from the saved record.
        w->txtPagatore->setText("  Rossi Mario ");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        w->txtNumTessera->setText("T-17");
        w->txtCarica->setText("Attività in sala");
        w->txtTelCel->setText("333 1234567");
        w->txtRecapito->setText("Via Roma 1, Forlì");
        w->txtAnticipi->setText("Istruttore Bianchi");
        w->txtComplessivo->setText("Sala pesi");
        w->txtRateazione->setText("Un'ora");
        w->txtBeneficiario->setText("Società Sportiva");
        w->txtDettagli->setText(causaleLunga());
        w->txtOfficina->setText("Bonifico");
        w->txtCosto->setText("12,50");
        w->txtContatto->setText("Ric. n. 4");
        w->txtNote->setText("Portare il modulo");
        w->chkDaConfermare->setChecked(true);
        w->chkEffettuata->setChecked(false);
    }
    // The same card as the file must hold it, built field by field.
    static TScadenzaRec attesa() {
        TScadenzaRec r;
        // Zeroing the whole record first makes every unused byte zero. The byte comparison with
        // the saved file then also checks that the save leaves them zero.
        std::memset(&r, 0, sizeof r);
        r.Giorno.setText("05");
        r.Mese.setText("Marzo");
        r.Anno.setText("2024");
        r.Data.setText("05/03/2024");
        r.OreApp.setText("09");
        r.MinutiApp.setText("30");
        r.Ora.setText("09:30");
        r.Avviso.setText("3");
        r.Pagatore.setText("Rossi Mario");
        r.CodFisc.setText("RSSMRA80A01H501U");
        r.NumTessera.setText("T-17");
        r.Carica.setText(QStringLiteral("Attività in sala"));
        r.TelCel.setText("333 1234567");
        r.Recapito.setText(QStringLiteral("Via Roma 1, Forlì"));
        r.Anticipi.setText("Istruttore Bianchi");
        r.Complessivo.setText("Sala pesi");
        r.Rateazione.setText("Un'ora");
        r.Beneficiario.setText(QStringLiteral("Società Sportiva"));
        r.Dettagli.setText(causaleLunga().left(250));
        r.Officina.setText("Bonifico");
        r.Costo.setText("12,50");
        r.Contatto.setText("Ric. n. 4");
        r.Note.setText("Portare il modulo");
        std::memcpy(&r.DaConfermare, "\x02S\xec", 3);
        std::memcpy(&r.Effettuata, "\x02No", 3);
        return r;
    }
    // The record's bytes as they sit in the file, one record per sizeof(TScadenzaRec).
    static QByteArray raw(const TScadenzaRec& r) { return QByteArray(reinterpret_cast<const char*>(&r), sizeof r); }
};
}  // namespace

TEST_F(Card, ASavedCardIsTheHandBuiltRecordByteForByteAppendedThenOverwritten) {
    apri();
    compila();
    w->txtDettagli->setMaxLength(300);   // a text longer than the field still reaches the save cut
    w->txtDettagli->setText(causaleLunga());
    w->cmdSalvaClick();
    EXPECT_EQ(boxTexts(), QStringList{"La scheda corrente è stata salvata in archivio."});
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->lblData->text(), "05/03/2024");
    EXPECT_EQ(w->lblOra->text(), "09:30");
    // The file holds exactly this one record, so the first save appended it at position 1.
    EXPECT_EQ(bytes("2024.sca"), raw(attesa()));

    w->txtNote->setText("Cambiata");
    w->cmdSalvaClick();
    TScadenzaRec cambiata = attesa();
    cambiata.Note.setText("Cambiata");
    // The second save, made from position 1, overwrites the record, and the file stays one record
    // long.
    EXPECT_EQ(bytes("2024.sca"), raw(cambiata));
    EXPECT_EQ(ui::shownBoxes().back().text, "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Information);
}

TEST_F(Card, AHandBuiltFileIsShownTrimmedAndAFlagNeitherSiNorNoLeavesItsBox) {
    TScadenzaRec r = attesa();
    r.Pagatore.setText("  Rossi Mario  ");
    r.Effettuata.setText("si");
    TScadenzaRec secondo = scadenza("20/06/2024", "10");
    archivio("2024", {r, secondo});
    apri();
    // The box is ticked beforehand to show that the loaded flag leaves it untouched.
    w->chkEffettuata->setChecked(true);
    w->cmdPrimoClick();
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->txtPagatore->text(), "Rossi Mario");
    EXPECT_EQ(w->txtMese->currentText(), "Marzo");
    EXPECT_EQ(w->lblAnno->text(), "2024");
    EXPECT_EQ(w->lblData->text(), "05/03/2024");
    EXPECT_EQ(w->txtDettagli->text(), causaleLunga().left(250));
    EXPECT_TRUE(w->chkDaConfermare->isChecked());
    EXPECT_TRUE(w->chkEffettuata->isChecked());   // "si" is neither flag
    w->cmdAvantiClick();
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_FALSE(w->chkEffettuata->isChecked());
    EXPECT_EQ(w->lblData->text(), "20/06/2024");
    // A new card keeps the year, date and time labels of the record shown.
    w->cmdNuovoClick();
    EXPECT_EQ(w->lblPosizione->text(), "");
    EXPECT_EQ(w->txtGiorno->currentText(), "");
    // A new card resets the time to 00:00 and the amount to 0,00, and puts the focus on the day.
    EXPECT_EQ(w->txtOreApp->currentText(), "00");
    EXPECT_EQ(w->txtMinutiApp->currentText(), "00");
    EXPECT_EQ(w->txtCosto->text(), "0,00");
    EXPECT_EQ(w->txtPagatore->text(), "");
    EXPECT_EQ(w->lblAnno->text(), "2024");
    EXPECT_EQ(w->lblData->text(), "20/06/2024");
    EXPECT_EQ(w->lblOra->text(), "09:30");
    EXPECT_TRUE(w->txtGiorno->hasFocus());
}

TEST_F(Card, EachFailedCheckShowsItsMessageFocusesItsFieldAndWritesNothing) {
    const QString salvare = "Attenzione: per salvare la scheda è necessario indicare ";
    struct Case {
        std::function<void(TfrmScadenzario&)> change;
        ui::Box kind;
        QString text;
        std::function<QWidget*(TfrmScadenzario&)> focus;
    };
    using T = TfrmScadenzario;
    // combo sets a combo's edit text. field blanks a line edit with spaces, which must count as
    // empty. f gets the control that should receive the focus.
    auto combo = [](QComboBox* T::*c, const char* text) {
        return [c, text](T& t) { (t.*c)->setEditText(QString::fromUtf8(text)); };
    };
    auto field = [](QLineEdit* T::*e) { return [e](T& t) { (t.*e)->setText("   "); }; };
    auto f = [](auto member) { return [member](T& t) -> QWidget* { return t.*member; }; };
    // Rows follow the order in which the save runs its checks: day, month and time, then the typed
    // fields, then the month's name and whether the date exists.
    const std::vector<Case> cases = {
        {combo(&T::txtGiorno, ""), ui::Box::Warning, salvare + "il giorno della scadenza.", f(&T::txtGiorno)},
        {combo(&T::txtGiorno, "5"), ui::Box::Warning, salvare + "il giorno della scadenza usando due cifre.", f(&T::txtGiorno)},
        {combo(&T::txtMese, " "), ui::Box::Warning, salvare + "il mese della scadenza.", f(&T::txtMese)},
        {combo(&T::txtOreApp, ""), ui::Box::Warning, salvare + "l'ora dell'appuntamento.", f(&T::txtOreApp)},
        {combo(&T::txtMinutiApp, ""), ui::Box::Warning, salvare + "i minuti dell'ora dell'appuntamento.", f(&T::txtMinutiApp)},
        {combo(&T::txtOreApp, "9"), ui::Box::Warning, salvare + "l'ora dell'appuntamento usando due cifre.", f(&T::txtOreApp)},
        {combo(&T::txtMinutiApp, "3"), ui::Box::Warning, salvare + "i minuti dell'ora dell'appuntamento usando due cifre.", f(&T::txtMinutiApp)},
        {field(&T::txtAvviso), ui::Box::Warning, salvare + "i giorni di preavviso.", f(&T::txtAvviso)},
        {field(&T::txtPagatore), ui::Box::Warning, salvare + "il nome dell'iscritto.", f(&T::txtPagatore)},
        {field(&T::txtCodFisc), ui::Box::Warning, salvare + "il codice fiscale dell'iscritto.", f(&T::txtCodFisc)},
        {field(&T::txtDettagli), ui::Box::Warning, salvare + "la causale della scadenza.", f(&T::txtDettagli)},
        {combo(&T::txtMese, "Marzolino"), ui::Box::Warning,
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         f(&T::txtMese)},
        {[](T& t) { t.txtGiorno->setEditText("31"); t.txtMese->setEditText("Aprile"); }, ui::Box::Plain,
         "Attenzione: la data 31/04/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         f(&T::txtGiorno)},
    };
    apri();
    // Each card is also broken as the next row breaks it, on another control: the row's own check
    // still has to speak first, so two checks that swap places fail here. The next row's break goes
    // first, so that a row breaking the month keeps its own month over the next row's date.
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ui::installScript(script);
        w->cmdNuovoClick();
        compila();
        // The next row's break is applied only when it targets a different control, since
        // otherwise it would replace this row's break.
        if (i + 1 < cases.size() && cases[i + 1].focus(*w) != c.focus(*w)) cases[i + 1].change(*w);
        c.change(*w);
        w->cmdSalvaClick();
        // Exactly one box appears, because the first failing check stops the save.
        ASSERT_EQ(ui::shownBoxes().size(), 1u) << c.text.toStdString();
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.kind) << c.text.toStdString();
        EXPECT_EQ(ui::shownBoxes()[0].text, c.text);
        EXPECT_TRUE(c.focus(*w)->hasFocus()) << c.text.toStdString();
        // A failed save gives the card no position.
        EXPECT_EQ(w->lblPosizione->text(), "");
    }
    // No failed save wrote anything to the year's file.
    EXPECT_EQ(bytes("2024.sca"), QByteArray());
}

TEST_F(Card, TheTwentyNinthOfFebruaryOnlyInALeapYearAndAMisspeltMonthFromAFile) {
    for (const char* anno : {"2024", "2023"}) {
        ui::installScript(script);
        apri(anno);
        compila();
        w->txtGiorno->setEditText("29");
        w->txtMese->setEditText("Febbraio");
        // The 29th of February saves in a leap year and is rejected in a common one.
        w->cmdSalvaClick();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        if (QString(anno) == "2024")
            EXPECT_EQ(ui::shownBoxes()[0].text, "La scheda corrente è stata salvata in archivio.");
        else
            EXPECT_EQ(ui::shownBoxes()[0].text, "Attenzione: la data 29/02/2023 non esiste.\n\r\n\r"
                                                "Per poter salvare la scheda è necessario indicare una data valida.");
    }
    TScadenzaRec strano = scadenza("05/06/2025", "1");
    // A month name misspelt in the file still loads onto the card. The save checks it like a typed
    // one and leaves the file unchanged.
    strano.Mese.setText("Giugnio");
    archivio("2025", {strano});
    ui::installScript(script);
    apri("2025");
    w->cmdPrimoClick();
    const QByteArray prima = bytes("2025.sca");
    w->cmdSalvaClick();
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_TRUE(ui::shownBoxes()[0].text.startsWith("Attenzione: selezionare il mese dal menu a cascata."));
    EXPECT_EQ(bytes("2025.sca"), prima);
}

TEST_F(Card, DuplicateOnlyAStoredCardAndWithoutItsDateAndTime) {
    apri();
    compila();
    // The card has not been saved yet, so there is nothing to duplicate.
    w->cmdDuplicaClick();
    EXPECT_EQ(boxTexts(), QStringList{"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                      "questa è stata inserita in archivio."});
    w->cmdSalvaClick();
    ui::installScript(script);
    // After the save the card has a position. Duplicating now clears the position, day, month and
    // time and keeps the other fields.
    w->cmdDuplicaClick();
    EXPECT_EQ(boxTexts(), QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                      "Al termine premere Salva per inserire la scheda in archivio."});
    EXPECT_EQ(w->lblPosizione->text(), "");
    EXPECT_EQ(w->txtGiorno->currentText(), "");
    EXPECT_EQ(w->txtMese->currentText(), "");
    EXPECT_EQ(w->txtOreApp->currentText(), "00");
    // The screen keeps the spaces as typed; only the saved record is trimmed.
    EXPECT_EQ(w->txtPagatore->text(), "  Rossi Mario ");
    EXPECT_TRUE(w->chkDaConfermare->isChecked());
    w->txtGiorno->setEditText("12");
    w->txtMese->setEditText("Aprile");
    w->cmdSalvaClick();
    const auto records = letti("2024");
    // Saving the duplicate appends a second record with the new date and 00:00, and the card takes
    // position 2.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Data.text(), "12/04/2024");
    EXPECT_EQ(records[1].Ora.text(), "00:00");
    EXPECT_EQ(w->lblPosizione->text(), "2");
}

TEST_F(Card, OpeningAYearNeedsFourDigitsAndOpensNoFile) {
    activate(w);
    EXPECT_EQ(w->windowTitle(), " Gestione Quorvale Pro 3.0 - Scadenzario e Appuntamenti");
    // The year field starts with the fixed clock's current year and holds the focus.
    EXPECT_EQ(w->txtAnno->text(), "2024");
    EXPECT_TRUE(w->txtAnno->hasFocus());
    // Each text is shorter than four characters or holds a space or a letter. Every one gives the
    // same message and leaves the start panel shown.
    for (const char* anno : {" 202", "202", "ab12", "20 4", ""}) {
        ui::installScript(script);
        w->txtAnno->setText(QString::fromLatin1(anno));
        w->btnApri->click();
        EXPECT_EQ(boxTexts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."}) << anno;
        EXPECT_TRUE(w->panAvvio->isVisible());
        EXPECT_TRUE(w->txtAnno->hasFocus());
    }
    QFile::remove(path("2024.sca"));   // the alarm's own file
    w->txtAnno->setText("2031");
    w->btnApri->click();
    EXPECT_TRUE(w->panContainer->isVisible());
    EXPECT_FALSE(w->panAvvio->isVisible());
    EXPECT_EQ(w->lblFile->text(), path("2031.sca"));
    EXPECT_EQ(w->lblAnno->text(), "2031");
    EXPECT_EQ(w->windowTitle(), " Gestione Quorvale Pro 3.0 - Scadenzario e appuntamenti anno 2031");
    // Opening a year sets the file name, the year label and the title but does not create the
    // file.
    EXPECT_FALSE(QFile::exists(path("2031.sca")));
    ui::installScript(script);
    w->cmdPrimoClick();
    EXPECT_EQ(boxTexts(), QStringList{"L'archivio non contiene nessuna scheda."});
    // Reading the first card of a missing file reports an empty archive and creates the file.
    EXPECT_TRUE(QFile::exists(path("2031.sca")));
    // Every show starts again from the start panel.
    w->cmdEsciClick();
    activate(w);
    EXPECT_TRUE(w->panAvvio->isVisible());
    EXPECT_EQ(w->txtAnno->text(), "2024");
}

TEST_F(Card, TheMemberPickerFillsSixFieldsAndKeepsTheRecordNumber) {
    // A member record is written to the members' file. It sits in its own scope, so the
    // RecordFile's life ends before the picker reads the file.
    TIscrittoRec m{};
    m.Tesserato.setText("Verdi Anna");
    m.CodFisc.setText("VRDNNA90A41H501X");
    m.NumTessera.setText("T-9");
    m.Attivita.setText("Pilates");
    m.TelCel.setText("347 0000000");
    m.Recapito.setText("anna@example.it");
    m.Annullata.setText(FlagNo());
    {
        RecordFile<TIscrittoRec> f(IscrittiFile());
        f.append(m);
    }
    archivio("2024", {scadenza("20/06/2024", "1")});
    apri();
    w->cmdPrimoClick();
    // The picker is modal. The script checks its memory label, searches, selects the first row and
    // double-clicks it.
    script.onModal = [](QDialog& d) {
        auto* picker = qobject_cast<TfrmTrovaAnagrafica*>(&d);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->lblMemory->text(), "scadenzario");
        picker->btnCercaClick();
        picker->setCurrentRow(0);
        picker->lstRecordsDblClick();
    };
    ui::installScript(script);
    w->impPagClick();
    EXPECT_EQ(w->txtPagatore->text(), "Verdi Anna");
    EXPECT_EQ(w->txtCodFisc->text(), "VRDNNA90A41H501X");
    EXPECT_EQ(w->txtNumTessera->text(), "T-9");
    EXPECT_EQ(w->txtCarica->text(), "Pilates");
    EXPECT_EQ(w->txtTelCel->text(), "347 0000000");
    EXPECT_EQ(w->txtRecapito->text(), "anna@example.it");
    // Filling from the picker keeps the card's position, so the next save overwrites record 1
    // instead of appending.
    EXPECT_EQ(w->lblPosizione->text(), "1");
    w->cmdSalvaClick();
    EXPECT_EQ(letti("2024").at(0).Pagatore.text(), "Verdi Anna");
    EXPECT_EQ(letti("2024").size(), 1u);
}

TEST_F(Card, ListCombosTakeOnlyEnterAndTheLimitsFollowTheFields) {
    apri();
    // Picking from the list sets a current index. The keys below must not change the text, but
    // they do drop that index.
    w->txtMese->setCurrentIndex(w->txtMese->findText("Marzo"));   // as a pick from the drop-down leaves it
    ASSERT_NE(w->txtMese->currentIndex(), -1);
    ASSERT_FALSE(w->txtMese->hasFocus());
    w->txtMese->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_A, Qt::Key_Backspace, Qt::Key_Delete}) QTest::keyClick(w->txtMese, Qt::Key(key));
    EXPECT_EQ(w->txtMese->currentText(), "Marzo");
    EXPECT_EQ(w->txtMese->currentIndex(), -1);
    // Return moves the focus on to the hour combo.
    QTest::keyClick(w->txtMese, Qt::Key_Return);
    EXPECT_TRUE(w->txtOreApp->hasFocus());
    const std::pair<QLineEdit*, int> limiti[] = {{w->txtAvviso, 3}, {w->txtPagatore, 50}, {w->txtCodFisc, 16},
                                                 {w->txtAnticipi, 120}, {w->txtDettagli, 250}, {w->txtOfficina, 150},
                                                 {w->txtCosto, 15}, {w->txtNote, 250}};
    // The typing limits match the field lengths; the 250 for the cause is also what the save
    // keeps.
    for (auto [e, n] : limiti) EXPECT_EQ(typingLimit(e), n) << e->objectName().toStdString();
    EXPECT_EQ(w->txtAnno->maxLength(), 4);   // the year only the operator types
    w->txtNote->setFocus();
    // Return on the note, the last field, wraps the focus back to the day.
    QTest::keyClick(w->txtNote, Qt::Key_Return);
    EXPECT_TRUE(w->txtGiorno->hasFocus());
    w->txtCosto->setFocus();
    w->txtCosto->setText("");
    w->txtNote->setFocus();
    // Leaving an emptied amount fills it with 0,00.
    EXPECT_EQ(w->txtCosto->text(), "0,00");
}
