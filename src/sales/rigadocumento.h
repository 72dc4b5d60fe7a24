#pragma once
// The one-line summary of a quote or a receipt in every list that shows documents (searches,
// pending and unpaid lists, the import and the summaries): fixed-width columns after the kind's
// prefix, the sum of the rows last.
#include "sales/documentorec.h"

#include <QString>
#include <QUtf8StringView>

class LineWriter;

inline const QString prefissoPreventivo = QStringLiteral("Prev. n. ");
inline const QString prefissoRicevuta = QStringLiteral("Ric. n. ");

// The last amount is TotCorrispettivi (the rows' sum), not the amount due: the lists compare
// what was sold, whatever advances and stamp duty make of it.
QString RigaDocumento(const TDocumentoRec& r, const QString& prefisso);
// The same line written into a list (the prefix in UTF-8).
void ScriviRigaDocumento(LineWriter& w, const TDocumentoRec& r, QUtf8StringView prefisso);
