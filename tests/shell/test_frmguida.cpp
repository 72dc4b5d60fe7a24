/*
 * Opens the help window through showHelp and records what it displayed, since it runs modally and
 * can only be inspected from the script's onModal hook while it is open. Each openHelp call
 * appends one Seen entry and then hands the dialog to an optional action, so tests can check the
 * captured state and also press its controls. Further tests check how helpText joins paragraphs
 * and what the PDF link sends to the shell.
 */
#include "core/folder.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/link.h"
#include "shell/frmguida.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// What the help window showed while it was open.
struct Seen {
    QString name, caption, title, text, owner;
    QSize client;
    bool readOnly = false;
};
}  // namespace

class GuidaTest : public ProgramTest {
protected:
    // Opens the help window from `owner` and runs `act` on it while it is open.
    void openHelp(QWidget* owner, const QString& title, const QString& text,
                  std::function<void(TfrmGuida&)> act = {}) {
        // The hook replaces any earlier one in script; the reference dynamic_cast throws
        // std::bad_cast if the modal shown is not a TfrmGuida. Owner stays empty when the window
        // has no parent.
        script.onModal = [this, act](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmGuida&>(d);
            seen.push_back({dlg.objectName(), dlg.windowTitle(), dlg.lblTitolo->text(), dlg.txtGuida->toPlainText(),
                            dlg.parentWidget() ? dlg.parentWidget()->objectName() : QString(), dlg.size(),
                            dlg.txtGuida->isReadOnly()});
            if (act) act(dlg);
        };
        ui::installScript(script);
        showHelp(owner, title, text);
    }
    std::vector<Seen> seen;
};

// Two calls give two entries, each with its own caller's owner, title and text; the CRLF pairs
// from helpText read back as plain newline pairs from the edit.
TEST_F(GuidaTest, ShowsTheCallersTopicInAFreshWindowEachTime) {
    QWidget first, second;
    first.setObjectName("frmIscritti");
    second.setObjectName("frmScadenzario");
    openHelp(&first, "Applicazione Archivio Iscritti.", helpText({"Primo.", "Secondo."}));
    openHelp(&second, "Scadenzario e Appuntamenti.", helpText({"Terzo."}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "frmGuida");
    EXPECT_EQ(seen[0].caption, " Guida all'utilizzo del software");
    EXPECT_EQ(seen[0].client, QSize(670, 572));
    EXPECT_EQ(seen[0].owner, "frmIscritti");
    EXPECT_EQ(seen[0].title, "Applicazione Archivio Iscritti.");
    EXPECT_EQ(seen[0].text, "Primo.\n\nSecondo.");
    EXPECT_TRUE(seen[0].readOnly);
    EXPECT_EQ(seen[1].owner, "frmScadenzario");
    EXPECT_EQ(seen[1].title, "Scadenzario e Appuntamenti.");
    EXPECT_EQ(seen[1].text, "Terzo.");
}

// Three paragraphs give two CRLF pairs between them; a single paragraph comes back with no
// separator.
TEST_F(GuidaTest, TopicParagraphsAreSeparatedByAnEmptyLine) {
    EXPECT_EQ(helpText({"Uno.", "Due.", "Tre."}), "Uno.\r\n\r\nDue.\r\n\r\nTre.");
    EXPECT_EQ(helpText({"Solo."}), "Solo.");
}

// Typed keys and Backspace leave the text unchanged, while select-all and copy still put the whole
// text on the clipboard.
TEST_F(GuidaTest, TheTextCannotBeEditedButCanBeCopied) {
    openHelp(nullptr, "Titolo.", "Testo della guida.", [](TfrmGuida& dlg) {
        activate(&dlg);
        dlg.txtGuida->setFocus();
        QTest::keyClicks(dlg.txtGuida, "abc");
        QTest::keyClick(dlg.txtGuida, Qt::Key_Backspace);
        EXPECT_EQ(dlg.txtGuida->toPlainText(), "Testo della guida.");
        dlg.txtGuida->selectAll();
        dlg.txtGuida->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), "Testo della guida.");
    });
    EXPECT_EQ(seen.size(), 1u);
}

// Both the link text and its icon open the guide of the program folder, quoted, and nothing else happens
// even when the document is missing.
TEST_F(GuidaTest, ThePdfLinkOpensTheGuideOfTheProgramFolder) {
    // The shell log is cleared before each click, so openedCommands holds only that click's
    // command: the program-folder path in double quotes. Afterwards the link has the visited
    // colour and the window is still open.
    const QString quoted = u'"' + programFile("Guida.pdf") + u'"';
    for (const char* clicked : {"lnkWeb", "imgPDF"}) {
        shell::clearLog();
        openHelp(nullptr, "Titolo.", "Testo.", [&](TfrmGuida& dlg) {
            dlg.show();
            QTest::mouseClick(child<QWidget>(&dlg, clicked), Qt::LeftButton);
            EXPECT_EQ(dlg.lnkWeb->palette().color(QPalette::WindowText), linkVisitedColour());
            EXPECT_TRUE(dlg.isVisible());
        });
        EXPECT_EQ(shell::openedCommands(), QStringList{quoted}) << clicked;
        EXPECT_TRUE(boxTexts().isEmpty());
    }
    // value(0) yields an empty QUrl when nothing was logged, so an unopened guide fails this
    // comparison instead of indexing past the end.
    EXPECT_EQ(QUrl::fromLocalFile(programFile("Guida.pdf")), shell::openedUrls().value(0));
}

TEST_F(GuidaTest, TheLinkIsOrangeWhilePressedAndDarkBlueWhenReleased) {
    openHelp(nullptr, "Titolo.", "Testo.", [](TfrmGuida& dlg) {
        dlg.show();
        QTest::mousePress(dlg.imgPDF, Qt::LeftButton);
        EXPECT_EQ(dlg.lnkWeb->palette().color(QPalette::WindowText), linkPressedColour());
        QTest::mouseRelease(dlg.imgPDF, Qt::LeftButton);
        EXPECT_EQ(dlg.lnkWeb->palette().color(QPalette::WindowText), linkVisitedColour());
    });
}

// Besides closing, the captions of the button and the link are checked word for word.
TEST_F(GuidaTest, ChiudiClosesTheWindow) {
    openHelp(nullptr, "Titolo.", "Testo.", [](TfrmGuida& dlg) {
        dlg.show();
        dlg.btnChiudi->click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.btnChiudi->text(), "Chiudi");
        EXPECT_EQ(dlg.lnkWeb->text(), "Visualizza guida in formato PDF");
    });
    EXPECT_EQ(seen.size(), 1u);
}
