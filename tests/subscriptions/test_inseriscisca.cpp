/*
 * Tests the command that copies the subscription on screen into the deadlines file of its expiry
 * year. The tests cover the checks that stop its dialog from opening, the values the dialog is
 * prefilled with, the fixed-size record appended on confirm, how the deadlines window reads that
 * record back, and what happens on a failed write or on cancel. The fixture stores one
 * subscription and shows it. alDialogo hooks every modal opening of frmInserisciSca, counting it
 * in aperti and running the test's action while the dialog is still open. Assertions inside that
 * action therefore run before click() returns, and aperti is read afterwards.
 */
#include "abbonamentitest.h"
#include "common/archive.h"
#include "deadlines/frmscadenzario.h"
#include "subscriptions/frminseriscisca.h"

#include <QFile>

namespace {

// A deadline built by hand: the 25 fields of the deadlines file in their order.
QByteArray scadenza(const QByteArray& giorno, const QByteArray& mese, const QByteArray& anno, const QByteArray& data,
                    const QByteArray& avviso, const QByteArray& pagatore, const QByteArray& codFisc,
                    const QByteArray& numTessera, const QByteArray& recapito, const QByteArray& dettagli,
                    const QByteArray& costo, const QByteArray& contatto) {
    // The capacities add up to 1343 and the 1368 asserted below is 25 more, one byte per field.
    // The fixed values are hours "00", minutes "00" and time "00:00". The deadlines window in
    // TheDeadlinesWindowShowsTheExpiryAtMidnight expects the record's last two fields to leave "to
    // confirm" unchecked and "done" checked.
    return inFila({{2, giorno},   {10, mese},    {4, anno},        {10, data},      {2, "00"},     {2, "00"},
                   {5, "00:00"},  {3, avviso},   {50, pagatore},   {16, codFisc},   {50, numTessera}, {50, ""},
                   {30, ""},      {50, recapito}, {120, ""},       {50, ""},        {120, ""},     {50, ""},
                   {250, dettagli}, {150, ""},  {15, costo},      {50, contatto},  {250, ""},     {2, "No"},
                   {2, "S\xec"}});
}

// Each test starts from a stored card shown on screen and counts how often the insertion dialog
// opens.
class InserisciScaTest : public AbbonamentiTest {
protected:
    // A stored subscription on screen, expiring on 09/01/2025.
    void schedaSalvata(const QByteArray& ricevuta = "Ric. 12") {
        // One record in 2024.abb: the subscription is filed under its start year, while the
        // deadline goes into its expiry year's file.
        Abbonamento a = abbonamento("5", "Rossi Mario");
        a.ricevuta = ricevuta;
        archivio(u"2024.abb"_s, {a});
        // Showing the first record gives the card a position, which the first check requires.
        w()->cmdPrimo->click();
    }
    // The dialog as it opens: what it was given, then `fai` on it.
    void alDialogo(std::function<void(TfrmInserisciSca&)> fai) {
        // Reset so that aperti counts only the openings after this hook is set.
        aperti = 0;
        script.onModal = [this, fai](QDialog& d) {
            // Any other modal window is left to the rest of the script.
            if (d.objectName() != u"frmInserisciSca"_s) return;
            ++aperti;
            fai(static_cast<TfrmInserisciSca&>(d));
        };
        ui::installScript(script);
    }
    int aperti = 0;
};

TEST_F(InserisciScaTest, ChecksBeforeTheDialogOpens) {
    const QString salvare = u"Attenzione: per salvare la scheda nello Scadenzario è necessario indicare "_s;
    const QString valida = u"\n\r\n\rPer poter salvare la scheda nello Scadenzario è necessario indicare una data valida."_s;
    const QString anno = u"Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."_s;
    auto annoRic = [](const char* t) {
        return [t](TfrmAbbonamenti* f) { f->lblAnnoRic->setText(QString::fromLatin1(t)); };
    };
    // Clearing the position makes the card count as never saved, which is the first check and
    // sends focus to txtGiornoRit.
    std::vector<CasoControllo> casi = {
        {"never saved", [](TfrmAbbonamenti* f) { f->lblPosizione->clear(); },
         u"Attenzione: per inserire i dati nello Scadenzario è prima necessario salvare in archivio la scheda "
         u"dell'abbonamento."_s,
         ui::Box::Warning, "txtGiornoRit"},
    };
    // Appends the shared subscriber-field cases, whose messages start with `salvare`.
    for (auto& c : casiAbbonato(salvare)) casi.push_back(std::move(c));
    casi.insert(casi.end(), {
        {"expiry month no month", scrivi(&TfrmAbbonamenti::txtMeseRic, "Aprilee"),
         u"Attenzione: selezionare il mese dal menu a cascata."_s + valida, ui::Box::Warning, "txtMeseRic"},
        {"year of two digits", annoRic("24"), anno, ui::Box::Warning, "lblAnnoRic"},
        {"year with a blank", annoRic(" 202"), anno, ui::Box::Warning, "lblAnnoRic"},
        {"31 April",
         [](TfrmAbbonamenti* f) {
             // 31/04/2025 fails as a date and is reported in a Plain box, unlike the other checks'
             // Warning boxes.
             f->txtGiornoRic->setEditText(u"31"_s);
             f->txtMeseRic->setEditText(u"Aprile"_s);
         },
         u"Attenzione: la data 31/04/2025 non esiste."_s + valida, ui::Box::Plain, "txtGiornoRic"},
    });
    // A no-op action still counts openings, so aperti stays 0 only if every case stopped before
    // the dialog.
    alDialogo([](TfrmInserisciSca&) {});
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh stored card, so one case's damage does not carry into the
        // next.
        schedaSalvata();
        // Focus is moved elsewhere first, so the focus check proves the command itself moved it to
        // the faulty field.
        w()->txtIncaricato->setFocus();
        c.guasta(w());
        ui::installScript(script);
        w()->btnInserisciSca->click();
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].text, c.messaggio);
        EXPECT_EQ(ui::shownBoxes()[0].kind, c.tipo);
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
    }
    EXPECT_EQ(aperti, 0);
    EXPECT_EQ(w()->lblDataRic->text(), u"31/04/2025"_s);   // composed before it was found wrong
    // No check may create the deadlines file.
    EXPECT_FALSE(QFile::exists(path(u"2025.sca"_s)));

    // A new card not yet saved: the first check.
    w()->cmdNuovo->click();
    ui::installScript(script);
    w()->btnInserisciSca->click();
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_EQ(focusName(), u"txtGiornoRit"_s);
}

TEST_F(InserisciScaTest, ApplyingAppendsTheDeadlineOfTheExpiryYear) {
    // 31 + 49 = 80 bytes, longer than the 50-byte contact field of the record.
    const QByteArray ricevuta = QByteArray("Ricevuta n. 12 del 10/01/2024, ") + QByteArray(49, 'x');
    ASSERT_EQ(ricevuta.size(), 80);
    schedaSalvata(ricevuta);
    // The record must carry 0,00, not the amount stored in 2024.abb.
    w()->txtImporto->setText(u"0,00"_s);   // edited after saving: the screen is what counts
    QStringList prefill;
    alDialogo([this, &prefill](TfrmInserisciSca& d) {
        prefill = {d.windowTitle(), d.lblFile->text(), d.lblScadenzario->text(), d.txtGiorno->text(),
                   d.txtMese->text(), d.lblAnno->text(), d.txtPagatore->text(), d.txtCodFisc->text(),
                   d.txtNumTessera->text(), d.txtRecapito->text(), d.txtDettagli->text(), d.txtCosto->text(),
                   d.txtContatto->text(), d.txtAvviso->text()};
        EXPECT_EQ(d.txtAvviso->maxLength(), 3);
        d.txtAvviso->setFocus();
        d.txtAvviso->selectAll();
        // The record ends up with notice "7", so the letter never reaches the field.
        QTest::keyClicks(d.txtAvviso, "x7");
        d.btnChiudi->click();
        // The first opening writes record 1. On the second click below, aperti is 2 and record 2
        // is written.
        EXPECT_EQ(d.lblPosizione->text(), QString::number(aperti));   // the record number written
    });
    w()->btnInserisciSca->click();

    EXPECT_EQ(aperti, 1);
    // The dialog shows the whole 80-byte receipt as contact, the notice defaults to "1", and the
    // year comes from the expiry date.
    const QStringList atteso = {u" Inserimento abbonamento in Scadenzario"_s, path(u"2025.sca"_s),
                                u"Scadenzario anno 2025"_s, u"09"_s, u"Gennaio"_s, u"2025"_s, u"Rossi Mario"_s,
                                u"RSSMRA80A01H501U"_s, u"T-125"_s, u"3331234567"_s, u"Annuale sala pesi"_s,
                                u"0,00"_s, QString::fromLatin1(ricevuta), u"1"_s};
    EXPECT_EQ(prefill, atteso);
    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata salvata nello Scadenzario."_s});
    EXPECT_EQ(w()->lblDataRic->text(), u"09/01/2025"_s);
    const QByteArray deadline = scadenza("09", "Gennaio", "2025", "09/01/2025", "7", "Rossi Mario",
                                         "RSSMRA80A01H501U", "T-125", "3331234567", "Annuale sala pesi", "0,00",
                                         ricevuta.left(50));
    ASSERT_EQ(deadline.size(), 1368);
    EXPECT_EQ(bytes(u"2025.sca"_s), deadline);

    // Every use appends one more; the subscriptions file is not touched.
    const QByteArray abbonamenti = bytes(u"2024.abb"_s);
    // A second click, same card, appends an identical record.
    w()->btnInserisciSca->click();
    EXPECT_EQ(bytes(u"2025.sca"_s), deadline + deadline);
    EXPECT_EQ(bytes(u"2024.abb"_s), abbonamenti);
}

// The record written by the dialog is read back through the deadlines window of year 2025.
TEST_F(InserisciScaTest, TheDeadlinesWindowShowsTheExpiryAtMidnight) {
    schedaSalvata();
    alDialogo([](TfrmInserisciSca& d) { d.btnChiudi->click(); });
    w()->btnInserisciSca->click();
    ASSERT_EQ(aperti, 1);

    TfrmScadenzario* s = frmScadenzario;
    activate(s);
    s->txtAnno->setText(u"2025"_s);
    s->btnApri->click();
    s->cmdPrimo->click();
    EXPECT_EQ(s->lblPosizione->text(), u"1"_s);
    EXPECT_EQ(s->lblData->text(), u"09/01/2025"_s);
    EXPECT_EQ(s->lblOra->text(), u"00:00"_s);
    EXPECT_EQ(s->txtOreApp->currentText(), u"00"_s);
    EXPECT_EQ(s->txtMinutiApp->currentText(), u"00"_s);
    EXPECT_EQ(s->txtPagatore->text(), u"Rossi Mario"_s);
    // The default notice of 1 day is stored, since the dialog was closed without editing it.
    EXPECT_EQ(s->txtAvviso->text(), u"1"_s);
    EXPECT_FALSE(s->chkDaConfermare->isChecked());
    EXPECT_TRUE(s->chkEffettuata->isChecked());
}

TEST_F(InserisciScaTest, AFailedWriteKeepsTheDialogOpen) {
    schedaSalvata();
    // One zero-filled record already fills slot 1. With a 2000-byte limit, appending a second
    // record (to 2736 bytes) fails.
    writeBytes(u"2025.sca"_s, QByteArray(1368, '\0'));
    bool chiuso = false;
    QStringList avvisi;
    alDialogo([&](TfrmInserisciSca& d) {
        // Records whether the dialog closes at any point.
        QObject::connect(&d, &QDialog::finished, [&] { chiuso = true; });
        {
            FileSizeLimit limite(2000);
            d.btnChiudi->click();
        }
        avvisi = QStringList{boxTexts()};
        EXPECT_FALSE(chiuso);
        // No record number is shown after the failed write.
        EXPECT_EQ(d.lblPosizione->text(), QString());
        d.btnChiudi->click();   // the operator tries again
        // With the limit lifted, the retry writes record 2 after the existing one.
        EXPECT_EQ(d.lblPosizione->text(), u"2"_s);
    });
    w()->btnInserisciSca->click();
    // First the error box from the failed write, then the confirmation from the retry.
    ASSERT_EQ(ui::shownBoxes().size(), 2u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, ArchiveAccessError());
    EXPECT_EQ(ui::shownBoxes()[1].text, u"La scheda corrente è stata salvata nello Scadenzario."_s);
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(bytes(u"2025.sca"_s).size(), 2 * 1368);
}

// A blank notice is refused with a warning and focus goes back to it. Cancelling afterwards writes
// no file.
TEST_F(InserisciScaTest, NoticeDaysAreRequiredAndCancelWritesNothing) {
    schedaSalvata();
    alDialogo([this](TfrmInserisciSca& d) {
        // The dialog must be active for the focus assertion below to mean anything.
        activate(&d);
        d.txtAvviso->setText(u" "_s);
        d.txtPagatore->setFocus();
        d.btnChiudi->click();
        EXPECT_EQ(boxTexts(),
                  QStringList{u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s});
        EXPECT_EQ(QApplication::focusWidget(), d.txtAvviso);
        // The payer comes from the card and cannot be edited in the dialog.
        EXPECT_TRUE(d.txtPagatore->isReadOnly());
        d.btnAnnulla->click();
    });
    w()->btnInserisciSca->click();
    EXPECT_EQ(aperti, 1);
    // Only the warning is shown, with no confirmation box.
    EXPECT_EQ(boxTexts().size(), 1);
    EXPECT_FALSE(QFile::exists(path(u"2025.sca"_s)));
}

}  // namespace
