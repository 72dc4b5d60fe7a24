/*
 * Tests of the on-disk layout of a deadline record and of the year file name. `at` copies raw
 * bytes straight out of the record's memory, so the tests show that each field is stored as a
 * length byte followed by its text in the file's 8-bit encoding, at a fixed offset.
 */
#include "core/recordfile.h"
#include "deadlines/scadenzarec.h"
#include "testsupport.h"

namespace {
// Reads the record's in-memory bytes, which are the bytes written to the file.
QByteArray at(const TScadenzaRec& r, int offset, int width) {
    return QByteArray(reinterpret_cast<const char*>(&r) + offset, width);
}
}  // namespace

TEST(ScadenzaRec, FieldsLandAtTheirFileOffsetsInWindows1252) {
    TScadenzaRec r;
    r.Giorno.setText("05");
    r.Mese.setText("Marzo");
    r.Anno.setText("2024");
    r.Data.setText("05/03/2024");
    r.Ora.setText("09:30");
    r.Carica.setText(QStringLiteral("Attività"));
    r.Costo.setText("12,50");
    r.Note.setText(QStringLiteral("è"));
    r.DaConfermare.setText(FlagSi());
    r.Effettuata.setText(FlagNo());
    // The first byte of each field is its text length; the bytes after it are the characters.
    EXPECT_EQ(at(r, 0, 3), QByteArray("\x02" "05", 3));
    EXPECT_EQ(at(r, 3, 6), QByteArray("\x05Marzo", 6));
    EXPECT_EQ(at(r, 14, 5), QByteArray("\x04" "2024", 5));
    EXPECT_EQ(at(r, 19, 11), QByteArray("\x0a" "05/03/2024", 11));
    EXPECT_EQ(at(r, 36, 6), QByteArray("\x05" "09:30", 6));
    EXPECT_EQ(at(r, 165, 9), QByteArray("\x08" "Attivit\xe0", 9));
    EXPECT_EQ(at(r, 1044, 6), QByteArray("\x05" "12,50", 6));
    EXPECT_EQ(at(r, 1111, 2), QByteArray("\x01\xe8", 2));
    // The two flags are adjacent three-byte fields, each a length byte and two characters.
    EXPECT_EQ(at(r, 1362, 6), QByteArray("\x02S\xec\x02No", 6));
}

TEST(ScadenzaRec, ACauseLongerThanItsFieldKeepsItsFirst250Characters) {
    TScadenzaRec r;
    r.Dettagli.setText(QString(250, u'a') + u'b');
    // The length byte is capped at 250, the field's capacity.
    EXPECT_EQ(at(r, 642, 1), QByteArray(1, char(250)));
    EXPECT_EQ(r.Dettagli.text(), QString(250, u'a'));
}

class ScadenzeFileTest : public ProgramTest {};

TEST_F(ScadenzeFileTest, EachYearHasItsFileCreatedAtTheFirstOpen) {
    // The year is trimmed and gives a ".sca" file in the program folder.
    EXPECT_EQ(ScadenzeFile(" 2024 "), path("2024.sca"));
    RecordFile<TScadenzaRec> f(ScadenzeFile("2024"));
    // Opening a missing year file creates it with no records, and no other year's file.
    EXPECT_EQ(f.count(), 0);
    f.close();
    EXPECT_TRUE(QFile::exists(path("2024.sca")));
    EXPECT_FALSE(QFile::exists(path("2025.sca")));
}
