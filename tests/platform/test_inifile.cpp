#include "core/records.h"
#include "platform/inifile.h"
#include "testsupport.h"

#include <QDir>

using IniTest = ProgramTest;

TEST_F(IniTest, MissingFileReadsDefaultsAndIsCreatedAtTheFirstWrite) {
    IniFile ini(path("Prova.ini"));
    EXPECT_EQ(ini.readString("Dati", "Nome", "def"), "def");
    EXPECT_FALSE(QFile::exists(path("Prova.ini")));
    ini.writeString("Dati", "Nome", QString::fromUtf8("Società"));
    EXPECT_EQ(bytes("Prova.ini"), QByteArray("[Dati]\r\nNome=Societ\xE0\r\n"));
    EXPECT_EQ(ini.readString("dati", "NOME"), QString::fromUtf8("Società"));
}

TEST_F(IniTest, KeysAndSectionsIgnoreCaseAndOtherLinesStay) {
    writeBytes("Prova.ini", "; commento\r\n[Primo]\r\n Chiave = valore con spazi  \r\nAltro=1\r\n\r\n"
                            "[Secondo]\r\nChiave=\"tra virgolette\"\r\nriga senza uguale\r\n");
    IniFile ini(path("Prova.ini"));
    EXPECT_EQ(ini.readString("PRIMO", "chiave"), "valore con spazi");
    EXPECT_EQ(ini.readString("secondo", "Chiave"), "tra virgolette");
    EXPECT_EQ(ini.readString("Secondo", "Altro", "x"), "x");
    EXPECT_EQ(ini.readInteger("Primo", "Altro", 7), 1);
    EXPECT_EQ(ini.readInteger("Primo", "Chiave", 7), 7);
    ini.writeString("primo", "ALTRO", "2");
    ini.writeString("Primo", "Nuova", "3");
    ini.writeString("Terzo", "K", "v");
    EXPECT_EQ(bytes("Prova.ini"),
              QByteArray("; commento\r\n[Primo]\r\n Chiave = valore con spazi  \r\nALTRO=2\r\nNuova=3\r\n\r\n"
                         "[Secondo]\r\nChiave=\"tra virgolette\"\r\nriga senza uguale\r\n[Terzo]\r\nK=v\r\n"));
}

TEST_F(IniTest, AFailedWriteThrowsAndLeavesNothingBehind) {
    QDir(folder.path()).mkdir("Cartella.ini");
    IniFile ini(path("Cartella.ini"));
    EXPECT_THROW(ini.writeString("A", "B", "C"), FileError);
    EXPECT_EQ(ini.readString("A", "B", "d"), "d");
}

TEST_F(IniTest, AShortWriteThrowsAndKeepsTheOldFile) {
    const QByteArray before = "[Dati]\r\nNome=vecchio\r\n";
    writeBytes("Prova.ini", before);
    IniFile ini(path("Prova.ini"));
    {
        FileSizeLimit limit(before.size() + 4);
        EXPECT_THROW(ini.writeString("Dati", "Nome", QString(200, u'x')), FileError);
    }
    EXPECT_EQ(bytes("Prova.ini"), before);
}
