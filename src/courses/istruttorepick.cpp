/*
 * Formats instructor records as fixed-width text lines, decides whether an instructor's contract
 * has reached its notice day, and registers the instructors window's own pick action. The
 * anonymous nome() writes the name column that both the picker line and the contracts line begin
 * with. LineaContratto only wraps ScriviLineaContratto in a finished line of text. The
 * registration runs while ownPick is initialised, during static initialisation, so the
 * "istruttori" key is already in InstructorPicks before any window is opened.
 */
#include "courses/istruttorepick.h"

#include "common/listwindow.h"
#include "courses/frmistruttori.h"

using namespace Qt::StringLiterals;

QString NomeIstruttore(const TIstruttoreRec& r) { return Trim(r.Cognome.text()) + u' ' + Trim(r.Nome.text()); }

namespace {
// "Surname Name" filled with blanks or cut to `width`, without a further trim.
LineWriter& nome(LineWriter& w, const TIstruttoreRec& r, int width) {
    // Surname and name are written as one column, so with a width of 28 a long surname cuts into
    // the name, and a short pair is padded so that "C.F." always starts at the same place.
    return w.beginColumn().trimmed(r.Cognome.bytes()).text(" ").trimmed(r.Nome.bytes()).endColumn(width);
}
}  // namespace

QString LineaIstruttore(const TIstruttoreRec& r) {
    return LineWriter::lineText([&](LineWriter& w) {
        // The widths add up to fixed positions for every field but the notes, which are written
        // trimmed and unpadded at the end of the line.
        nome(w, r, 28)
            .text("  C.F. ")
            .column(r.CodFisc.bytes(), 16)
            .text("  Cat. ")
            .column(r.Categoria.bytes(), 24)
            .text("  Tel. ")
            .column(r.Recapito.bytes(), 14)
            .text("  Note: ")
            .trimmed(r.Note.bytes());
    });
}

// Exposed as a writer step as well as a QString so that callers can append it to a line they are
// already building.
void ScriviLineaContratto(LineWriter& w, const TIstruttoreRec& r) {
    nome(w, r, 30)
        .text("  Tel. ")
        .column(r.Recapito.bytes(), 12)
        .text("  Scad. ")
        .column(r.Scadenza.bytes(), 10)
        .text("  Tot. € ")
        .column(r.Totale.bytes(), 12)
        .text("  Rata: € ")
        .column(r.Rata.bytes(), 12)
        .text("  Tipo: ")
        .trimmed(r.Acquisto.bytes());
}

QString LineaContratto(const TIstruttoreRec& r) {
    return LineWriter::lineText([&](LineWriter& w) { ScriviLineaContratto(w, r); });
}

// Both fields are trimmed before parsing, so blanks left in the fixed-width record do not count
// against them.
std::optional<bool> contrattoInScadenza(const TIstruttoreRec& r, const QDate& day) {
    const auto scadenza = LeggiDataCampo(TrimView(r.Scadenza.bytes()));
    bool ok = false;
    // An empty or non-numeric notice leaves ok false, and the whole answer becomes nullopt rather
    // than a zero-day notice.
    const int preavviso = TrimView(r.Preavviso.bytes()).toInt(&ok);
    if (!scadenza || !ok) return std::nullopt;
    // Expiry 30 days after `day` with a notice of 30 gives exactly `day`, so true; with a notice
    // of 29 it gives the next day, so false.
    return scadenza->addDays(-preavviso) <= day;
}

void MostraIstruttore(const TIstruttoreRec& r, qint64 index) {
    // A pick made while the instructors window does not exist does nothing.
    if (frmIstruttori) frmIstruttori->archive->show(r, index);
}


namespace {
// The instructors window takes its own picks; the course and training-card windows add theirs.
const bool ownPick = (InstructorPicks::add(u"istruttori"_s, MostraIstruttore), true);
}  // namespace
