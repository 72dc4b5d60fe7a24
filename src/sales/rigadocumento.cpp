/*
 * Writes the one-line summary of a quote or receipt. Fixed-width columns follow the kind's prefix,
 * either into a LineWriter or, through lineText, into a QString.
 */
#include "sales/rigadocumento.h"

#include "common/listwindow.h"

// The widths are number 12, date 10, customer 30, tax code 16, advances 8 and stamp duty 8. The
// total is trimmed rather than padded, so the line ends at its last digit.
void ScriviRigaDocumento(LineWriter& w, const TDocumentoRec& r, QUtf8StringView prefisso) {
    w.text(prefisso)
        .column(r.NumRic.bytes(), 12)
        .text("  Data: ")
        .column(r.Data.bytes(), 10)
        .text("  ")
        .column(r.Cliente.bytes(), 30)
        .text("  C.F. ")
        .column(r.CodFiscCliente.bytes(), 16)
        .text("  Acconti: € ")
        .column(r.Acconti.bytes(), 8)
        .text("  Bollo: ")
        .column(r.Tassa.bytes(), 8)
        .text("  Totale: € ")
        .trimmed(r.TotCorrispettivi.bytes());
}

// The prefix is converted to UTF-8 once; the lambda captures it by reference for the single
// lineText call.
QString RigaDocumento(const TDocumentoRec& r, const QString& prefisso) {
    const QByteArray p = prefisso.toUtf8();
    return LineWriter::lineText([&](LineWriter& w) { ScriviRigaDocumento(w, r, p); });
}
