/*
 * Checks how TMisc turns Open arguments into URLs. Quoted paths become local-file URLs, web links
 * pass through, and in mailto drafts each part is percent-encoded. Under the fixture's script
 * nothing is launched; shell::openedCommands() and openedUrls() record each call instead, even an
 * empty one.
 */
#include "platform/shell.h"
#include "testsupport.h"

#include <QUrlQuery>

using ShellOpenTest = ProgramTest;

TEST_F(ShellOpenTest, FilesLinksAndMailDraftsBecomeUrlsAndNothingOpensWhileScripted) {
    // The surrounding quotes are stripped and the spaces stay part of the path.
    TMisc::Open("\"/tmp/cartella con spazi/Iscritti.xls\"");
    TMisc::Open("https://www.example.org/pagina?a=1");
    // The CRLF, the accented letter and the & of the body are all encoded, so the & cannot start a
    // new query item.
    TMisc::Open(QString::fromUtf8("\"mailto:anna@example.org?subject=Rinnovo tessera&body=Gentile Anna,\r\nla tessera è scaduta & va rinnovata.\""));
    TMisc::Open("\"mailto:bruno@example.org\"");
    // An empty argument is still recorded, with an empty URL.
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
    // The %0A in the address never becomes a raw newline in the encoded URL.
    EXPECT_FALSE(QString::fromLatin1(m.toEncoded()).contains('\n'));
}

// Each part of a draft is encoded on its own: no text of one part can become another part.
TEST_F(ShellOpenTest, AMailDraftKeepsItsAddressSubjectAndBodyApart) {
    struct Case {
        QString address, subject, body;
        QByteArray encoded;
    } cases[] = {
        {"chi?subject=x@example.org", "Oggetto", "Testo",
         "mailto:chi%3Fsubject%3Dx@example.org?subject=Oggetto&body=Testo"},
        {"anna@example.org", "Rinnovo &body=falso", "vero", "mailto:anna@example.org?subject=Rinnovo%20%26body%3Dfalso&body=vero"},
        {" anna@example.org ", "Perché è così", "Riga 1\r\nRiga 2 = 100% #1 +",
         "mailto:anna@example.org?subject=Perch%C3%A9%20%C3%A8%20cos%C3%AC&body=Riga%201%0D%0ARiga%202%20%3D%20100%25%20%231%20%2B"},
    };
    for (const Case& c : cases) {
        const QUrl url = TMisc::mailtoUrl(c.address, c.subject, c.body);
        EXPECT_EQ(url.toEncoded(), c.encoded);
        const QUrlQuery query(url);
        EXPECT_EQ(url.path(QUrl::FullyDecoded), c.address.trimmed());
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), c.subject);
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), c.body);
    }
    // With no subject or body the URL has no query at all.
    EXPECT_EQ(TMisc::mailtoUrl("bruno@example.org").toEncoded(), "mailto:bruno@example.org");
}
