/*
 * Tests the attachments dialog. It copies a chosen file into Documenti_Allegati at once, opens
 * stored files from there and, on Applica, writes three trimmed name and description pairs into
 * six labels of the window registered under the dialog's key. Names that hold a folder part, or
 * that the record cannot store, are refused. A same-named file is replaced only after a Yes.
 */
#include "platform/shell.h"
#include "shell/frmallegacartella.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {
const QString overwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString copyFailed =
    QStringLiteral("Attenzione: impossibile copiare il file nella cartella dei documenti allegati.");
const char* const labelNames[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// A stand-in for a record window with attachments: its six hidden labels.
struct OwnerWindow {
    // The labels are children of this widget, so they are destroyed along with it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    explicit OwnerWindow(const QString& key) {
        for (const char* n : labelNames) {
            auto* l = new QLabel(QStringLiteral("prima"), window.get());
            l->setObjectName(n);
        }
        // Registers the window under the key so the dialog can find it by the text it holds in
        // lblMemory.
        TfrmAllegaCartella::addOwner(key, window.get());
    }
    // Reads the labels in the order of labelNames: file then description for each of the three
    // rows.
    QStringList texts() const {
        QStringList l;
        for (const char* n : labelNames) l << window->findChild<QLabel*>(n)->text();
        return l;
    }
};
}  // namespace

class AttachmentsTest : public ProgramTest {
protected:
    // Runs the dialog with a key and a prefill of the six texts; `act` works on the open dialog and
    // the return value says whether it was still open afterwards.
    bool run(const QString& key, const QStringList& prefill, std::function<void(TfrmAllegaCartella&)> act) {
        // Captured by reference and set inside the script after act has run, so it records whether
        // the dialog was still visible when act finished.
        bool open = false;
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<TfrmAllegaCartella&>(d);
            act(dlg);
            open = dlg.isVisible();
        };
        ui::installScript(script);
        TfrmAllegaCartella dlg;
        EXPECT_EQ(dlg.objectName(), "frmAllegaCartella");
        dlg.lblMemory->setText(key);
        QLineEdit* edits[] = {dlg.txtFile01, dlg.txtDesc01, dlg.txtFile02, dlg.txtDesc02, dlg.txtFile03, dlg.txtDesc03};
        // Prefill goes into the edits in order, so a shorter list leaves the later edits empty.
        for (int i = 0; i < prefill.size(); ++i) edits[i]->setText(prefill[i]);
        dlg.ShowModal();
        return open;
    }
    // Writes the source file under "origine" and scripts the file dialog to return its full path,
    // checking the dialog's title on the way.
    QString chooseFile(const QString& name, const QByteArray& content) {
        QDir().mkpath(path("origine"));
        writeBytes("origine/" + name, content);
        const QString chosen = path("origine/" + name);
        script.chooseFile = [chosen](const QString& title) {
            EXPECT_EQ(title, "Selezionare il file da allegare:");
            return chosen;
        };
        return chosen;
    }
};

TEST_F(AttachmentsTest, ApplyWritesTheTrimmedTextsIntoTheOwnerOfTheKey) {
    // A second registered window with another key must stay untouched, showing that the key picks
    // one owner.
    OwnerWindow owner("prova"), other("altra");
    const QStringList prefill = {" contratto.pdf ", " Contratto 2024 ", "", "solo descrizione ", "foto.jpg", ""};
    // The key " prova " matches "prova", so the key is trimmed before the lookup. An Apri button
    // is enabled only where its row has a file name.
    bool open = run(" prova ", prefill, [](TfrmAllegaCartella& dlg) {
        EXPECT_TRUE(dlg.btnApri01->isEnabled());
        EXPECT_FALSE(dlg.btnApri02->isEnabled());
        EXPECT_TRUE(dlg.btnApri03->isEnabled());
        dlg.imgCancella03->click();   // the name goes, the description stays
        EXPECT_FALSE(dlg.btnApri03->isEnabled());
        dlg.btnApplica->click();
    });
    // Applica closed the dialog after writing.
    EXPECT_FALSE(open);
    EXPECT_EQ(owner.texts(), (QStringList{"contratto.pdf", "Contratto 2024", "", "solo descrizione", "", ""}));
    EXPECT_EQ(other.texts(), QStringList(6, "prima"));
}

TEST_F(AttachmentsTest, AnUnknownKeyWritesNothingAndKeepsTheDialogOpen) {
    OwnerWindow owner("prova");
    // "Prova" shows the lookup is case-sensitive, and an empty key finds no owner. In each case
    // Applica leaves the dialog open and writes nothing.
    for (const char* key : {"Prova", "", "sconosciuta"}) {
        bool open = run(key, {"a.pdf", "A"}, [](TfrmAllegaCartella& dlg) { dlg.btnApplica->click(); });
        EXPECT_TRUE(open) << key;
    }
    // Annulla closes the dialog but writes nothing.
    EXPECT_FALSE(run("prova", {"a.pdf", "A"}, [](TfrmAllegaCartella& dlg) { dlg.btnAnnulla->click(); }));
    EXPECT_EQ(owner.texts(), QStringList(6, "prima"));
}

TEST_F(AttachmentsTest, SfogliaCopiesTheChosenFileAtOnceUnderItsBareName) {
    // The source lives in another folder, but only its bare name is shown and used for the copy.
    chooseFile("referto medico.pdf", "contenuto");
    run("prova", {}, [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia02->click();
        EXPECT_EQ(dlg.txtFile02->text(), "referto medico.pdf");
        EXPECT_TRUE(dlg.btnApri02->isEnabled());
        dlg.btnAnnulla->click();
    });
    EXPECT_TRUE(ui::shownBoxes().empty());
    EXPECT_EQ(bytes("Documenti_Allegati/referto medico.pdf"), "contenuto");   // stays after "Annulla"
}

TEST_F(AttachmentsTest, AFileOfTheSameNameIsReplacedOnlyWhenTheOperatorSaysYes) {
    // The pass with No runs before the pass with Yes, and each pass rebuilds both files so the
    // outcome depends only on the answer.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        QDir().mkpath(path("Documenti_Allegati"));
        writeBytes("Documenti_Allegati/certificato.pdf", "vecchio");
        chooseFile("certificato.pdf", "nuovo");
        script.answer = [yes](const ui::Shown&) { return yes; };
        run("prova", {"altro.pdf"}, [](TfrmAllegaCartella& dlg) {
            dlg.btnSfoglia01->click();
            // Either way the name shown is the one in the folder.
            EXPECT_EQ(dlg.txtFile01->text(), "certificato.pdf");
        });
        // Exactly one Confirmation box with the overwrite question is shown, whatever the answer.
        ASSERT_EQ(ui::shownBoxes().size(), 1u);
        EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Confirmation);
        EXPECT_EQ(ui::shownBoxes()[0].text, overwriteQuestion);
        EXPECT_EQ(bytes("Documenti_Allegati/certificato.pdf"), yes ? "nuovo" : "vecchio");
    }
}

TEST_F(AttachmentsTest, AFailedCopyShowsAnErrorAndKeepsTheOldName) {
    // A plain file where the attachments folder should be makes the copy fail.
    writeBytes("Documenti_Allegati", "un file dove dovrebbe esserci la cartella");
    chooseFile("nuovo.pdf", "dati");
    run("prova", {"vecchio.pdf"}, [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->click();
        EXPECT_EQ(dlg.txtFile01->text(), "vecchio.pdf");
    });
    ASSERT_EQ(ui::shownBoxes().size(), 1u);
    EXPECT_EQ(ui::shownBoxes()[0].kind, ui::Box::Error);
    EXPECT_EQ(ui::shownBoxes()[0].text, copyFailed);
}

TEST_F(AttachmentsTest, CancellingTheFileDialogChangesNothing) {
    // No chooseFile is scripted here, which this test treats as a cancelled file dialog: no box,
    // no folder and the old name kept.
    run("prova", {"vecchio.pdf"}, [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->click();
        EXPECT_EQ(dlg.txtFile01->text(), "vecchio.pdf");
    });
    EXPECT_TRUE(ui::shownBoxes().empty());
    EXPECT_FALSE(QDir(path("Documenti_Allegati")).exists());
}

TEST_F(AttachmentsTest, ApriOpensTheCopyInTheAttachmentsFolder) {
    // Row 3's file name is the fifth prefill entry.
    run("prova", {"", "", "", "", "scheda.pdf"}, [](TfrmAllegaCartella& dlg) { dlg.btnApri03->click(); });
    // The path is wrapped in double quotes, so names with spaces reach the shell whole.
    EXPECT_EQ(shell::openedCommands(), QStringList{'"' + path("Documenti_Allegati/scheda.pdf") + '"'});
}

TEST_F(AttachmentsTest, NamesWithAFolderAreNeitherOpenedNorStored) {
    OwnerWindow owner("prova");
    // Forward slash, backslash and a bare ".." all count as a folder part.
    const QStringList prefill = {"../unins000.dll", "Password", "..\\Quorvale.ini", "", "..", ""};
    bool open = run("prova", prefill, [](TfrmAllegaCartella& dlg) {
        for (QPushButton* apri : {dlg.btnApri01, dlg.btnApri02, dlg.btnApri03}) EXPECT_FALSE(apri->isEnabled());
        // btnApriClick is called directly for rows 0 to 2, so even bypassing the disabled buttons
        // opens nothing.
        for (int row = 0; row < 3; ++row) dlg.btnApriClick(row);
        dlg.btnApplica->click();
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(shell::openedCommands().isEmpty());
    // Applica stores an empty name for each refused file but keeps its description.
    EXPECT_EQ(owner.texts(), (QStringList{"", "Password", "", "", "", ""}));
}

TEST_F(AttachmentsTest, AChosenFileWhoseNameHoldsASeparatorIsRefused) {
    // The chosen name holds a backslash, which is refused with the copy-failed message and no file
    // copied.
    chooseFile("a\\b.pdf", "dati");
    run("prova", {"vecchio.pdf"}, [](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->click();
        EXPECT_EQ(dlg.txtFile01->text(), "vecchio.pdf");
    });
    EXPECT_EQ(boxTexts(), QStringList{copyFailed});
    EXPECT_TRUE(QDir(path("Documenti_Allegati")).entryList(QDir::Files).isEmpty());
}

// Enter in an edit is no command of the dialog: it neither browses nor applies.
TEST_F(AttachmentsTest, EnterInADescriptionDoesNothing) {
    OwnerWindow owner("iscritti");
    int browsed = 0;
    // Counts how often the file dialog is asked for, which must stay at zero.
    script.chooseFile = [&](const QString&) {
        ++browsed;
        return QString();
    };
    bool open = run("iscritti", {"a.pdf", "uno"}, [](TfrmAllegaCartella& dlg) {
        // Activated so the key presses reach the focused edits.
        activate(&dlg);
        for (QLineEdit* e : {dlg.txtDesc01, dlg.txtDesc02}) {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Return);
        }
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(browsed, 0);
    EXPECT_EQ(owner.texts(), QStringList(6, QStringLiteral("prima")));
}

// The record keeps the name the copy has: a name it cannot hold exactly is refused before any copy.
TEST_F(AttachmentsTest, AFileNameTheRecordCannotHoldIsRefusedAndOneItCanIsCopiedUnderIt) {
    const QString refused = QStringLiteral(
        "Attenzione: il nome del file contiene caratteri che la scheda non può registrare o supera i 250 "
        "caratteri.\r\n\r\nRinominare il file e ripetere l'operazione.");
    // A Cyrillic name, a name with Ł and a 251-character name (247 + ".pdf") are each refused with
    // a Warning before any copy.
    for (const QString& name : {QStringLiteral("фото.pdf"), QStringLiteral("Łukasz.pdf"),
                                QString(247, u'x') + QStringLiteral(".pdf")}) {
        chooseFile(name, "dati");
        run("prova", {"vecchio.pdf"}, [](TfrmAllegaCartella& dlg) {
            dlg.btnSfoglia01->click();
            EXPECT_EQ(dlg.txtFile01->text(), "vecchio.pdf");
        });
        EXPECT_EQ(boxTexts(), QStringList{refused}) << name.toStdString();
        EXPECT_EQ(ui::shownBoxes().back().kind, ui::Box::Warning);
        EXPECT_TRUE(QDir(path("Documenti_Allegati")).entryList(QDir::Files).isEmpty());
    }
    // 242 letters plus "è€ œ.pdf" make exactly 250 characters, which shows that è, €, œ and a
    // space are accepted and that 250 is the upper limit.
    const QString longest = QString(242, u'x') + QStringLiteral("è€ œ.pdf");
    ASSERT_EQ(longest.size(), 250);
    chooseFile(longest, "dati");
    run("prova", {}, [&](TfrmAllegaCartella& dlg) {
        dlg.btnSfoglia01->click();
        EXPECT_EQ(dlg.txtFile01->text(), longest);
    });
    EXPECT_TRUE(QFile::exists(path("Documenti_Allegati/" + longest)));
}
