#include "courses/istruttorepick.h"

#include "common/listwindow.h"
#include "courses/frmistruttori.h"

using namespace Qt::StringLiterals;

QString NomeIstruttore(const TIstruttoreRec& r) { return Trim(r.Cognome.text()) + u' ' + Trim(r.Nome.text()); }

namespace {
// Padded with blanks or cut to exactly n characters, without a further trim.
QString colonna(const QString& text, int n) { return PrimiCaratteri(text + QString(n, u' '), uint16_t(n)); }
}  // namespace

QString LineaIstruttore(const TIstruttoreRec& r) {
    return colonna(NomeIstruttore(r), 28) + u"  C.F. "_s + IncolonnaTesto(r.CodFisc.text(), 16) +
           u"  Cat. "_s + IncolonnaTesto(r.Categoria.text(), 24) + u"  Tel. "_s +
           IncolonnaTesto(r.Recapito.text(), 14) + u"  Note: "_s + Trim(r.Note.text());
}

QString LineaContratto(const TIstruttoreRec& r) {
    return colonna(NomeIstruttore(r), 30) + u"  Tel. "_s + IncolonnaTesto(r.Recapito.text(), 12) +
           u"  Scad. "_s + IncolonnaTesto(r.Scadenza.text(), 10) + u"  Tot. € "_s +
           IncolonnaTesto(r.Totale.text(), 12) + u"  Rata: € "_s + IncolonnaTesto(r.Rata.text(), 12) + u"  Tipo: "_s +
           Trim(r.Acquisto.text());
}

std::optional<bool> contrattoInScadenza(const TIstruttoreRec& r, const QDate& day) {
    const auto scadenza = LeggiData(Trim(r.Scadenza.text()));
    bool ok = false;
    const int preavviso = Trim(r.Preavviso.text()).toInt(&ok);
    if (!scadenza || !ok) return std::nullopt;
    return scadenza->addDays(-preavviso) <= day;
}

void MostraIstruttore(const TIstruttoreRec& r, qint64 index) {
    if (frmIstruttori) frmIstruttori->archive->show(r, index);
}


namespace {
// The instructors window takes its own picks; the course and training-card windows add theirs.
const bool ownPick = (InstructorPicks::add(u"istruttori"_s, MostraIstruttore), true);
}  // namespace
