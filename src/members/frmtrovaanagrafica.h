#pragma once
#include "common/searchwindow.h"

class QLineEdit;
struct TIscrittoRec;

// The member picker: filters over the members file, the list of the members found, and the copy
// of the double-clicked member into the window named by the key in lblMemory.
class TfrmTrovaAnagrafica : public SearchWindowOf<TfrmTrovaAnagrafica> {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget* owner = nullptr);

    QLineEdit* txtTesserato;
    QLineEdit* txtAttivita;
    QLineEdit* txtNumTessera;
    QLineEdit* txtDataRil;
    QLineEdit* txtDataScade;
    QLineEdit* txtComuneNasc;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCodFisc;
    QLineEdit* txtPagamenti;
    QLineEdit* txtNote;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
