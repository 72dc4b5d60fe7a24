#include "sales/rigadocumento.h"

#include "common/listwindow.h"
#include "core/routines.h"

using namespace Qt::StringLiterals;

QString RigaDocumento(const TDocumentoRec& r, const QString& prefisso) {
    return prefisso + IncolonnaTesto(r.NumRic.text(), 12) + u"  Data: "_s + IncolonnaTesto(r.Data.text(), 10) +
           u"  "_s + IncolonnaTesto(r.Cliente.text(), 30) + u"  C.F. "_s +
           IncolonnaTesto(r.CodFiscCliente.text(), 16) + u"  Acconti: € "_s + IncolonnaTesto(r.Acconti.text(), 8) +
           u"  Bollo: "_s + IncolonnaTesto(r.Tassa.text(), 8) + u"  Totale: € "_s +
           Trim(r.TotCorrispettivi.text());
}
