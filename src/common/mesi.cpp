/*
 * Turns Italian month names into numbers and back, composes "dd/mm/yyyy" dates from day, month and
 * year controls, and builds the save checks on those controls. NumeroMese underlies both
 * DataComposta and ControlloMese. The month and year of a date text are read first by the
 * program's date rule, and only when that fails by fixed character places.
 */
#include "common/mesi.h"

#include "core/routines.h"
#include "core/win1252.h"
#include "platform/controls.h"

#include <QLabel>

std::optional<int> NumeroMese(const QString& nome) {
    const QString t = Trim(nome);
    const QStringList& mesi = ListaMesi();
    for (int i = 0; i < mesi.size(); ++i)
        if (t.compare(mesi[i], Qt::CaseInsensitive) == 0) return i + 1;
    return std::nullopt;
}

// A number outside 1..12, such as 0 or 13, never indexes the list and gives an empty text.
QString NomeMese(int numero) { return numero >= 1 && numero <= 12 ? ListaMesi()[numero - 1] : QString(); }

QString DataComposta(const QString& giorno, const QString& mese, const QString& anno) {
    const auto numero = NumeroMese(mese);
    if (!numero) return {};
    // Only the month is padded: "5", "Marzo", "2024" give "5/03/2024".
    return Trim(giorno) + u'/' + QStringLiteral("%1").arg(*numero, 2, 10, QLatin1Char('0')) + u'/' + Trim(anno);
}

SaveCheck ControlloMese(QWidget* mese, const QString& messaggio, ui::Box kind) {
    // The control is read each time the check runs, so it tests the text present at that moment.
    return {[mese] { return !NumeroMese(controlText(mese)); }, kind, messaggio, mese};
}

SaveCheck ControlloDataComposta(const DataDaComporre& d, std::function<QString(const QString& data)> messaggio,
                                ui::Box kind) {
    // Unlike ControlloMese, the date is composed once, when this function runs, and the check only
    // writes that text into the label and tests it; the message is made from the same text.
    const QString data = DataComposta(controlText(d.giorno), controlText(d.mese), controlText(d.anno));
    return {[d, data] {
                d.data->setText(data);
                return !DataValida(data);
            },
            kind, messaggio(data), d.giorno};
}

std::function<QString(const QString& data)> DataInesistente(const QString& secondaRiga) {
    return [secondaRiga](const QString& data) {
        return QStringLiteral("Attenzione: la data ") + data + QStringLiteral(" non esiste.") + ACapo() + secondaRiga;
    };
}

namespace {
// The year in four digits; the year of the last call is kept, as a scan meets one year over and over.
QString annoQuattroCifre(int anno) {
    // thread_local gives each scanning thread its own last year and cached text.
    thread_local int ultimo = -1;
    thread_local QString testo;
    if (anno != ultimo) {
        testo = QStringLiteral("%1").arg(anno, 4, 10, QLatin1Char('0'));
        ultimo = anno;
    }
    return testo;
}
}  // namespace

MeseAnno MeseAnnoDiCampo(QByteArrayView data) {
    if (const std::optional<MeseAnnoLetto> d = LeggiMeseAnnoCampo(data)) return {d->mese, annoQuattroCifre(d->anno)};
    return MeseAnnoDi(fromWin1252(data.data(), data.size()));
}

MeseAnno MeseAnnoDi(const QString& data) {
    if (const std::optional<QDate> d = LeggiData(data)) return {d->month(), annoQuattroCifre(d->year())};
    // The ten blanks keep the places read below inside the text: "5/3" gives an empty month and an
    // empty year.
    const QString t = Trim(data) + QString(10, u' ');
    const QString mese = Trim(SottoStringa(t, 4, 2));
    MeseAnno r{0, Trim(SottoStringa(t, 7, 4))};
    for (int m = 1; m <= 12; ++m)
        if (mese == QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))) r.mese = m;
    return r;
}
