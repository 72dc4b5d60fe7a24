#pragma once
#include "common/searchwindow.h"

class QLineEdit;

// The instructor picker: ten filters over the instructors file, the list of the instructors found,
// and the pick of the double-clicked one for the window named by the key in lblMemory.
class TfrmTrovaIstruttori : public SearchWindowOf<TfrmTrovaIstruttori> {
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget* owner = nullptr);

    QLineEdit *txtCognome, *txtNome, *txtCodice, *txtCategoria, *txtCodFisc, *txtIva, *txtFamiliari, *txtProdotti,
        *txtAcquisto, *txtNote;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
