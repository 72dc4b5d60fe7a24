/*
 * Tests of the receipt window, driven through its controls and checked against the raw bytes of
 * the yearly archive and the message boxes it shows. A receipt record is built here by hand from a
 * table of 86 text fields and their capacities. Each field is stored as a length byte, the
 * Windows-1252 text and NUL padding, and a three-byte paid flag follows, making 3077 bytes in all.
 * Each test seeds the archive through archivio(), clicks the window's commands, then reads back
 * pos(), boxTexts(), control texts and the archive bytes.
 */
#include "ricevutetest.h"
#include "sales/serviziotest.h"

#include "common/archive.h"
#include "platform/controls.h"
#include "platform/inifile.h"
#include "core/recordfile.h"
#include "sales/frmtrovaservizi.h"
#include "sales/serviziorec.h"
#include "shell/frmavvio.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

namespace {

// The 86 text fields of a receipt in record order: the control that shows each and its capacity.
struct CampoRicevuta {
    // Object name of the control that shows the field, looked up with findChild.
    QString control;
    // Bytes the field can hold after its length byte; texts are padded to this with NULs.
    int capacity;
};
// The order is the record order, so index i is also the field's place in the record: the fixed
// fields come first, then the 30 descriptions, the 30 prices and the four totals.
std::vector<CampoRicevuta> campiRicevuta() {
    std::vector<CampoRicevuta> c = {
        {u"txtNumRic"_s, 30},      {u"txtData"_s, 20},          {u"txtDitta"_s, 50},       {u"txtViaDitta"_s, 50},
        {u"txtCapDitta"_s, 12},    {u"txtCittaDitta"_s, 50},    {u"txtProvDitta"_s, 2},    {u"txtIvaDitta"_s, 30},
        {u"txtCodFiscDitta"_s, 30}, {u"txtLibero01"_s, 50},     {u"txtLibero02"_s, 50},    {u"txtCliente"_s, 50},
        {u"txtViaCliente"_s, 50},  {u"txtCapCliente"_s, 12},    {u"txtCittaCliente"_s, 50}, {u"txtProvCliente"_s, 2},
        {u"txtIvaCliente"_s, 30},  {u"txtCodFiscCliente"_s, 30}, {u"txtRiferimenti"_s, 50}, {u"txtPagamento"_s, 50},
        {u"txtBanca"_s, 50},       {u"txtNote"_s, 250},
    };
    // Two-digit zero-padded suffix: n = 3 gives "txtDesc03", up to "txtDesc30".
    for (int n = 1; n <= 30; ++n) c.push_back({u"txtDesc%1"_s.arg(n, 2, 10, QLatin1Char('0')), 55});
    for (int n = 1; n <= 30; ++n) c.push_back({u"txtPrezzo%1"_s.arg(n, 2, 10, QLatin1Char('0')), 10});
    for (const QString& t : {u"txtTotCorrispettivi"_s, u"txtAcconti"_s, u"txtTassa"_s, u"txtTotale"_s})
        c.push_back({t, 10});
    return c;
}

// A record laid out field after field from the list above, each text in Windows-1252.
QByteArray ricevuta(const std::function<QString(size_t i, const CampoRicevuta&)>& testo, bool saldata) {
    QByteArray r;
    const auto campi = campiRicevuta();
    for (size_t i = 0; i < campi.size(); ++i) {
        const QByteArray t = win1252(testo(i, campi[i]));
        // One length byte, the text, then NULs up to the capacity: "à6" in a 2-byte province field
        // takes the length byte plus 2 bytes and no padding.
        r += char(t.size()) + t + QByteArray(campi[i].capacity - t.size(), '\0');
    }
    // 86 length bytes plus capacities summing to 2988 give 3074, the part before the paid flag.
    EXPECT_EQ(r.size(), 3074);
    // The flag is itself a length-prefixed two-byte text, so a whole record is 3077 bytes; paid
    // and unpaid differ only here.
    return r + (saldata ? QByteArray("\x02\x53\xec", 3) : QByteArray("\x02No", 3));
}

// A text of its own for every field, an accented letter first, cut to the field.
QString proprio(size_t i, const CampoRicevuta& c) { return (u"à"_s + QString::number(i)).left(c.capacity); }

// Searches frmRicevute by object name and yields null when no child has that name.
QWidget* controllo(const QString& nome) { return frmRicevute->findChild<QWidget*>(nome); }

TEST_F(RicevuteTest, IsTheReceiptKindOfTheDocumentWindow) {
    EXPECT_EQ(w()->objectName(), u"frmRicevute"_s);
    EXPECT_EQ(w()->windowTitle(), u" Gestione Quorvale Pro 3.0 - Archivio ricevute"_s);
    EXPECT_EQ(w()->placement(), Form::Placement::Maximised);
    EXPECT_EQ(w()->chkSaldata->text(), u"Saldata"_s);
    EXPECT_EQ(w()->cmdSospese->text(), u"Sospese"_s);
    // The three panels are the window's own, each holding its fields.
    const std::tuple<QWidget*, const char*, QWidget*> pannelli[] = {
        {w()->panDitta, "panDitta", w()->txtLibero02},
        {w()->panCliente, "panCliente", w()->txtNote},
        {w()->panNumRicevuta, "panNumRicevuta", w()->txtBanca},
    };
    // Each panel member must be the very child found under its name, and must contain the field
    // listed with it.
    for (const auto& [pannello, nome, campo] : pannelli) {
        ASSERT_EQ(pannello, w()->findChild<QWidget*>(QLatin1String(nome))) << nome;
        EXPECT_TRUE(pannello->isAncestorOf(campo)) << nome;
    }
    EXPECT_EQ(w()->panInfo->text(), u"Pronto per archiviare una nuova ricevuta..."_s);
    // A fresh window keeps the year and file labels hidden.
    EXPECT_FALSE(w()->lblAnno->isVisible());
    EXPECT_FALSE(w()->lblFile->isVisible());
}

// Every control, each field with blanks around, saved into an archive of seven receipts: the
// eighth record is the one built by hand, and saving again overwrites it.
TEST_F(RicevuteTest, ASavedReceiptIsTheRecordBuiltByHand) {
    // Seven records already stored, so the save appends the eighth at offset 7 * 3077 = 21539.
    archivio(QList<QByteArray>(7, documento({cliente("x")})));
    const auto campi = campiRicevuta();
    // What the record must hold for each field. The totals agree with the rows: 30 prices of 1,5
    // make 45,00; less 2,00 of advances plus 1,00 of tax, that gives 44,00.
    auto scritto = [](size_t i, const CampoRicevuta& c) -> QString {
        if (c.control == u"txtData") return u"15/03/2024"_s;
        if (c.control.startsWith(u"txtPrezzo")) return u"1,5"_s;
        if (c.control == u"txtTotCorrispettivi") return u"45,00"_s;
        if (c.control == u"txtAcconti") return u"2,00"_s;
        if (c.control == u"txtTassa") return u"1,00"_s;
        if (c.control == u"txtTotale") return u"44,00"_s;
        return proprio(i, c);
    };
    for (size_t i = 0; i < campi.size(); ++i) {
        QString t = scritto(i, campi[i]);
        // The tax is typed as "1" while the record expects "1,00", so the save writes it with two
        // decimals.
        if (campi[i].control == u"txtTassa") t = u"1"_s;
        // Blanks go around every field except the 2-byte province fields, where three blanks would
        // exceed the two bytes, and the two txtTot totals; the expected record holds the trimmed
        // texts.
        if (campi[i].capacity > 2 && !campi[i].control.startsWith(u"txtTot")) t = u" "_s + t + u"  "_s;
        setControlText(controllo(campi[i].control), t);
    }
    w()->chkSaldata->setChecked(true);
    w()->cmdSalva->click();

    EXPECT_EQ(boxTexts(), QStringList{u"La scheda corrente è stata inserita in archivio."_s});
    // pos() is the 1-based position of the record on show: here, the eighth.
    EXPECT_EQ(pos(), u"8"_s);
    ASSERT_EQ(archivio().size(), 8 * 3077);
    const QByteArray atteso = ricevuta(scritto, true);
    expectSameBytes(archivio().mid(7 * 3077), atteso);
    // A ticked box stores the paid form of the flag.
    EXPECT_EQ(archivio().mid(7 * 3077 + 3074), QByteArray("\x02\x53\xec", 3));

    // The second save rewrites record 8 in place: the size stays 8 * 3077 and only the last three
    // bytes change.
    w()->chkSaldata->setChecked(false);
    w()->cmdSalva->click();
    EXPECT_EQ(pos(), u"8"_s);
    EXPECT_EQ(archivio().size(), 8 * 3077);
    expectSameBytes(archivio().mid(7 * 3077), atteso.left(3074) + QByteArray("\x02No", 3));
    EXPECT_EQ(boxTexts().last(), u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s);
}

// A receipt stored by hand, texts with blanks around: every control shows its field trimmed, the
// totals as stored and the flag; nothing recomputes them.
TEST_F(RicevuteTest, AHandBuiltReceiptFillsEveryControl) {
    // One blank on each side of every field over 2 bytes: proprio's longest text, "à85", plus two
    // blanks is 5 bytes, within the smallest such capacity, 10.
    auto conSpazi = [](size_t i, const CampoRicevuta& c) {
        const QString t = proprio(i, c);
        return c.capacity > 2 ? (u" "_s + t + u" "_s) : t;
    };
    // The receipt sits second, after an ordinary record, and cmdUltimo brings it up.
    archivio({documento({cliente("primo")}), ricevuta(conSpazi, true)});
    w()->cmdUltimo->click();
    EXPECT_EQ(pos(), u"2"_s);
    const auto campi = campiRicevuta();
    for (size_t i = 0; i < campi.size(); ++i)
        EXPECT_EQ(controlText(controllo(campi[i].control)), proprio(i, campi[i])) << campi[i].control.toStdString();
    EXPECT_TRUE(w()->chkSaldata->isChecked());
    // Loading a record shows no box.
    EXPECT_TRUE(boxTexts().isEmpty());
}

// The checks run client, number, date, then date validity. Each case passes the earlier checks and
// fails the next one, except the first: it fails every check yet gets only the client message.
TEST_F(RicevuteTest, SaveChecksRefuseInOrder) {
    struct Caso {
        const char* name;
        QString cliente, numero, data;
        QString message;
        // Pointer to the control member that must hold focus after the refusal.
        QLineEdit* TfrmRicevute::*focus;
    };
    const Caso casi[] = {
        {"blank client, whatever number and date hold", u" "_s, u""_s, u"31/02/2024"_s,
         u"Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente."_s,
         &TfrmRicevute::txtCliente},
        {"no number", u"Rossi"_s, u"  "_s, u"01/02/2024"_s,
         u"Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."_s,
         &TfrmRicevute::txtNumRic},
        {"no date", u"Rossi"_s, u"1"_s, u" "_s,
         u"Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."_s, &TfrmRicevute::txtData},
        {"31/02/2024", u"Rossi"_s, u"1"_s, u"31/02/2024"_s,
         u"Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
         u"data valida nel formato gg/mm/anno."_s,
         &TfrmRicevute::txtData},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        // Reinstalling the script before each case leaves boxTexts() holding only that case's
        // message.
        ui::installScript(script);
        w()->PulisciScheda();
        w()->txtCliente->setText(c.cliente);
        w()->txtNumRic->setText(c.numero);
        w()->txtData->setText(c.data);
        // Focus starts on a row field, so the refusal itself must move it to the failing field.
        w()->txtDesc[3]->setFocus();
        w()->cmdSalva->click();
        EXPECT_EQ(boxTexts(), QStringList{c.message});
        EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Warning});
        EXPECT_EQ(QApplication::focusWidget(), w()->*c.focus);
        // A refused save writes nothing.
        EXPECT_EQ(archivio().size(), 0);
    }
}

// The disk takes only part of the new record: the archive stays as it was, whole records only.
TEST_F(RicevuteTest, ANewReceiptOnAFullDiskLeavesTheArchiveAsItWas) {
    archivio(QList<QByteArray>(2, documento({cliente("x")})));
    const QByteArray prima = archivio();
    w()->PulisciScheda();
    w()->txtCliente->setText(u"Rossi Mario"_s);
    w()->txtNumRic->setText(u"3/2024"_s);
    w()->txtData->setText(u"15/03/2024"_s);
    {
        // Room for only 1000 more bytes, less than one 3077-byte record, so the append is cut
        // short. The limit ends with the block, before the checks read the file.
        FileSizeLimit limit(prima.size() + 1000);
        w()->cmdSalva->click();
    }
    EXPECT_EQ(boxKinds().size(), 1u);
    // The file is byte for byte the two earlier records, with no partial record left behind.
    EXPECT_EQ(archivio(), prima);
    // No position is shown, since the receipt never reached the archive.
    EXPECT_EQ(pos(), QString());
}

// Advances larger than the rows: the amount due is negative and rounded like any other.
TEST_F(RicevuteTest, ANegativeTotal) {
    w()->txtPrezzo[0]->setText(u"10,00"_s);
    w()->txtAcconti->setText(u"15,00"_s);
    w()->txtTassa->setText(u"0,00"_s);
    // Rows 10,00, less 15,00 of advances, plus 0,00 of tax, gives -5,00.
    w()->cmdCalcola->click();
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"10,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"-5,00"_s);
}

// The number counts the receipts of the open year and takes the year of today's clock.
TEST_F(RicevuteTest, NewReceiptNumberCarriesTodaysYear) {
    // Numbering starts at 100 and carries the calendar year.
    IniFile ini(path(u"Quorvale.ini"_s));
    ini.writeString(u"Numerazione Ricevute"_s, u"Inizio"_s, u"100"_s);
    ini.writeString(u"Numerazione Ricevute"_s, u"Indicazione Anno Solare"_s, u"Sì"_s);
    archivio(QList<QByteArray>(3, documento({cliente("x")})));
    // The fixed clock supplies both the year in the number and the date shown.
    ui::fixClock(QDateTime(QDate(2026, 1, 7), QTime(9, 0)));
    // A stale position, which a new receipt must clear.
    w()->lblPosizione->setText(u"2"_s);
    w()->cmdNuovo->click();
    // The start, 100, plus the 3 stored records gives 103, followed by the clock's year.
    EXPECT_EQ(w()->txtNumRic->text(), u"103/2026"_s);
    EXPECT_EQ(w()->txtData->text(), u"07/01/2026"_s);
    EXPECT_EQ(w()->lblInizio->text(), u"100"_s);
    EXPECT_EQ(pos(), QString());
    EXPECT_EQ(QApplication::focusWidget(), w()->txtCliente);
}

TEST_F(RicevuteTest, AnUnwritableSettingsFileAtCloseIsReportedAndTheMainMenuComesBack) {
    // A name long enough that writing the settings cannot fit in 8 bytes.
    w()->txtDitta->setText(u"Centro sportivo con un nome abbastanza lungo"_s);
    {
        FileSizeLimit limit(8);
        w()->cmdEsci->click();
    }
    // The failed write shows one error box, yet closing still goes back to the main window.
    EXPECT_EQ(boxKinds(), std::vector<ui::Box>{ui::Box::Error});
    EXPECT_TRUE(boxTexts().value(0).startsWith(u"Attenzione: il sistema non permette di salvare i dati della Ditta "
                                               u"emittente."_s));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(w()->isVisible());
}

TEST_F(RicevuteTest, ItsOwnCommandsAndTheirHints) {
    QStringList aperte;
    // Records each modal dialog as its name and title, plus the lblMemory text in brackets when
    // that label exists.
    script.onModal = [&](QDialog& d) {
        aperte << d.objectName() + u" "_s + d.windowTitle();
        if (auto* key = d.findChild<QLabel*>(u"lblMemory"_s)) aperte.last() += u" ["_s + key->text() + u"]"_s;
    };
    ui::installScript(script);
    w()->cmdNumerazione->click();
    w()->impDatiCliente->click();
    // The second title begins with a blank, hence the two spaces after the name.
    EXPECT_EQ(aperte, (QStringList{u"frmNumerazione Impostazione inizio numerazione ricevute [ricevute]"_s,
                                   u"frmTrovaAnagrafica  Trova Iscritti in archivio [ricevute]"_s}));

    const std::pair<QWidget*, QString> hints[] = {
        {w()->cmdImporta, u"Compila la ricevuta importando i dati da un preventivo."_s},
        {w()->cmdRiepMensile, u"Visualizza il riepilogo mensile delle ricevute emesse."_s},
        {w()->cmdRiepTrimestrale, u"Visualizza il riepilogo trimestrale delle ricevute emesse."_s},
        {w()->cmdRiepAnnuale, u"Visualizza il riepilogo annuale delle ricevute emesse."_s},
        {w()->cmdSospese, u"Visualizza il riepilogo delle ricevute non saldate."_s},
        {w()->chkSaldata, u"Spunta questa casella per indicare che la ricevuta è stata saldata."_s},
        {w()->cmdNuovo, u"Predispone la schermata per l'emissione di una nuova ricevuta."_s},
    };
    // Entering a control writes its hint into panInfo; one Enter event serves every control.
    QEvent enter(QEvent::Enter);
    for (const auto& [c, hint] : hints) {
        QApplication::sendEvent(c, &enter);
        EXPECT_EQ(w()->panInfo->text(), hint) << c->objectName().toStdString();
    }
}

// A price-list pick for row 5 fills its description and amount as stored, and nothing else.
TEST_F(RicevuteTest, APriceListPickFillsItsRowOnly) {
    // Value-initialised, so the fields not set stay empty.
    TServizioRec r{};
    r.Descrizione.setText(u" Massaggio sportivo "_s);
    r.Prezzo.setText(u"35"_s);
    RecordFile<TServizioRec> f(path(u"Magazzino.pro"_s));
    f.append(r);
    // Closing writes the record out before the picker reads the file.
    f.close();
    // Totals are set beforehand to show that the pick leaves them untouched.
    w()->txtTotCorrispettivi->setText(u"5,00"_s);
    w()->txtTotale->setText(u"7,00"_s);
    // impMag[4] is row 5 in zero-based counting, and the pick through it yields ric_05.
    EXPECT_EQ(pickFirstProduct(script, w()->impMag[4]), u"ric_05"_s);
    // The stored description loses its surrounding blanks in the control.
    EXPECT_EQ(w()->txtDesc[4]->text(), u"Massaggio sportivo"_s);
    EXPECT_EQ(w()->txtPrezzo[4]->text(), u"35"_s);
    // The neighbouring rows 4 and 6 stay empty.
    for (size_t n : {3u, 5u}) EXPECT_EQ(w()->txtDesc[n]->text(), QString());
    EXPECT_EQ(w()->txtTotCorrispettivi->text(), u"5,00"_s);
    EXPECT_EQ(w()->txtTotale->text(), u"7,00"_s);
    EXPECT_EQ(pos(), QString());
}

}  // namespace
