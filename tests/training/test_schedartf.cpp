/*
 * Checks, byte for byte, the RTF sheets exported from the course window and from the training-card
 * window, the confirm and open questions around each export, a failed write, the key the export
 * dialog acts on, and, where it is installed, that LibreOffice reads both sheets. inizio and campo
 * build the expected bytes: a fixed header that carries today's date, then pairs of label and
 * value with bold switched off before each value. SetUp queues a click on the export dialog's
 * print button for every frmCreaRTF window, through the member esporta.
 */
#include "allenamentitest.h"
#include "courses/frmcorsi.h"
#include "libreoffice.h"
#include "platform/shell.h"
#include "training/frmcreartf.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
// What every sheet holds before its fields, on 5 March 2024.
QByteArray inizio(const QByteArray& titolo) {
    // Code page 1252 and Verdana; the title is centred and bold, and the creation date is the
    // fixed clock's day.
    return R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;})"
           R"({\f1\fnil Verdana;}}{\colortbl ;\red0\green0\blue0;})"
           R"(\viewkind4\uc1\pard\nowidctlpar\qc\cf1\b\f0\fs24 )" + titolo +
           R"(\par \fs16 (Data creazione documento: \b0 05/03/2024\b ))"
           R"(\par \fs24 ________________________________________________)"
           R"(\par \pard\nowidctlpar\fs20)";
}

// A label, a paragraph break, bold off, the value, then the closing text; most fields close with a
// bare paragraph, a few with bold or font changes.
QByteArray campo(const QByteArray& etichetta, const QByteArray& valore, const QByteArray& dopo = R"(\par)") {
    return etichetta + R"(\par \b0 )" + valore + dopo;
}

class SchedaRTFTest : public AllenamentiTest {
protected:
    void SetUp() override {
        AllenamentiTest::SetUp();
        esporta = [](QDialog& d) { static_cast<TfrmCreaRTF&>(d).btnStampa->click(); };
        // The queued action calls whatever esporta holds when the dialog opens.
        onWindow(u"frmCreaRTF"_s, [this](QDialog& d) { esporta(d); });
    }
    void corso() {
        TfrmCorsi* c = frmCorsi;
        // Braces, a backslash in Attrezzi and a trailing line feed in Orario test the escaping and
        // how memo lines are joined.
        c->txtCorso->setText(u" Nuoto {adulti} "_s);
        c->txtTipologia->setText(u"Acquagym"_s);
        c->txtFinalita->setText(u"Tonicità"_s);
        c->txtLivello->clear();
        c->txtData->setText(u"10/01/2024"_s);
        c->txtDataFine->setText(u"30/06/2024"_s);
        c->txtOrario->setPlainText(u"Lunedì 18:00\nGiovedì 18:00\n"_s);
        c->txtRequisiti->clear();
        c->txtLezioni->setText(u"20"_s);
        c->txtResponsabile->setText(u"Verdi"_s);
        c->txtFrequentatori->setPlainText(u"Rossi Mario\nBianchi Anna"_s);
        c->txtTotFrequentatori->setText(u"2"_s);
        c->txtQuota->setText(u"50,00"_s);
        c->txtTotIncassato->setText(u"100,00"_s);
        c->txtIstruttori->setText(u"Verdi Luca"_s);
        c->txtEsercizi->clear();
        c->txtAttrezzi->setPlainText(u"Vasca \\ corsie"_s);
    }
    void allenamento() {
        // Braces in the card name, two ticked boxes and a two-line memo; Tipologia is left empty.
        minimo(u" Forza {base} "_s);
        w()->txtFinalita->setText(u"Tonicità"_s);
        w()->chkAddominali->setChecked(true);
        w()->chkSpalle->setChecked(true);
        w()->txtIstruttore->setText(u"Verdi Luca"_s);
        w()->txtPeso->setText(u"80"_s);
        w()->txtEsercizi->setPlainText(u"Panca 3x10\nStacco 3x8"_s);
        w()->txtFrequenza->setText(u"3 volte"_s);
    }
    std::function<void(QDialog&)> esporta;
};

const QByteArray schedaCorso =
    inizio("SCHEDA RIEPILOGATIVA CORSO") +
    campo(R"(\par \pard\nowidctlpar\qj Nome corso:)", R"(Nuoto \{adulti\})") +
    campo(R"(\par \b Tipologia:)", "Acquagym", R"(\b\par)") +
    campo(R"(\par Finalit\'e0:)", "Tonicit\xE0") + campo(R"(\par \b Livello:)", "") +
    campo(R"(\par \b Data inizio:)", "10/01/2024") + campo(R"(\par \b Data fine:)", "30/06/2024") +
    campo(R"(\par \b Orario lezioni:)", "Luned\xEC 18:00\\par Gioved\xEC 18:00") +
    campo(R"(\par \b Requisiti richiesti:)", "") + campo(R"(\par \b N. lezioni:)", "20") +
    campo(R"(\par \b Responsabile:)", "Verdi") +
    campo(R"(\par \b Frequentatori:)", "Rossi Mario\\par Bianchi Anna", R"(\par \b)") +
    campo(R"(\par Totale frequentatori:)", "2") + campo(R"(\par \b Quota partecipativa:)", "50,00") +
    campo(R"(\par \b Totale incassato:)", "100,00") +
    campo(R"(\par \b Istruttori assegnati al corso:)", "Verdi Luca") + campo(R"(\par \b Esercizi:)", "") +
    campo(R"(\par \b Attrezzi e strutture:)", R"(Vasca \\ corsie)", R"(\b\f1\fs24)") + R"(\par })";

const QByteArray schedaAllenamento =
    inizio("SCHEDA DI ALLENAMENTO") +
    campo(R"(\par \pard\nowidctlpar\qj Nome allenamento:)", R"(Forza \{base\})") +
    campo(R"(\par \b Tipologia:)", "", R"(\b\par)") + campo(R"(\par Finalit\'e0:)", "Tonicit\xE0") +
    campo(R"(\par \b Livello:)", "") + campo(R"(\par \b Data inizio:)", "10/01/2024") +
    campo(R"(\par \b Data fine:)", "30/06/2024") +
    campo(R"(\par \b Gruppi muscolari interessati:)", "Addominali Spalle") +
    campo(R"(\par \b Istruttore:)", "Verdi Luca") + campo(R"(\par \b Cognome e nome Iscritto:)", "Rossi Mario") +
    campo(R"(\par \b Codice fiscale:)", "RSSMRA80A01H501U") +
    campo(R"(\par \b Recapito preferenziale:)", "", R"(\par \b)") + campo(R"(\par E-mail:)", "") +
    campo(R"(\par \b Numero tessera:)", "") + campo(R"(\par \b Peso in kg (inizio):)", "80") +
    campo(R"(\par \b Giro vita (inizio):)", "") + campo(R"(\par \b Fianchi (inizio):)", "") +
    campo(R"(\par \b Torace (inizio):)", "") + campo(R"(\par \b Addome (inizio):)", "") +
    campo(R"(\par \b Peso in kg (fine):)", "") + campo(R"(\par \b Giro vita (fine):)", "") +
    campo(R"(\par \b Fianchi (fine):)", "") + campo(R"(\par \b Torace (fine):)", "") +
    campo(R"(\par \b Addome (fine):)", "") + campo(R"(\par \b Altri risultati conseguiti:)", "") +
    campo(R"(\par \b Riscaldamento:)", "") + campo(R"(\par \b Esercizi:)", "Panca 3x10\\par Stacco 3x8") +
    campo(R"(\par \b Stretching:)", "") + campo(R"(\par \b Durata totale:)", "") +
    campo(R"(\par \b Tempo per recupero:)", "") + campo(R"(\par \b Frequenza:)", "3 volte", R"(\b\f1\fs24)") +
    R"(\par })";

const QString domanda = u"Questa procedura esporterà la scheda corrente in un documento in formato RTF.\r\n\r\n"
                        u"Si conferma la creazione del file?"_s;
const QString creato = u"Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?"_s;
}  // namespace

TEST_F(SchedaRTFTest, BothSheetsAreWrittenFromTheirWindowsByteForByte) {
    corso();
    frmCorsi->cmdRTF->click();
    EXPECT_EQ(bytes(u"Scheda_Corso.rtf"_s), schedaCorso);

    allenamento();
    w()->cmdRTF->click();   // the muscle groups as ticked, though the card is not saved
    EXPECT_EQ(bytes(u"Scheda_Allenamento.rtf"_s), schedaAllenamento);
    EXPECT_FALSE(QFileInfo::exists(path(u"2024.all"_s)));
    // Each export asks first and then, once written, offers to open the file.
    EXPECT_EQ(boxTexts(), QStringList({domanda, creato, domanda, creato}));
    EXPECT_EQ(shell::openedCommands(), QStringList({u'"' + path(u"Scheda_Corso.rtf"_s) + u'"',
                                                    u'"' + path(u"Scheda_Allenamento.rtf"_s) + u'"'}));
}

TEST_F(SchedaRTFTest, NoToEitherQuestionAndAFailedWriteKeepWhatTheOperatorHad) {
    allenamento();
    writeBytes(u"Scheda_Allenamento.rtf"_s, "vecchia");
    // "No" to the first question: the old file must stay as it was.
    script.answer = [](const ui::Shown& b) { return b.text != domanda; };
    ui::installScript(script);
    w()->cmdRTF->click();
    EXPECT_EQ(bytes(u"Scheda_Allenamento.rtf"_s), "vecchia");

    // "Yes" to writing, "no" to opening: the sheet is written but not opened.
    script.answer = [](const ui::Shown& b) { return b.text != creato; };
    ui::installScript(script);
    w()->cmdRTF->click();
    EXPECT_EQ(bytes(u"Scheda_Allenamento.rtf"_s), schedaAllenamento);
    EXPECT_TRUE(shell::openedCommands().isEmpty());

    script.answer = {};
    ui::installScript(script);
    writeBytes(u"Scheda_Allenamento.rtf"_s, "vecchia");
    {
        // While limite is in scope the write does not complete: the old bytes stay, a warning
        // replaces the open question, and nothing is opened.
        FileSizeLimit limite(100);
        w()->cmdRTF->click();
    }
    EXPECT_EQ(bytes(u"Scheda_Allenamento.rtf"_s), "vecchia");
    EXPECT_EQ(boxTexts(), QStringList({domanda, u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                u"Accertarsi che il documento non sia già aperto."_s}));
    EXPECT_TRUE(shell::openedCommands().isEmpty());
}

TEST_F(SchedaRTFTest, TheKeyIsComparedTrimmedAndExactly) {
    corso();
    // A key in the wrong case, an empty key and a key with a suffix each do nothing: the dialog
    // stays open and no box is shown.
    for (const QString& chiave : {u"Corsi"_s, u""_s, u"corsi_data"_s}) {
        TfrmCreaRTF dlg(w());
        dlg.lblMemory->setText(chiave);
        activate(&dlg);
        dlg.btnStampa->click();
        EXPECT_TRUE(dlg.isVisible()) << chiave.toStdString();
        EXPECT_TRUE(boxTexts().isEmpty()) << chiave.toStdString();
        dlg.btnAnnulla->click();
        EXPECT_FALSE(dlg.isVisible());
    }
    TfrmCreaRTF dlg(w());
    // The key is trimmed, so " corsi " exports the course sheet and the training sheet is not
    // written.
    dlg.lblMemory->setText(u" corsi "_s);
    activate(&dlg);
    dlg.btnStampa->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(bytes(u"Scheda_Corso.rtf"_s), schedaCorso);
    EXPECT_FALSE(QFileInfo::exists(path(u"Scheda_Allenamento.rtf"_s)));
}

// The word processor of this desktop reads both sheets: every label and value in its place, the
// lines of a memo on lines of their own, the braces as text.
TEST_F(SchedaRTFTest, LibreOfficeReadsBothSheets) {
    if (!libreOfficeInstalled()) GTEST_SKIP() << "LibreOffice is not installed";
    corso();
    frmCorsi->cmdRTF->click();
    allenamento();
    w()->cmdRTF->click();
    // The output folder is taken from QUORVALE_SHEET_PDFS, or the fixture's folder when that is
    // unset.
    const QString out = qEnvironmentVariable("QUORVALE_SHEET_PDFS", folder.path());
    const auto corsoLetto = textSeenByLibreOffice(path(u"Scheda_Corso.rtf"_s), out);
    const auto allenamentoLetto = textSeenByLibreOffice(path(u"Scheda_Allenamento.rtf"_s), out);
    ASSERT_TRUE(corsoLetto && allenamentoLetto);
    const auto righe = [](const QString& testo) {
        QStringList l;
        // Lines are trimmed, so only the text and how it breaks into lines are compared, not the
        // layout.
        for (const QString& r : testo.split(u'\n')) l << r.trimmed();
        return l;
    };
    const QStringList c = righe(*corsoLetto), a = righe(*allenamentoLetto);
    for (const QString& r : {u"SCHEDA RIEPILOGATIVA CORSO"_s, u"(Data creazione documento: 05/03/2024)"_s,
                             u"Nome corso:"_s, u"Nuoto {adulti}"_s, u"Finalità:"_s, u"Tonicità"_s,
                             u"Lunedì 18:00"_s, u"Giovedì 18:00"_s, u"Rossi Mario"_s, u"Bianchi Anna"_s,
                             u"Vasca \\ corsie"_s})
        EXPECT_TRUE(c.contains(r)) << r.toStdString() << "\n" << corsoLetto->toStdString();
    for (const QString& r : {u"SCHEDA DI ALLENAMENTO"_s, u"Forza {base}"_s, u"Gruppi muscolari interessati:"_s,
                             u"Addominali Spalle"_s, u"Panca 3x10"_s, u"Stacco 3x8"_s, u"Tempo per recupero:"_s,
                             u"3 volte"_s})
        EXPECT_TRUE(a.contains(r)) << r.toStdString() << "\n" << allenamentoLetto->toStdString();
}
