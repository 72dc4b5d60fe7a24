/*
 * Builds and fills the printable sheet of one deadline or appointment card. SchedaScadenza lays
 * out 24 caption and value pairs through RecordSheet, with value memos named txtCampo01 to
 * txtCampo24. It also renames the title memo to txtTitolo and adds a logo and a separating rule.
 * RiempiSchedaScadenza then writes the deadlines window's current control texts into those memos
 * by name. Both functions share the caption list and the memo numbering, so captions and values
 * must stay in the same order and count.
 */
#include "deadlines/schedascadenza.h"

#include "common/recordsheet.h"
#include "core/routines.h"
#include "deadlines/frmscadenzario.h"
#include "platform/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Appends the number as two zero-padded digits: memo("txtCampo", 7) gives "txtCampo07" and
// memo("titCampo", 13) gives "titCampo13".
QString memo(const char* kind, int n) { return QString::fromLatin1(kind) + u"%1"_s.arg(n, 2, 10, QChar(u'0')); }

// The captions of the 24 pairs, top to bottom; the last four are blank lines.
const QStringList& didascalie() {
    static const QStringList l = {
        u"Data scadenza:"_s,         u"Ora appuntamento:"_s,     u"Giorni preavviso:"_s,
        u"Iscritto:"_s,              u"Codice fiscale:"_s,       u"Numero tessera:"_s,
        u"Attività o disciplina:"_s, u"Tel. cellulare:"_s,       u"Recapito preferenziale:"_s,
        u"Persona da incontrare:"_s, u"Luogo appuntamento:"_s,   u"Durata prevista:"_s,
        u"Beneficiario pagamento:"_s, u"Causale scadenza:"_s,    u"Modalità di pagamento:"_s,
        u"Importo in euro:"_s,       u"Estremi ricevuta:"_s,     u"Note:"_s,
        u"Appuntamento da confermare:"_s, u"Pagamento effettuato:"_s, u" "_s, u" "_s, u" "_s, u" "_s,
    };
    return l;
}

QString testo(const QWidget* c) { return Trim(controlText(c)); }
}  // namespace

report::Report SchedaScadenza() {
    std::vector<SheetRow> rows;
    // Value memos are numbered from 1, so caption i pairs with txtCampo(i + 1).
    for (int i = 0; i < didascalie().size(); ++i) rows.push_back({didascalie()[i], memo("txtCampo", i + 1)});
    report::Report r = RecordSheet(u"Scheda Scadenza"_s, u"SCHEDA SCADENZA O APPUNTAMENTO"_s, rows);
    // Renamed so RiempiSchedaScadenza can find the title as txtTitolo; a sheet not built here
    // lacks that name.
    r.findMemo(u"titArcataSup"_s)->name = u"txtTitolo"_s;
    r.bands.front().addPicture(u"imgLogo"_s, QRectF(3.78, 3.78, 21.92, 21.92));
    // Besides the rule between captions and values, a rule across the sheet parts the card's pairs
    // from the four blank ones below, in the gap between their frames.
    const double sottoCarta = 26.46 + 18.9 * 20 - 0.76;
    r.bands.front().addLine(u"linSeparatoreNote"_s, QPointF(3.78, sottoCarta), QPointF(714.33, sottoCarta));
    return r;
}

void RiempiSchedaScadenza(report::Report& sheet, const TfrmScadenzario& w, bool anteprima) {
    // Indexed by the check box state: false picks "No" and true picks "Sì".
    const QString siNo[] = {u"No"_s, u"Sì"_s};
    // Same order as didascalie(). The first value joins day, month name and year with spaces, and
    // the second joins hours and minutes with a colon.
    const QString valori[] = {
        testo(w.txtGiorno) + u' ' + testo(w.txtMese) + u' ' + testo(w.lblAnno),
        testo(w.txtOreApp) + u':' + testo(w.txtMinutiApp),
        testo(w.txtAvviso),      testo(w.txtPagatore),   testo(w.txtCodFisc),     testo(w.txtNumTessera),
        testo(w.txtCarica),      testo(w.txtTelCel),     testo(w.txtRecapito),    testo(w.txtAnticipi),
        testo(w.txtComplessivo), testo(w.txtRateazione), testo(w.txtBeneficiario), testo(w.txtDettagli),
        testo(w.txtOfficina),    testo(w.txtCosto),      testo(w.txtContatto),    testo(w.txtNote),
        siNo[w.chkDaConfermare->isChecked()], siNo[w.chkEffettuata->isChecked()],
        u" "_s, u" "_s, u" "_s, u" "_s,
    };
    sheet.findMemo(u"txtTitolo"_s)->text = u"SCHEDA SCADENZA O APPUNTAMENTO"_s;
    // Memo 13 holds caption index 12, the payee caption, because memo numbers start at 1.
    sheet.findMemo(memo("titCampo", 13))->text = anteprima ? u"Beneficiario:"_s : didascalie()[12];
    std::vector<std::pair<QString, QString>> values;
    // The count 24 must match both valori and didascalie(); a shorter array would be read past its
    // end.
    for (int i = 0; i < 24; ++i) values.emplace_back(memo("txtCampo", i + 1), valori[i]);
    fillSheet(sheet, values);
}
