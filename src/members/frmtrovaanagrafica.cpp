#include "members/frmtrovaanagrafica.h"

#include "members/memberpick.h"
#include "shell/look.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The fields the filters search, in the order of the filter table.
QString (*const searchedFields[])(const TIscrittoRec&) = {
    [](const TIscrittoRec& r) { return r.Tesserato.text(); },  [](const TIscrittoRec& r) { return r.Attivita.text(); },
    [](const TIscrittoRec& r) { return r.NumTessera.text(); }, [](const TIscrittoRec& r) { return r.DataRil.text(); },
    [](const TIscrittoRec& r) { return r.DataScade.text(); },  [](const TIscrittoRec& r) { return r.ComuneNasc.text(); },
    [](const TIscrittoRec& r) { return r.ComuneRes.text(); },  [](const TIscrittoRec& r) { return r.CodFisc.text(); },
    [](const TIscrittoRec& r) { return r.Pagamenti.text(); },  [](const TIscrittoRec& r) { return r.Note.text(); },
};

SearchWindowSettings pickerSettings() {
    SearchWindowSettings s;
    s.list.reportTitle = QStringLiteral("Riepilogo anagrafica Iscritti");
    s.caption = QStringLiteral(" Trova Iscritti in archivio");
    s.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    s.filters = {
        {QStringLiteral("txtTesserato"), QStringLiteral("Cognome e nome Iscritto:"), QStringLiteral("lblCampo01"), QStringLiteral("effCampo01")},
        {QStringLiteral("txtAttivita"), QStringLiteral("Attività o disciplina:"), QStringLiteral("lblCampo02"), QStringLiteral("effCampo02")},
        {QStringLiteral("txtNumTessera"), QStringLiteral("Tessera n."), QStringLiteral("lblCampo09"), QStringLiteral("effCampo09")},
        {QStringLiteral("txtDataRil"), QStringLiteral("Data di rilascio:"), QStringLiteral("lblCampo10"), QStringLiteral("effCampo10")},
        {QStringLiteral("txtDataScade"), QStringLiteral("Data di scadenza:"), QStringLiteral("lblCampo05"), QStringLiteral("effCampo05")},
        {QStringLiteral("txtComuneNasc"), QStringLiteral("Comune di nascita:"), QStringLiteral("lblCampo06"), QStringLiteral("effCampo06")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"), QStringLiteral("lblCampo07"), QStringLiteral("effCampo07")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"), QStringLiteral("lblCampo08"), QStringLiteral("effCampo08")},
        {QStringLiteral("txtPagamenti"), QStringLiteral("Pagamenti:"), QStringLiteral("lblCampo03"), QStringLiteral("effCampo03")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("lblCampo04"), QStringLiteral("effCampo04")},
    };
    return s;
}
}  // namespace

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget* owner)
    : SearchWindowOf(owner, QStringLiteral("frmTrovaAnagrafica"), pickerSettings()) {
    setStyleSheet(dialogStyle() + listStyle());
    outerLayout->insertWidget(0, dialogBand(this, QStringLiteral("Trova Iscritti in archivio"),
                                            QStringLiteral("Gestione Quorvale Pro 3.0")));
    QLineEdit** edits[] = {&txtTesserato, &txtAttivita,   &txtNumTessera, &txtDataRil,   &txtDataScade,
                           &txtComuneNasc, &txtComuneRes, &txtCodFisc,    &txtPagamenti, &txtNote};
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
}

// Cancelled members are never offered.
void TfrmTrovaAnagrafica::scan(const std::vector<GivenFilter>& given) {
    forEachRecord<TIscrittoRec>(IscrittiFile(), [&](const TIscrittoRec& r, qint64 index) {
        if (holdsEvery(given, [&r](int f) { return searchedFields[f](r); }) && campo(r.Annullata) == FlagNo())
            addLine(LineaIscritto(r), index);
    });
}

void TfrmTrovaAnagrafica::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    if (auto r = selectedRecordOf<TIscrittoRec>(*this, IscrittiFile(), LineaIscritto))
        if (const MemberPick* pick = memberPick(Trim(lblMemory->text()))) (*pick)(*r, index);
    Close();
}
