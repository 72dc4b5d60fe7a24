/*
 * Checks which attachment names are accepted and how copyAttachment fills the Documenti_Allegati
 * folder, using the files that ProgramTest's writeBytes, path and bytes helpers place under a
 * per-test location.
 */
#include "common/allegati.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

// Dots alone are a name only when there are more than two; any slash, backslash or embedded NUL
// makes the name refused.
TEST(AttachmentNames, OnlyBareFileNames) {
    struct Case { QString name; bool ok; };
    const Case cases[] = {
        {"contratto.pdf", true}, {"...", true}, {"..nota", true}, {"senza estensione", true},
        {"", false}, {".", false}, {"..", false}, {"../segreto.txt", false}, {"cartella/a.pdf", false},
        {"..\\segreto.txt", false}, {"/etc/passwd", false}, {QString("a") + QChar(0) + "b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAttachmentName(c.name), c.ok) << c.name.toStdString();
}

using AttachmentCopyTest = ProgramTest;

TEST_F(AttachmentCopyTest, CopiesIntoTheFolderAndReplacesOnlyWhenComplete) {
    writeBytes("origine.pdf", "primo");
    ASSERT_TRUE(copyAttachment(path("origine.pdf"), "origine.pdf"));
    EXPECT_EQ(bytes("Documenti_Allegati/origine.pdf"), "primo");
    EXPECT_EQ(attachmentPath("origine.pdf"), path("Documenti_Allegati/origine.pdf"));
    // A name that is not bare gets an empty path rather than one outside the folder.
    EXPECT_EQ(attachmentPath("../origine.pdf"), "");

    writeBytes("origine.pdf", "secondo");
    ASSERT_TRUE(copyAttachment(path("origine.pdf"), "origine.pdf"));
    EXPECT_EQ(bytes("Documenti_Allegati/origine.pdf"), "secondo");

    // A source that cannot be read leaves the copy already there.
    EXPECT_FALSE(copyAttachment(path("mancante.pdf"), "origine.pdf"));
    EXPECT_EQ(bytes("Documenti_Allegati/origine.pdf"), "secondo");
    // The folder holds only the earlier copy, so a failed copy leaves no partial or temporary file
    // behind.
    EXPECT_EQ(QDir(path("Documenti_Allegati")).entryList(QDir::Files), QStringList{"origine.pdf"});

    // The copy in the folder chosen again stays as it is.
    EXPECT_TRUE(copyAttachment(path("Documenti_Allegati/origine.pdf"), "origine.pdf"));
    EXPECT_EQ(bytes("Documenti_Allegati/origine.pdf"), "secondo");
}

TEST_F(AttachmentCopyTest, FailsWhenTheFolderCannotBeMadeOrTheNameIsNotBare) {
    writeBytes("origine.pdf", "dati");
    EXPECT_FALSE(copyAttachment(path("origine.pdf"), "../fuori.pdf"));
    EXPECT_FALSE(QFile::exists(path("fuori.pdf")));
    // A plain file under the folder's name stops the folder from being made, so the copy fails.
    writeBytes("Documenti_Allegati", "un file, non una cartella");
    EXPECT_FALSE(copyAttachment(path("origine.pdf"), "origine.pdf"));
}
