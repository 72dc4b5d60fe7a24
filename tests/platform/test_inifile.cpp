/*
 * Exercises IniFile against real files in the fixture's temporary folder. Reads fall back to
 * defaults, and section and key names match without regard to case. Each write rewrites the file
 * and keeps lines it does not own. Tests compare raw bytes through the fixture's bytes() and
 * writeBytes(), so line ends, byte order marks and undecodable bytes are checked exactly. Failing
 * writes are forced with a folder in the file's place or with FileSizeLimit, and one test forks a
 * second process that writes the same file concurrently.
 */
#include "core/records.h"
#include "platform/inifile.h"
#include "testsupport.h"

#include <QDir>
#include <sys/wait.h>
#include <unistd.h>

using IniTest = ProgramTest;

TEST_F(IniTest, MissingFileReadsDefaultsAndIsCreatedAtTheFirstWrite) {
    IniFile ini(path("Prova.ini"));
    EXPECT_EQ(ini.readString("Dati", "Nome", "def"), "def");
    // A read alone never creates the file; only the write below does.
    EXPECT_FALSE(QFile::exists(path("Prova.ini")));
    ini.writeString("Dati", "Nome", QString::fromUtf8("Società"));
    // With no byte order mark the accented letter is stored as a single byte, and the new section
    // uses CRLF line ends.
    EXPECT_EQ(bytes("Prova.ini"), QByteArray("[Dati]\r\nNome=Societ\xE0\r\n"));
    // A lowercase section and an uppercase key still find the value just written.
    EXPECT_EQ(ini.readString("dati", "NOME"), QString::fromUtf8("Società"));
}

TEST_F(IniTest, KeysAndSectionsIgnoreCaseAndOtherLinesStay) {
    writeBytes("Prova.ini", "; commento\r\n[Primo]\r\n Chiave = valore con spazi  \r\nAltro=1\r\n\r\n"
                            "[Secondo]\r\nChiave=\"tra virgolette\"\r\nriga senza uguale\r\n");
    IniFile ini(path("Prova.ini"));
    // Spaces around key and value are trimmed on read, and the quotes around the Secondo value are
    // dropped below.
    EXPECT_EQ(ini.readString("PRIMO", "chiave"), "valore con spazi");
    EXPECT_EQ(ini.readString("secondo", "Chiave"), "tra virgolette");
    // Altro exists only under Primo, so this lookup gives the default "x".
    EXPECT_EQ(ini.readString("Secondo", "Altro", "x"), "x");
    EXPECT_EQ(ini.readInteger("Primo", "Altro", 7), 1);
    // A value that is not a whole number yields the default 7.
    EXPECT_EQ(ini.readInteger("Primo", "Chiave", 7), 7);
    // The three writes below each have a different effect. A differently cased key replaces the
    // existing line, taking the written key's spelling. A new key goes after the section's last
    // key, before its blank line. A new section is appended at the end. The comment, the blank
    // line and the line without '=' survive untouched.
    ini.writeString("primo", "ALTRO", "2");
    ini.writeString("Primo", "Nuova", "3");
    ini.writeString("Terzo", "K", "v");
    EXPECT_EQ(bytes("Prova.ini"),
              QByteArray("; commento\r\n[Primo]\r\n Chiave = valore con spazi  \r\nALTRO=2\r\nNuova=3\r\n\r\n"
                         "[Secondo]\r\nChiave=\"tra virgolette\"\r\nriga senza uguale\r\n[Terzo]\r\nK=v\r\n"));
}

TEST_F(IniTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    // A directory with the file's name makes every write fail.
    QDir(folder.path()).mkdir("Cartella.ini");
    IniFile ini(path("Cartella.ini"));
    EXPECT_THROW(ini.writeString("A", "B", "C"), FileError);
    // After the failed write the read still gives the default, so the value was not kept in
    // memory.
    EXPECT_EQ(ini.readString("A", "B", "d"), "d");
}

TEST_F(IniTest, AShortWriteThrowsAndKeepsTheOldFile) {
    const QByteArray before = "[Dati]\r\nNome=vecchio\r\n";
    writeBytes("Prova.ini", before);
    IniFile ini(path("Prova.ini"));
    {
        // The limit caps how many bytes the process may write, so the rewrite stops partway; it is
        // lifted at the closing brace before the file is checked.
        FileSizeLimit limit(before.size() + 4);
        EXPECT_THROW(ini.writeString("Dati", "Nome", QString(200, u'x')), FileError);
    }
    // The original bytes are intact: a partial rewrite never replaces the file.
    EXPECT_EQ(bytes("Prova.ini"), before);
}

TEST_F(IniTest, AFailedFirstWriteLeavesNoFileBehind) {
    IniFile ini(path("Nuovo.ini"));
    {
        FileSizeLimit limit(4);
        EXPECT_THROW(ini.writeString("Dati", "Nome", QString(200, u'x')), FileError);
    }
    // A first write that fails leaves no partial file at all.
    EXPECT_FALSE(QFile::exists(path("Nuovo.ini")));
}

TEST_F(IniTest, AByteOrderMarkIsSkippedAndKeptWithTheUtf8Text) {
    // With a byte order mark the text is read and written as UTF-8, and the mark stays at the
    // start of the rewritten file.
    writeBytes("Prova.ini", "\xEF\xBB\xBF[Dati]\r\nNome=Societ\xC3\xA0\r\n");
    IniFile ini(path("Prova.ini"));
    EXPECT_EQ(ini.readString("Dati", "Nome"), QStringLiteral("Società"));
    ini.writeString("Dati", "Citta", QStringLiteral("Forlì"));
    EXPECT_EQ(bytes("Prova.ini"), QByteArray("\xEF\xBB\xBF[Dati]\r\nNome=Societ\xC3\xA0\r\nCitta=Forl\xC3\xAC\r\n"));
}

TEST_F(IniTest, BytesThatDoNotDecodeAreWrittenBackAsTheyWere) {
    struct Case {
        QByteArray before, after;
    } cases[] = {
        {"\xEF\xBB\xBF\xA0", "\xEF\xBB\xBF\xA0\r\n[Dati]\r\nNome=Societ\xC3\xA0\r\n"},
        {"\xEF\xBB\xBF; caff\xE8\n[Dati]\nNome=x\xFF\nAltro=\xC3\n",
         "\xEF\xBB\xBF; caff\xE8\n[Dati]\nNome=Societ\xC3\xA0\nAltro=\xC3\n"},
        {"[Dati]\r\nAltro=\x81\x8D\r\n", "[Dati]\r\nAltro=\x81\x8D\r\nNome=Societ\xE0\r\n"},
    };
    // In every case the bytes that do not decode come back unchanged, and the file's own line ends
    // are used. Case one has no line end, so CRLF is appended. In case two an existing Nome value
    // is replaced. In case three there is no mark, so Nome is written as single bytes.
    for (const Case& c : cases) {
        writeBytes("Prova.ini", c.before);
        IniFile(path("Prova.ini")).writeString("Dati", "Nome", QStringLiteral("Società"));
        EXPECT_EQ(bytes("Prova.ini"), c.after) << c.before.toHex(' ').toStdString();
    }
}

// Two copies of the program changing one settings file at the same moment keep each other's keys.
TEST_F(IniTest, TwoProcessesWritingAtOnceKeepEveryKey) {
    // Each process writes 300 keys under its own prefix, one writeString per key.
    constexpr int keys = 300;
    const QString file = path("Condiviso.ini");
    auto writeKeys = [&file](const QString& prefix) {
        IniFile ini(file);
        for (int i = 0; i < keys; ++i) ini.writeString("Dati", prefix + QString::number(i), QString::number(i));
    };
    // The child writes the figlio keys while the parent writes the padre keys. The child leaves
    // through _exit, which skips the test framework's teardown, and a thrown error reaches the
    // parent only as exit status 1.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            writeKeys("figlio");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    writeKeys("padre");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must have ended normally with status 0, or its keys cannot be expected.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    IniFile ini(file);
    int found = 0;
    for (int i = 0; i < keys; ++i)
        for (const char* prefix : {"padre", "figlio"}) found += ini.readString("Dati", prefix + QString::number(i)) == QString::number(i);
    // Every key of both prefixes must be there with its own value; a lost update between the
    // processes would drop some.
    EXPECT_EQ(found, 2 * keys);
    // A single Dati header shows the two writers did not each append their own section.
    EXPECT_EQ(bytes("Condiviso.ini").count("[Dati]"), 1);
}
