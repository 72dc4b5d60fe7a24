/*
 * Checks the fixed binary layout of a member record and how a file of such records is read. Each
 * text field is a length byte followed by its Windows-1252 characters at a fixed offset, and a
 * text longer than a field's capacity is cut to fit. The tests take the record's raw memory, both
 * to read single fields and to write whole records to a file, so they rely on sizeof(TIscrittoRec)
 * being the size of one record on disk.
 */
#include "core/recordfile.h"
#include "members/iscrittorec.h"
#include "testsupport.h"

#include <cstring>

namespace {

// Bytes of the record at the given offset, read back from its raw image.
QByteArray at(const TIscrittoRec& r, int offset, int width) {
    // Copies width bytes starting offset bytes into the record's memory; offset plus width must
    // stay within sizeof(TIscrittoRec).
    return QByteArray(reinterpret_cast<const char*>(&r) + offset, width);
}

TEST(IscrittoRec, FieldsLandAtTheirFileOffsetsInWindows1252) {
    TIscrittoRec r;
    r.Tesserato.setText(QStringLiteral("Rossi Mario"));
    r.Attivita.setText(QStringLiteral("Attività"));
    r.Sesso.setText(QStringLiteral("M"));
    r.Imc.setText(QStringLiteral("22,86"));
    r.Annullata.setText(FlagSi());
    r.Desc03.setText(QStringLiteral("Certificato è"));

    // Each expected image starts with the text's length: 0x0b is the 11 characters of "Rossi
    // Mario" and 0x08 the 8 of "Attività", whose last letter is the single byte 0xe0.
    EXPECT_EQ(at(r, 0, 12), QByteArray("\x0bRossi Mario", 12));
    EXPECT_EQ(at(r, 51, 9), QByteArray("\x08" "Attivit\xe0", 9));
    EXPECT_EQ(at(r, 240, 2), QByteArray("\x01M", 2));
    EXPECT_EQ(at(r, 3152, 6), QByteArray("\x05" "22,86", 6));
    // The flag is stored like any other text: a length of 2 and two bytes.
    EXPECT_EQ(at(r, 3161, 3), QByteArray("\x02S\xec", 3));
    EXPECT_EQ(at(r, 4419, 14), QByteArray("\x0d" "Certificato \xe8", 14));
    // Desc03's text starts at 4420, one byte after its length byte at 4419; the 250 - 13 = 237
    // bytes after its 13 characters are zero.
    EXPECT_EQ(at(r, 4420 + 13, 250 - 13), QByteArray(250 - 13, '\0'));
}

TEST(IscrittoRec, CapacityCutsLongTexts) {
    TIscrittoRec r;
    r.ProvNasc.setText(QStringLiteral("ROM"));
    r.Documento.setText(QString(300, QLatin1Char('x')));
    // ProvNasc holds two characters, so "ROM" keeps only "RO".
    EXPECT_EQ(r.ProvNasc.text(), QStringLiteral("RO"));
    // Documento's length byte sits at 357 and reads 250 once the 300 characters are cut to its
    // capacity.
    EXPECT_EQ(at(r, 357, 1), QByteArray(1, char(250)));
    EXPECT_EQ(r.Documento.text().size(), 250);
}

class IscrittiFileTest : public ProgramTest {};

TEST_F(IscrittiFileTest, RecordNumberIsFileSizeOverRecordSize) {
    TIscrittoRec r;
    r.Tesserato.setText(QStringLiteral("Bianchi"));
    // The raw image of one record, sizeof r bytes, is doubled to make a two-record file.
    QByteArray two(reinterpret_cast<const char*>(&r), sizeof r);
    two += two;
    two += QByteArray(100, 'z');   // an incomplete tail counts for nothing
    writeBytes("Iscritti.pro", two);
    RecordFile<TIscrittoRec> f(IscrittiFile());
    // count() is the file size divided by the record size, rounded down: the record is thousands
    // of bytes long, so the 100-byte tail adds nothing and (2 × size + 100) / size gives 2.
    EXPECT_EQ(f.count(), 2);
    TIscrittoRec back;
    // Both records are the same, so reading index 1 only shows that a record past the first one is
    // read back.
    f.read(1, back);
    EXPECT_EQ(back.Tesserato.text(), QStringLiteral("Bianchi"));
}

}   // namespace
