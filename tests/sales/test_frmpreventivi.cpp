/*
 * Tests the quotes window `TfrmPreventivi` and its stored record `TDocumentoRec`. The record's raw
 * bytes are checked against the `documento` builder, which gives the file layout. Further tests
 * cover saving, loading, clearing, the save checks, new-quote numbering from the settings file
 * plus the count of stored quotes, navigation with the kind of each notice box, and the issuer
 * section read on show and written on close. Pages, dialogs, help and the member picker follow.
 * The fixture supplies the window `w()`, the archive bytes `archivio()`, the position `pos()` and
 * the captured boxes.
 */
#include "documentotest.h"

#include "core/recordfile.h"
#include "members/memberpick.h"
#include "platform/inifile.h"
#include "sales/documentorec.h"
#include "shell/frmavvio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

namespace {

// The record's in-memory layout is the file layout. Raw struct bytes must equal those built field
// by field, including the last field starting at offset 3074.
TEST(DocumentoRec, FieldsLieWhereTheFileHasThem) {
    // Zero-initialised, so only the fields set below differ from the builder's defaults.
    TDocumentoRec r{};
    r.NumRic.setText(u"7/2025"_s);
    r.CittaCliente.setText(u"Forlì"_s);
    r.Desc30.setText(u"Ultima riga"_s);
    r.Prezzo01.setText(u"12,50"_s);
    r.Totale.setText(u"-3,00"_s);
    r.Saldata.setText(u"Sì"_s);
    // The struct's memory is read as bytes, so `sizeof r` must be the record length.
    const QByteArray bytes(reinterpret_cast<const char*>(&r), sizeof r);
    QByteArray expected = documento({numRic("7/2025"), cittaCliente("Forl\xec"), desc(30, "Ultima riga"),
                                     prezzo(1, "12,50"), totale("-3,00"), saldata(true)});
    expectSameBytes(bytes, expected);
    EXPECT_EQ(bytes.mid(3074), QByteArray("\x02\x53\xec", 3));
}

// Field limits apply while typing or setting. 60 characters give 50, and the last price is cut to
// its first ten characters. The corresponding total is 300 + 1234567890 = 1234568190, and the
// overall total adds the tax of 2, giving 1234568192. References are trimmed when saved, while the
// client's province stays lowercase.
TEST_F(DocumentoTest, ASavedQuoteIsTheRecordBuiltByHand) {
    typeText(w()->txtCliente, QString(60, u'x'));   // the field takes no more than its 50 characters
    w()->txtCittaCliente->setText(u"Città"_s);
    w()->txtRiferimenti->setText(u"  Rif. 12  "_s);
    w()->txtNumRic->setText(u"3/2025"_s);
    w()->txtData->setText(u"10/02/2025"_s);
    w()->txtDitta->setText(u"Centro Sportivo Ardesia"_s);
    w()->txtProvCliente->setEditText(u"fc"_s);   // as a picker writes it: stays as written
    w()->txtDesc[0]->setText(u"Abbonamento annuale"_s);
    w()->txtPrezzo[0]->setText(u"300,00"_s);
    w()->txtDesc[1]->setText(u"Solo descrizione"_s);
    w()->txtDesc[29]->setText(u"Ultima"_s);
    w()->txtPrezzo[29]->setText(u"1234567890,00"_s);   // cut to ten characters by the field
    w()->txtTassa->setText(u"2"_s);
    w()->chkSaldata->setChecked(true);
    w()->cmdSalva->click();

    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    // Position 1: the save appended the first record.
    EXPECT_EQ(pos(), u"1"_s);
    const QByteArray primo = documento({
        numRic("3/2025"), data("10/02/2025"), ditta("Centro Sportivo Ardesia"), cliente(QByteArray(50, 'x')),
        cittaCliente("Citt\xe0"), provCliente("fc"), riferimenti("Rif. 12"), desc(1, "Abbonamento annuale"),
        desc(2, "Solo descrizione"), desc(30, "Ultima"), prezzo(1, "300,00"), prezzo(30, "1234567890"),
        totCorrispettivi("1234568190"), acconti("0,00"), tassa("2,00"), totale("1234568192"), saldata(true),
    });
    expectSameBytes(archivio(), primo);

    // Saved again: the same record, overwritten.
    w()->chkSaldata->setChecked(false);
    w()->cmdSalva->click();
    EXPECT_EQ(archivio().size(), 3077);
    EXPECT_EQ(archivio().mid(3074), QByteArray("\x02\x4e\x6f", 3));
    EXPECT_EQ(boxTexts().last(), u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s);

    // A new quote is appended.
    w()->cmdNuovo->click();
    w()->txtCliente->setText(u"Bianchi Anna"_s);
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"2"_s);
    EXPECT_EQ(archivio().size(), 6154);
    // Only the first 3074 bytes are compared, because the first record's settled field was changed
    // by the second save.
    EXPECT_EQ(archivio().left(3077).mid(0, 3074), primo.left(3074));
}

// Loading fills every field as stored. The number is trimmed, the province stays lowercase, and a
// price such as "45,5" is left unformatted. Text typed beforehand, like the tax, is overwritten.
// The page and the focused field chosen before the load stay as they were; only a new card returns
// to page 1.
TEST_F(DocumentoTest, AHandBuiltQuoteFillsTheWindowAndKeepsPageAndFocus) {
    archivio({documento({numRic("1"), cliente("Primo")}),
              documento({numRic("  2/2025 "), data("05/01/2025"), ditta("Ditta \xe8"), provDitta("rm"),
                         libero02("Libero"), cliente("Rossi Mario"), provCliente("MI"), note("Nota"),
                         desc(12, "Corso di nuoto"), prezzo(12, "45,5"), pagamento("Bonifico"), banca("Banca"),
                         totCorrispettivi("45,50"), acconti("5,00"), tassa("2,00"), totale("42,50"),
                         saldata(true)})});
    // Calls the page handler directly to move to page 2, where `txtDesc[14]` lives.
    w()->imgAvanti_AClick();
    w()->txtDesc[14]->setFocus();
    w()->txtTassa->setText(u"9,99"_s);
    w()->cmdUltimo->click();

    EXPECT_EQ(pos(), u"2"_s);
    EXPECT_EQ(w()->txtNumRic->text(), u"2/2025"_s);
    EXPECT_EQ(w()->txtDitta->text(), u"Ditta è"_s);
    EXPECT_EQ(w()->txtProvDitta->currentText(), u"rm"_s);   // shown as stored
    EXPECT_EQ(w()->txtLibero02->text(), u"Libero"_s);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"MI"_s);
    EXPECT_EQ(w()->txtDesc[11]->text(), u"Corso di nuoto"_s);
    EXPECT_EQ(w()->txtPrezzo[11]->text(), u"45,5"_s);   // no exit rule runs on a load
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"45,50"_s);
    EXPECT_EQ(w()->txtTassa->text(), u"2,00"_s);
    EXPECT_EQ(w()->txtPagamento->text(), u"Bonifico"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"42,50"_s);
    EXPECT_TRUE(w()->chkSaldata->isChecked());
    EXPECT_TRUE(w()->grpPage02->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[14]);

    // A new card always starts on page 1.
    w()->cmdNuovo->click();
    EXPECT_TRUE(w()->grpPage01->isVisible());
    EXPECT_FALSE(w()->grpPage02->isVisible());
}

// `PulisciScheda` keeps the issuer, the tax, the payment terms and the bank. It empties the
// client, prices, total and position, unticks settled, resets advances to "0,00" and focuses the
// client field.
TEST_F(DocumentoTest, ClearingKeepsTheIssuerAndTheTerms) {
    w()->txtDitta->setText(u"Ditta"_s);
    w()->txtProvDitta->setEditText(u"BO"_s);
    w()->txtTassa->setText(u"2,00"_s);
    w()->txtPagamento->setText(u"Contanti"_s);
    w()->txtBanca->setText(u"Banca"_s);
    w()->txtCliente->setText(u"Rossi"_s);
    w()->txtProvCliente->setCurrentIndex(3);
    w()->txtPrezzo[4]->setText(u"5,00"_s);
    w()->txtAcconti->setText(u"1,00"_s);
    w()->txtTotale->setText(u"6,00"_s);
    w()->chkSaldata->setChecked(true);
    w()->lblPosizione->setText(u"4"_s);
    w()->PulisciScheda();

    EXPECT_EQ(w()->txtDitta->text(), u"Ditta"_s);
    EXPECT_EQ(w()->txtProvDitta->currentText(), u"BO"_s);
    // The province keeps its edit text but no list entry is selected.
    EXPECT_EQ(w()->txtProvDitta->currentIndex(), -1);
    EXPECT_EQ(w()->txtTassa->text(), u"2,00"_s);
    EXPECT_EQ(w()->txtPagamento->text(), u"Contanti"_s);
    EXPECT_EQ(w()->txtBanca->text(), u"Banca"_s);
    EXPECT_EQ(w()->txtCliente->text(), QString());
    EXPECT_EQ(w()->txtProvCliente->currentText(), QString());
    EXPECT_EQ(w()->txtPrezzo[4]->text(), QString());
    EXPECT_EQ(w()->txtAcconti->text(), u"0,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), QString());
    EXPECT_FALSE(w()->chkSaldata->isChecked());
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtCliente);
}

// The save checks in the order they run; the totals are computed before any of them.
TEST_F(DocumentoTest, SaveChecksRefuseInOrderWithTheTotalsAlreadyComputed) {
    // One refused save: the inputs, the only box expected, and the field that must get focus.
    struct Caso {
        const char* name;
        QString cliente, numero, data;
        QString message;
        // Pointer to the window member that should have focus after the refusal.
        QLineEdit* TfrmPreventivi::*focus;
    };
    const QString dataValida = u"Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                               u"necessario indicare una data valida nel formato gg/mm/anno."_s;
    // The checks run in order: client, then number, then date present, then date real. Each case
    // fills every earlier field validly so only the field under test fails. Whitespace-only client
    // and number count as empty.
    const Caso casi[] = {
        {"all blank", u"  "_s, u""_s, u""_s,
         u"Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente."_s,
         &TfrmPreventivi::txtCliente},
        {"no number", u"Rossi"_s, u" "_s, u"01/02/2025"_s,
         u"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."_s,
         &TfrmPreventivi::txtNumRic},
        {"no date", u"Rossi"_s, u"1"_s, u""_s,
         u"Attenzione: per salvare la scheda è necessario indicare la data del preventivo."_s,
         &TfrmPreventivi::txtData},
        {"a date that does not exist", u"Rossi"_s, u"1"_s, u"31/02/2025"_s, dataValida, &TfrmPreventivi::txtData},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        // The script is reinstalled each round, so each round sees exactly its own single box.
        ui::installScript(script);
        w()->PulisciScheda();
        w()->txtCliente->setText(c.cliente);
        w()->txtNumRic->setText(c.numero);
        w()->txtData->setText(c.data);
        // A price of 10 shows that the totals become "10,00" before any check refuses. The archive
        // stays empty.
        w()->txtPrezzo[0]->setText(u"10"_s);
        w()->txtDesc[0]->setFocus();
        w()->cmdSalva->click();
        EXPECT_EQ(boxTexts(), QStringList{c.message});
        EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Warning});
        EXPECT_EQ(QApplication::focusWidget(), w()->*c.focus);
        EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"10,00"_s);
        EXPECT_EQ(w()->txtTotale->text(), u"10,00"_s);
        EXPECT_EQ(archivio().size(), 0);
    }
}

// The number a new quote gets: the start of the numbering plus the quotes already stored.
TEST_F(DocumentoTest, NewQuoteNumbers) {
    struct Caso {
        const char* name;
        // A null `inizio` or `solare` means the key is not written, which tests the default.
        const char* inizio;   // nullptr: no key
        const char* solare;
        int stored;
        QDate oggi;
        QString numero;
    };
    // The number is start plus stored quotes. A missing or blank start counts as 1, so an empty
    // archive gives 1 and two stored quotes give 3, while a start of 100 with three quotes gives
    // 103. Only the exact value "Sì" adds "/" plus today's year. In the 2025 archive on a 2026
    // date, that gives "103/2026".
    const Caso casi[] = {
        {"no start, empty archive", nullptr, nullptr, 0, QDate(2025, 3, 5), u"1"_s},
        {"start 100, three quotes", "100", "No", 3, QDate(2025, 3, 5), u"103"_s},
        {"with the year of today, in the 2025 archive", "100", "Sì", 3, QDate(2026, 3, 5), u"103/2026"_s},
        {"only Sì exactly adds the year", "100", "sì", 3, QDate(2026, 3, 5), u"103"_s},
        {"blank start counts as 1", "  ", "SI", 2, QDate(2026, 3, 5), u"3"_s},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        // The settings file is deleted each round so keys from an earlier case cannot carry over.
        QFile::remove(path(u"Quorvale.ini"_s));
        IniFile ini(path(u"Quorvale.ini"_s));
        if (c.inizio) ini.writeString(u"Numerazione Preventivi"_s, u"Inizio"_s, QString::fromUtf8(c.inizio));
        if (c.solare)
            ini.writeString(u"Numerazione Preventivi"_s, u"Indicazione Anno Solare"_s, QString::fromUtf8(c.solare));
        QByteArray all;
        for (int i = 0; i < c.stored; ++i) all += documento({cliente("x")});
        writeBytes(u"2025.pre"_s, all);
        // A fixed clock makes the new date and the year suffix predictable.
        ui::fixClock(QDateTime(c.oggi, QTime(9, 0)));
        ui::installScript(script);
        // A client and a position are set first, so the test can show the new card clears both.
        w()->txtCliente->setText(u"resto"_s);
        w()->lblPosizione->setText(u"1"_s);
        w()->cmdNuovo->click();
        EXPECT_EQ(w()->txtNumRic->text(), c.numero);
        EXPECT_EQ(w()->txtData->text(), c.oggi.toString(u"dd/MM/yyyy"_s));
        EXPECT_EQ(w()->txtCliente->text(), QString());
        EXPECT_EQ(pos(), QString());
        EXPECT_EQ(QApplication::focusWidget(), w()->txtCliente);
        EXPECT_TRUE(boxTexts().isEmpty());
    }
}

// A start that is not a number gives an error box with the archive access text. The card is still
// cleared and gets no number or date, while `lblInizio` shows the raw value. When the archive
// cannot be opened, the card is left untouched.
TEST_F(DocumentoTest, NewQuoteFailures) {
    // A start that is no number: the card is cleared, and stays without number and date.
    IniFile(path(u"Quorvale.ini"_s)).writeString(u"Numerazione Preventivi"_s, u"Inizio"_s, u"abc"_s);
    w()->txtCliente->setText(u"resto"_s);
    w()->cmdNuovo->click();
    EXPECT_EQ(boxTexts(), QStringList{ArchiveAccessError()});
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Error});
    EXPECT_EQ(w()->txtCliente->text(), QString());
    EXPECT_EQ(w()->txtNumRic->text(), QString());
    EXPECT_EQ(w()->txtData->text(), QString());
    EXPECT_EQ(w()->lblInizio->text(), u"abc"_s);

    // An archive that cannot be opened: the card is left as it was.
    ui::installScript(script);
    IniFile(path(u"Quorvale.ini"_s)).writeString(u"Numerazione Preventivi"_s, u"Inizio"_s, u"1"_s);
    QFile::remove(path(u"2025.pre"_s));
    // A directory with the archive's name makes opening it fail.
    QDir(folder.path()).mkdir(u"2025.pre"_s);
    w()->txtCliente->setText(u"resto"_s);
    w()->cmdNuovo->click();
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Error});
    EXPECT_EQ(w()->txtCliente->text(), u"resto"_s);
}

// Navigation over an empty archive, at both ends and from a new card, with the kind of each notice.
TEST_F(DocumentoTest, Navigation) {
    const QString vuoto = u"L'archivio non contiene nessuna scheda."_s;
    // On an empty archive, each of the four moves shows the same information box. They also leave
    // an archive file behind.
    for (auto cmd : {&TfrmPreventivi::cmdPrimo, &TfrmPreventivi::cmdIndietro, &TfrmPreventivi::cmdAvanti,
                     &TfrmPreventivi::cmdUltimo})
        (w()->*cmd)->click();
    EXPECT_EQ(boxTexts(), QStringList(4, vuoto));
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>(4, ui::Box::Information));
    EXPECT_TRUE(QFile::exists(path(u"2025.pre"_s)));

    archivio({documento({cliente("uno")}), documento({cliente("due")}), documento({cliente("tre")})});
    ui::installScript(script);
    // From a new card, both forward and back land on record 1. At either end, a move does nothing
    // and shows no box.
    w()->cmdAvanti->click();   // from a new card: quote 1
    EXPECT_EQ(w()->txtCliente->text(), u"uno"_s);
    w()->cmdIndietro->click();   // on quote 1: nothing
    EXPECT_EQ(pos(), u"1"_s);
    w()->cmdUltimo->click();
    w()->cmdAvanti->click();   // on the last: nothing
    EXPECT_EQ(pos(), u"3"_s);
    w()->cmdIndietro->click();
    EXPECT_EQ(w()->txtCliente->text(), u"due"_s);
    // Calls the new-card handler directly, which clears the position again.
    w()->cmdNuovoClick();
    w()->cmdIndietro->click();   // from a new card: quote 1
    EXPECT_EQ(pos(), u"1"_s);
    EXPECT_TRUE(boxTexts().isEmpty());

    // A failed archive: warning for the first-record command, error for the others and the save.
    QFile::remove(path(u"2025.pre"_s));
    QDir(folder.path()).mkdir(u"2025.pre"_s);
    // Number and date are filled so the save passes its checks and reaches the archive. The client
    // is still the loaded one.
    w()->txtNumRic->setText(u"1"_s);
    w()->txtData->setText(u"01/01/2025"_s);
    for (auto cmd : {&TfrmPreventivi::cmdPrimo, &TfrmPreventivi::cmdIndietro, &TfrmPreventivi::cmdAvanti,
                     &TfrmPreventivi::cmdUltimo, &TfrmPreventivi::cmdSalva})
        (w()->*cmd)->click();
    EXPECT_EQ(boxTexts(), QStringList(5, ArchiveAccessError()));
    // All five boxes share the archive access text. First-record and save give warnings; back,
    // forward and last give errors. The card keeps the record it showed.
    EXPECT_EQ(boxKinds(), (std::vector<ui::Box>{ui::Box::Warning, ui::Box::Error, ui::Box::Error, ui::Box::Error,
                                                ui::Box::Warning}));
    EXPECT_EQ(w()->txtCliente->text(), u"uno"_s);
}

// The issuer section is read when the window is shown and written, trimmed, when it closes.
TEST_F(DocumentoTest, TheIssuerSectionFollowsTheWindow) {
    // On show, the issuer fields are read from the "Ditta Emittente" section. `btnCancDitta`
    // empties the nine issuer fields and focuses `txtDitta`. On close, all twelve keys are written
    // back, trimmed.
    const QString sezione = u"Ditta Emittente"_s;
    IniFile ini(path(u"Quorvale.ini"_s));
    const QStringList chiavi = {u"Nome"_s,           u"Indirizzo"_s,      u"CAP"_s,            u"Comune"_s,
                                u"Provincia"_s,      u"Partita IVA"_s,    u"Codice Fiscale"_s, u"Campo Libero 1"_s,
                                u"Campo Libero 2"_s, u"Tassa"_s,          u"Pagamento"_s,      u"Banca"_s};
    // Every key except the province gets "v " plus its own name, so each field can be traced to
    // the key it came from.
    for (const QString& k : chiavi) ini.writeString(sezione, k, k == u"Provincia" ? u"RM"_s : u"v "_s + k);
    w()->Hide();
    w()->Show();
    activate(w());
    EXPECT_EQ(w()->txtDitta->text(), u"v Nome"_s);
    EXPECT_EQ(w()->txtProvDitta->currentText(), u"RM"_s);
    EXPECT_EQ(w()->txtTassa->text(), u"v Tassa"_s);
    EXPECT_EQ(w()->txtBanca->text(), u"v Banca"_s);
    EXPECT_EQ(w()->txtCliente->text(), QString());

    w()->btnCancDitta->click();
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDitta);
    w()->txtPagamento->setText(u"  Rimessa diretta  "_s);
    w()->cmdEsci->click();
    EXPECT_FALSE(w()->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // The "?" default tells a missing key from an empty one: each of the nine cleared keys exists
    // and is empty.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(ini.readString(sezione, chiavi[i], u"?"_s), QString()) << chiavi[i].toStdString();
    EXPECT_EQ(ini.readString(sezione, u"Tassa"_s), u"v Tassa"_s);
    EXPECT_EQ(ini.readString(sezione, u"Pagamento"_s), u"Rimessa diretta"_s);
    EXPECT_EQ(ini.readString(sezione, u"Banca"_s), u"v Banca"_s);
    EXPECT_TRUE(boxTexts().isEmpty());
}

// What the program writes into a field (the issuer and the terms from the settings, the new
// document's number and date) is read from its start, as a loaded document is; what the operator
// types leaves the cursor after it.
TEST_F(DocumentoTest, FieldsTheProgramFillsShowTheStartOfTheirText) {
    // The long values are there so a field whose cursor sat at the end would show the end of its
    // text instead of the start.
    IniFile ini(path(u"Quorvale.ini"_s));
    const QString sezione = u"Ditta Emittente"_s;
    ini.writeString(sezione, u"Nome"_s, u"Centro Sportivo Olimpia S.S.D. a r.l. - Sede di Bologna"_s);
    ini.writeString(sezione, u"Campo Libero 1"_s, u"Tel. 051 6401234 - info@centrosportivoolimpia.it"_s);
    ini.writeString(sezione, u"Pagamento"_s, u"Bonifico bancario a 30 giorni data fattura"_s);
    ini.writeString(sezione, u"Banca"_s, u"Banca di Bologna - IBAN IT60X0542811101000000123456"_s);
    w()->Hide();
    w()->Show();
    activate(w());
    w()->cmdNuovo->click();
    for (QLineEdit* e : {w()->txtDitta, w()->txtLibero01, w()->txtPagamento, w()->txtBanca, w()->txtNumRic, w()->txtData}) {
        EXPECT_FALSE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(e->cursorPosition(), 0) << e->objectName().toStdString();
    }
    typeText(w()->txtCliente, u"Rossi"_s);
    // Typing five characters leaves the cursor at 5.
    EXPECT_EQ(w()->txtCliente->cursorPosition(), 5);
}

// Closing saves the issuer fields of the quote on screen, not the values in the settings. The
// quote's empty bank is written as an empty key, which the "?" default shows.
TEST_F(DocumentoTest, ClosingWritesTheIssuerOfTheQuoteShown) {
    archivio({documento({ditta("Altra Ditta"), provDitta("PD"), cliente("x"), tassa("1,50"),
                         pagamento("Assegno")})});
    w()->cmdPrimo->click();
    w()->Close();
    IniFile ini(path(u"Quorvale.ini"_s));
    EXPECT_EQ(ini.readString(u"Ditta Emittente"_s, u"Nome"_s), u"Altra Ditta"_s);
    EXPECT_EQ(ini.readString(u"Ditta Emittente"_s, u"Provincia"_s), u"PD"_s);
    EXPECT_EQ(ini.readString(u"Ditta Emittente"_s, u"Tassa"_s), u"1,50"_s);
    EXPECT_EQ(ini.readString(u"Ditta Emittente"_s, u"Pagamento"_s), u"Assegno"_s);
    EXPECT_EQ(ini.readString(u"Ditta Emittente"_s, u"Banca"_s, u"?"_s), QString());
}

TEST_F(DocumentoTest, AFailedIssuerWriteIsReportedAndTheMainMenuStillComesBack) {
    // A directory in place of the settings file makes the issuer write fail. Closing still reports
    // one error and brings back the start window.
    QDir(folder.path()).mkdir(u"Quorvale.ini"_s);
    w()->Close();
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Error});
    EXPECT_TRUE(boxTexts().value(0).startsWith(u"Attenzione: il sistema non permette di salvare i dati della Ditta "
                                               u"emittente."_s));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(w()->isVisible());
}

// Each page move focuses the first description of the new page: 0, 10 and 20, ten rows per page.
// The first page's back arrow and the last page's forward arrow are shown and enabled, but keep
// the page and the focus. The today button writes the clock's date as dd/MM/yyyy.
TEST_F(DocumentoTest, PagesAndToday) {
    // The first page's back arrow is in view like the others, and leads nowhere.
    QTest::mouseClick(w()->txtDesc[3], Qt::LeftButton);
    EXPECT_TRUE(w()->imgIndietro_A->isVisible());
    EXPECT_TRUE(w()->imgIndietro_A->isEnabled());
    QTest::mouseClick(w()->imgIndietro_A, Qt::LeftButton);
    EXPECT_TRUE(w()->grpPage01->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[3]);

    w()->imgAvanti_A->click();
    EXPECT_TRUE(w()->grpPage02->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[10]);
    w()->imgAvanti_B->click();
    EXPECT_TRUE(w()->grpPage03->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[20]);
    // So is the last page's forward arrow.
    EXPECT_TRUE(w()->imgAvanti_C->isVisible());
    EXPECT_TRUE(w()->imgAvanti_C->isEnabled());
    QTest::mouseClick(w()->imgAvanti_C, Qt::LeftButton);
    EXPECT_TRUE(w()->grpPage03->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[20]);
    w()->imgIndietro_C->click();
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[10]);
    w()->imgIndietro_B->click();
    EXPECT_TRUE(w()->grpPage01->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtDesc[0]);

    ui::fixClock(QDateTime(QDate(2026, 3, 5), QTime(8, 0)));
    w()->impOggi->click();
    EXPECT_EQ(w()->txtData->text(), u"05/03/2026"_s);
}

TEST_F(DocumentoTest, TheDialogsItOpens) {
    QStringList aperte;
    // Each modal dialog is recorded by object name and title, plus the text of its `lblMemory`
    // label if it has one.
    script.onModal = [&](QDialog& d) {
        aperte << d.objectName() + u" "_s + d.windowTitle();
        if (auto* key = d.findChild<QLabel*>(u"lblMemory"_s)) aperte.last() += u" ["_s + key->text() + u"]"_s;
    };
    ui::installScript(script);
    // A client code made only of digits (surrounding spaces included) opens the VAT dialog. The
    // 16-character issuer code opens the fiscal code dialog, and the issuer VAT button opens the
    // VAT dialog.
    w()->txtCodFiscCliente->setText(u" 01234567890 "_s);
    w()->txtCodFiscDitta->setText(u"RSSMRA80A01H501U"_s);
    for (QToolButton* b : {w()->cmdNumerazione, w()->btnLogo, w()->cmdGuida, w()->impDatiCliente,
                           w()->btnCodFiscCliente, w()->btnCodFiscDitta, w()->btnIvaDitta})
        b->click();
    // One dialog per button, in click order.
    ASSERT_EQ(aperte.size(), 7);
    EXPECT_EQ(aperte[0], u"frmNumerazione Impostazione inizio numerazione preventivi [preventivi]"_s);
    EXPECT_TRUE(aperte[1].startsWith(u"frmLogo"_s));
    EXPECT_TRUE(aperte[2].startsWith(u"frmGuida"_s));
    EXPECT_TRUE(aperte[3].startsWith(u"frmTrovaAnagrafica"_s) && aperte[3].endsWith(u"[preventivi]"_s));
    EXPECT_TRUE(aperte[4].startsWith(u"frmPartitaIva"_s));   // digits only: a VAT number
    EXPECT_TRUE(aperte[5].startsWith(u"frmCodFisc"_s));
    EXPECT_TRUE(aperte[6].startsWith(u"frmPartitaIva"_s));
}

TEST_F(DocumentoTest, TheHelpHasThirteenParagraphs) {
    EXPECT_EQ(TfrmPreventivi::titoloGuida(), u"Applicazioni Emissione Preventivi ed Emissione Ricevute."_s);
    // The help text is thirteen paragraphs, each separated by an empty CRLF line.
    EXPECT_EQ(TfrmPreventivi::testoGuida().split(u"\r\n\r\n"_s).size(), 13);
    EXPECT_TRUE(TfrmPreventivi::testoGuida().contains(u"Gestione Quorvale Pro 3.0"_s));
}

// The member picker writes the seven client fields under the key "preventivi", nothing else.
TEST_F(DocumentoTest, APickedMemberFillsTheClient) {
    // The picker trims the member name and keeps the province as written. It leaves notes, totals
    // and the position alone, so the picked client is not saved on its own.
    TIscrittoRec r{};
    r.Tesserato.setText(u" Verdi Lucia "_s);
    r.IndirizzoRes.setText(u"Via Roma 1"_s);
    r.CapRes.setText(u"47121"_s);
    r.ComuneRes.setText(u"Forlì"_s);
    r.ProvRes.setText(u"fc"_s);
    r.CodFisc.setText(u"VRDLCU80A41D704X"_s);
    r.PartitaIva.setText(u"01234567890"_s);
    r.Note.setText(u"nota del socio"_s);
    w()->txtNote->setText(u"mia nota"_s);
    w()->txtTotale->setText(u"1,00"_s);
    // The picker is looked up by its key; a null result means no picker is registered under
    // "preventivi".
    const MemberPick* pick = memberPick(u"preventivi"_s);
    ASSERT_NE(pick, nullptr);
    (*pick)(r, 4);
    EXPECT_EQ(w()->txtCliente->text(), u"Verdi Lucia"_s);
    EXPECT_EQ(w()->txtViaCliente->text(), u"Via Roma 1"_s);
    EXPECT_EQ(w()->txtCapCliente->text(), u"47121"_s);
    EXPECT_EQ(w()->txtCittaCliente->text(), u"Forlì"_s);
    EXPECT_EQ(w()->txtProvCliente->currentText(), u"fc"_s);
    EXPECT_EQ(w()->txtCodFiscCliente->text(), u"VRDLCU80A41D704X"_s);
    EXPECT_EQ(w()->txtIvaCliente->text(), u"01234567890"_s);
    EXPECT_EQ(w()->txtNote->text(), u"mia nota"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"1,00"_s);
    EXPECT_EQ(pos(), QString());
}

}  // namespace
