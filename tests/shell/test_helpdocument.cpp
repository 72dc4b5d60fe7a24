/*
 * Checks the command-line option that writes the help PDF into the program folder, and the return
 * value that lets normal startup go on when no option is given.
 */
#include "shell/helpdocument.h"
#include "shell/startup.h"
#include "testsupport.h"

#include <QFile>

using HelpDocumentTest = ProgramTest;

TEST_F(HelpDocumentTest, TheOptionWritesTheGuideIntoTheProgramFolder) {
    EXPECT_EQ(runCommandLine({"quorvale", "--write-help-document"}), 0);
    const QByteArray pdf = bytes("Guida.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Matching "/Type /Page" followed by a newline, CR or space leaves out "/Type /Pages", so only
    // page objects are counted.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 8)
        << "the whole guide, not one page";
}

TEST_F(HelpDocumentTest, WithoutOptionsTheProgramStarts) {
    // -1 means no option was handled and startup goes on; no guide is written.
    EXPECT_EQ(runCommandLine({"quorvale"}), -1);
    EXPECT_FALSE(QFile::exists(path("Guida.pdf")));
}

TEST_F(HelpDocumentTest, AnUnwritablePlaceFailsAndLeavesNothing) {
    EXPECT_FALSE(writeHelpDocument(path("missing/Guida.pdf")));
    EXPECT_FALSE(QFile::exists(path("missing/Guida.pdf")));
}
