/*
 * Sets up the member search window: ten filter edits, each paired by position with a TIscrittoRec
 * field, searched over the members file by scan. A double-click hands the chosen record to the
 * copy registered under the key in lblMemory, then closes the window.
 */
#include "members/frmtrovaanagrafica.h"

#include "members/iscrittorec.h"
#include "members/memberpick.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The fields the filters search, in the order of the filter table; cancelled cards are never listed.
const SearchFields<TIscrittoRec>& campiRicerca() {
    // The ten fields pair with the ten filters of searchSettings by position. LineaIscritto builds
    // each list line, and the last function keeps only records whose trimmed Annullata equals
    // FlagNo().
    static const SearchFields<TIscrittoRec> fields(
        {&TIscrittoRec::Tesserato, &TIscrittoRec::Attivita, &TIscrittoRec::NumTessera, &TIscrittoRec::DataRil,
         &TIscrittoRec::DataScade, &TIscrittoRec::ComuneNasc, &TIscrittoRec::ComuneRes, &TIscrittoRec::CodFisc,
         &TIscrittoRec::Pagamenti, &TIscrittoRec::Note},
        LineaIscritto, [](const TIscrittoRec& r) { return campo(r.Annullata) == FlagNo(); });
    return fields;
}

SearchWindowSettings searchSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = u"Riepilogo anagrafica Iscritti"_s;
    s.caption = u" Trova Iscritti in archivio"_s;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    // This order must match campiRicerca and the edits array in the constructor. The lblCampo and
    // effCampo numbers do not follow it; for example, the card number uses lblCampo09.
    s.filters = {
        {u"txtTesserato"_s, u"Cognome e nome Iscritto:"_s, u"lblCampo01"_s, u"effCampo01"_s},
        {u"txtAttivita"_s, u"Attività o disciplina:"_s, u"lblCampo02"_s, u"effCampo02"_s},
        {u"txtNumTessera"_s, u"Tessera n."_s, u"lblCampo09"_s, u"effCampo09"_s},
        {u"txtDataRil"_s, u"Data di rilascio:"_s, u"lblCampo10"_s, u"effCampo10"_s},
        {u"txtDataScade"_s, u"Data di scadenza:"_s, u"lblCampo05"_s, u"effCampo05"_s},
        {u"txtComuneNasc"_s, u"Comune di nascita:"_s, u"lblCampo06"_s, u"effCampo06"_s},
        {u"txtComuneRes"_s, u"Comune di residenza:"_s, u"lblCampo07"_s, u"effCampo07"_s},
        {u"txtCodFisc"_s, u"Codice fiscale:"_s, u"lblCampo08"_s, u"effCampo08"_s},
        {u"txtPagamenti"_s, u"Pagamenti:"_s, u"lblCampo03"_s, u"effCampo03"_s},
        {u"txtNote"_s, u"Note:"_s, u"lblCampo04"_s, u"effCampo04"_s},
    };
    return s;
}
}  // namespace

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget* owner)
    : SearchWindowOf(owner, u"frmTrovaAnagrafica"_s, searchSettings()) {
    QLineEdit** edits[] = {&txtTesserato, &txtAttivita,   &txtNumTessera, &txtDataRil,   &txtDataScade,
                           &txtComuneNasc, &txtComuneRes, &txtCodFisc,    &txtPagamenti, &txtNote};
    // Copies the window's filter edits into the named members by position; ten filters fill all
    // ten pointers.
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

void TfrmTrovaAnagrafica::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(), IscrittiFile(), given);
}

void TfrmTrovaAnagrafica::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    // An unknown or empty key, or a failed read, copies nothing, but the window still closes.
    if (auto r = selectedRecordOf<TIscrittoRec>(*this, IscrittiFile(), LineaIscritto))
        if (const MemberPick* pick = memberPick(Trim(lblMemory->text()))) (*pick)(*r, index);
    Close();
}
