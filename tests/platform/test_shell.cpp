#include "platform/shell.h"
#include "testsupport.h"

using ShellOpenTest = ProgramTest;

TEST_F(ShellOpenTest, FilesLinksAndMailDraftsBecomeUrlsAndNothingOpensWhileScripted) {
    TMisc::Open("\"/tmp/cartella con spazi/Iscritti.xls\"");
    TMisc::Open("https://www.example.org/pagina?a=1");
    TMisc::Open(QString::fromUtf8("\"mailto:anna@example.org?subject=Rinnovo tessera&body=Gentile Anna,\r\nla tessera è scaduta & va rinnovata.\""));
    TMisc::Open("\"mailto:bruno@example.org\"");
    TMisc::Open("");
    ASSERT_EQ(shell::openedCommands().size(), 5);
    const auto& urls = shell::openedUrls();
    EXPECT_EQ(urls[0], QUrl::fromLocalFile("/tmp/cartella con spazi/Iscritti.xls"));
    EXPECT_EQ(urls[1].toString(), "https://www.example.org/pagina?a=1");
    EXPECT_EQ(QString::fromLatin1(urls[2].toEncoded()),
              "mailto:anna@example.org?subject=Rinnovo%20tessera&body=Gentile%20Anna%2C%0D%0Ala%20tessera%20%C3%A8%20"
              "scaduta%20%26%20va%20rinnovata.");
    EXPECT_EQ(QString::fromLatin1(urls[3].toEncoded()), "mailto:bruno@example.org");
    EXPECT_TRUE(urls[4].isEmpty());
}

TEST_F(ShellOpenTest, NothingInTheArgumentCanReachAShell) {
    // A file name with shell syntax is only ever a file name.
    QUrl u = TMisc::urlFor("\"/tmp/a; rm -rf x $(id).pdf\"");
    EXPECT_TRUE(u.isLocalFile());
    EXPECT_EQ(u.toLocalFile(), "/tmp/a; rm -rf x $(id).pdf");
    // An address that tries to add header fields stays inside the address.
    QUrl m = TMisc::urlFor("\"mailto:a@b.it%0Acc:x@y.it\"");
    EXPECT_FALSE(QString::fromLatin1(m.toEncoded()).contains('\n'));
}
