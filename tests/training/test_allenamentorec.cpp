/*
 * Pins the layout of a training card on disk: the struct's bytes must equal a 13175-byte record
 * that holds each field at a fixed offset, as Windows-1252 text padded with zeros and cut to the
 * field's capacity. A second test checks the rule from year to file name, and that each card is
 * appended as a whole record with nothing before or between records.
 */
#include "core/recordfile.h"
#include "testsupport.h"
#include "training/allenamentorec.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Overwrites bytes from offset on without changing the record's size.
void put(QByteArray& rec, int offset, const QByteArray& text) { rec.replace(offset, text.size(), text); }

// The struct's raw bytes, sizeof r of them, which is what the record file stores.
QByteArray bytesOf(const TAllenamentoRec& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}
}  // namespace

TEST(AllenamentoRec, ACardIsItsFieldsAtTheirOffsetsInWindows1252) {
    TAllenamentoRec r{};
    r.Allenamento.setText(QString(120, u'A'));
    r.Tipologia.setText(u"  Forza  "_s);
    r.Finalita.setText(u"Tonicità"_s);
    r.Data.setText(u"05/03/2024"_s);
    r.DataFine.setText(u"05/06/2024"_s);
    // The CR LF pair is stored as given.
    r.Dieta.setText(u"Colazione\r\nPranzo"_s);
    r.Istruttore.setText(u"Rossi Mario"_s);
    r.Addominali.setText(FlagSi());
    r.Adduttori.setText(FlagNo());
    r.Tricipiti.setText(FlagSi());
    r.Muscoli.setText(u"Addominali Tricipiti"_s);
    r.Tesserato.setText(u"Bianchi Anna"_s);
    r.CodFisc.setText(u"BNCNNA85B41H501X"_s);
    r.Peso.setText(u"65,5"_s);
    r.Addome_Fine.setText(u"80"_s);
    r.Esercizi.setText(QString(4000, u'e') + u'X');
    r.Frequenza.setText(u"3 volte"_s);
    r.Desc03.setText(u"Piano"_s);

    // Every byte not set below must stay zero.
    QByteArray expected(13175, '\0');
    put(expected, 0, QByteArray(120, 'A'));   // whole: the zero byte is the field's last
    // Tipologia starts at 121, past the 120 characters and one terminator of Allenamento; its
    // spaces are stored as typed.
    put(expected, 121, "  Forza  ");
    // "à" is the single byte E0.
    put(expected, 172, "Tonicit\xE0");
    put(expected, 344, "05/03/2024");
    put(expected, 355, "05/06/2024");
    put(expected, 366, "Colazione\r\nPranzo");
    put(expected, 2367, "Rossi Mario");
    // Each flag takes three bytes from 2488 in the order Addominali, Adduttori and so on, so the
    // twelfth flag, Tricipiti, starts at 2488 + 33 = 2521 and Muscoli at 2524.
    put(expected, 2488, QByteArray("\x53\xEC\x00\x4E\x6F\x00", 6));
    put(expected, 2521, QByteArray("\x53\xEC\x00", 3));
    put(expected, 2524, "Addominali Tricipiti");
    put(expected, 2775, "Bianchi Anna");
    put(expected, 2826, "BNCNNA85B41H501X");
    put(expected, 2996, "65,5");
    put(expected, 3231, "80");
    put(expected, 5514, QByteArray(4000, 'e'));   // the 4001st character is cut
    put(expected, 11618, "3 volte");
    put(expected, 12924, "Piano");
    EXPECT_EQ(bytesOf(r), expected);

    EXPECT_EQ(r.Allenamento.text(), QString(120, u'A'));
    EXPECT_EQ(r.Tipologia.text(), u"  Forza  "_s);
    EXPECT_EQ(r.Esercizi.text(), QString(4000, u'e'));
    // A flag left all zero, as Bicipiti is, reads as neither yes nor no.
    EXPECT_EQ(FlagValue(r.Addominali.text()), std::optional<bool>(true));
    EXPECT_EQ(FlagValue(r.Adduttori.text()), std::optional<bool>(false));
    EXPECT_EQ(FlagValue(r.Bicipiti.text()), std::nullopt);
}

class AllenamentiFileTest : public ProgramTest {};

TEST_F(AllenamentiFileTest, EachYearHasItsFileAndCardsAreWholeRecordsInIt) {
    // The year is trimmed before the name is built; a two-digit year gives an empty path.
    EXPECT_EQ(AllenamentiFile(u" 2024 "_s), path(u"2024.all"_s));
    EXPECT_EQ(AllenamentiFile(u"24"_s), QString());
    TAllenamentoRec a{}, b{};
    a.Allenamento.setText(u"Uno"_s);
    b.Allenamento.setText(u"Due"_s);
    b.CodFisc.setText(u"RSSMRA80A01H501U"_s);
    RecordFile<TAllenamentoRec> f(AllenamentiFile(u"2024"_s));
    // A file that does not exist yet counts no records.
    EXPECT_EQ(f.count(), 0);
    f.append(a);
    f.append(b);
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(1).CodFisc.text(), u"RSSMRA80A01H501U"_s);
    f.close();
    const QByteArray file = bytes(u"2024.all"_s);
    // Two records and nothing else: the file has no header.
    ASSERT_EQ(file.size(), 2 * 13175);
    // The second record starts at byte 13175, its name ended by a zero byte.
    EXPECT_EQ(file.mid(13175, 4), QByteArray("Due\0", 4));
    // Opening the 2024 file creates no file for any other year.
    EXPECT_FALSE(QFile::exists(path(u"2025.all"_s)));
}
