#include "sales/totali.h"

#include "core/routines.h"

#include <optional>

namespace {
const QString zero = QStringLiteral("0,00");

std::optional<double> importo(const QString& text) {
    const QString t = Trim(text);
    if (t.isEmpty()) return 0.0;
    return LeggiNumero(t);
}

// A figure as the window shows it: rounded to the cent, with two decimals.
QString alCentesimo(double x) {
    // The figure is read back from its text, so what is rounded is what was shown.
    const double shown = LeggiNumero(FormatoNumero(x)).value_or(0);
    return CompletaDecimali(FormatoNumero(ArrotondaDecimali(shown, 2)));
}
}  // namespace

TotaliDocumento CalcolaTotali(const QStringList& prezzi, const QString& acconti, const QString& tassa) {
    TotaliDocumento t{zero, Trim(acconti).isEmpty() ? zero : acconti, zero, zero};
    long double somma = 0;
    for (const QString& p : prezzi) {
        const auto v = importo(p);
        if (!v) return t;
        somma += *v;
    }
    const auto a = importo(t.acconti), bollo = importo(tassa);
    if (!a || !bollo) return t;
    const double s = static_cast<double>(somma);
    // The amount due comes from the unrounded figures and is rounded on its own, so it may differ
    // by a cent from the rounded sum plus the rounded stamp duty.
    const double dovuto = static_cast<double>(static_cast<long double>(s) + *bollo - *a);
    t.totCorrispettivi = alCentesimo(s);
    t.tassa = alCentesimo(*bollo);
    t.totale = alCentesimo(dovuto);
    return t;
}
