/*
 * Decides whether a deadline lies in its notice window and counts such deadlines in a record file.
 */
#include "deadlines/imminenza.h"

#include "core/recordfile.h"

bool Imminente(const QDate& scadenza, int avviso, const QDate& oggi) {
    // With a deadline on 10 March and a notice of 3, this is true from 7 to 10 March. A notice of
    // 0 matches the day itself only.
    return scadenza.addDays(-avviso) <= oggi && oggi <= scadenza;
}

std::optional<bool> ScadenzaImminente(const TScadenzaRec& r, const QDate& oggi) {
    const auto data = LeggiData(r.Data.text());
    bool ok = false;
    const int avviso = Trim(r.Avviso.text()).toInt(&ok);
    // Both the date and the notice must parse, or the answer is empty.
    if (!data || !ok) return std::nullopt;
    return Imminente(*data, avviso, oggi);
}

int ContaImminenti(const QString& file, const QDate& oggi) {
    RecordFile<TScadenzaRec> f(file);
    const qint64 n = f.count();
    int imminenti = 0;
    TScadenzaRec r;
    for (qint64 i = 0; i < n; ++i) {
        f.read(i, r);
        // A record whose date or notice cannot be read counts as not imminent.
        if (ScadenzaImminente(r, oggi).value_or(false)) ++imminenti;
    }
    f.close();
    return imminenti;
}
