#pragma once
#include "common/searchwindow.h"

class QLineEdit;
struct TScadenzaRec;

// Deadline list line: cause in 35, "  Data: ", date in 10, "  Ora: ", time in 5, "  Da: ", payer in
// 30, "  A:  ", payee in 30, "  € ", amount.
QString LineaScadenza(const TScadenzaRec& r);

// Shows the deadline kept with the list's selected line in the deadlines window, provided the open
// year's file still gives that line there.
void MostraScadenzaElencata(const ListWindow& list);

// The multi-filter search of the open year's deadlines; a double click loads the deadline into
// the deadlines window when the key is "Scadenzario".
class TfrmTrovaScadenzario : public SearchWindowOf<TfrmTrovaScadenzario> {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* owner = nullptr);

    QLineEdit *txtData, *txtOra, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica, *txtContatto,
        *txtBeneficiario, *txtDettagli, *txtNote;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
