/*
 * Checks RigaDocumento, which turns a stored document record into one fixed-column list line after
 * a given prefix. Records are built as bytes by documento() and copied into TDocumentoRec by
 * daByte.
 */
#include "documentotest.h"

#include "sales/rigadocumento.h"

#include <cstring>

namespace {

// Copies sizeof(TDocumentoRec) bytes, so the array must be at least that long.
TDocumentoRec daByte(const QByteArray& bytes) {
    TDocumentoRec r;
    std::memcpy(&r, bytes.constData(), sizeof r);
    return r;
}

struct CasoRiga {
    const char* caso;
    QByteArray record;
    QString prefisso;
    QString riga;
};

// Each column is trimmed, then cut at its width: 12 for the number, 10 for the date, 30 for the
// customer, 16 for the fiscal code and 8 each for deposits and tax. The last amount is the row sum
// totCorrispettivi, not totale, and it is trimmed but not padded.
TEST(RigaDocumento, FixedColumnsThenTheSumOfTheRows) {
    const CasoRiga casi[] = {
        {"the sum of the rows, not the amount due",
         documento({numRic("1/2025"), data("10/02/2025"), cliente("Rossi Mario"), codFiscCliente("RSSMRA80A01H501U"),
                    acconti("50,00"), tassa("2,00"), totCorrispettivi("100,00"), totale("52,00")}),
         prefissoPreventivo,
         u"Prev. n. 1/2025        Data: 10/02/2025  Rossi Mario                     C.F. RSSMRA80A01H501U"
         u"  Acconti: € 50,00     Bollo: 2,00      Totale: € 100,00"_s},
        {"every column cut at its width, blanks trimmed first",
         documento({numRic("  1234567890123"), data("10/02/20255"), cliente("Abcdefghij Klmnopqrst Uvwxyzabcdef"),
                    codFiscCliente("RSSMRA80A01H501UX"), acconti("123456,789"), tassa("12345,6789"),
                    totCorrispettivi(" 12345,00 ")}),
         prefissoPreventivo,
         u"Prev. n. 123456789012  Data: 10/02/2025  Abcdefghij Klmnopqrst Uvwxyzab  C.F. RSSMRA80A01H501U"
         u"  Acconti: € 123456,7  Bollo: 12345,67  Totale: € 12345,00"_s},
        {"an empty receipt",
         documento({}),
         prefissoRicevuta,
         u"Ric. n.               Data:               "
         u"                              C.F.                   Acconti: €           Bollo:           Totale: € "_s},
    };
    for (const CasoRiga& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(RigaDocumento(daByte(c.record), c.prefisso), c.riga);
    }
}

// Everything before the last amount takes 144 characters, so a four-character amount gives a
// 148-character line.
TEST(RigaDocumento, TheLastAmountStartsAfter144Characters) {
    const QString riga = RigaDocumento(daByte(documento({totCorrispettivi("9,99")})), prefissoPreventivo);
    EXPECT_EQ(riga.size(), 144 + 4);
    EXPECT_TRUE(riga.endsWith(u"  Totale: € 9,99"_s));
}

}  // namespace
