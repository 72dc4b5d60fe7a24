#pragma once
#include "common/searchwindow.h"

class QLineEdit;

// The member picker: the multi-filter search of the members file (cancelled cards are never
// listed), and the copy of the double-clicked member into the window named by the key in lblMemory.
class TfrmTrovaAnagrafica : public SearchWindowOf<TfrmTrovaAnagrafica> {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget* owner = nullptr);

    QLineEdit *txtTesserato, *txtAttivita, *txtNumTessera, *txtDataRil, *txtDataScade, *txtComuneNasc,
        *txtComuneRes, *txtCodFisc, *txtPagamenti, *txtNote;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
