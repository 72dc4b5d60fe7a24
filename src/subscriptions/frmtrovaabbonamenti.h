#pragma once
#include "common/searchwindow.h"

class QLineEdit;
struct TAbbonamentoRec;

// Subscription list line: "Abb. n. " number, " del " and emission date together in 26 columns,
// "  Dal: " start in 10, "  Al: " expiry in 10, "  " description in 30, "  " subscriber in 30,
// "  Tel. " contact.
QString LineaAbbonamento(const TAbbonamentoRec& r);

// The multi-filter search of the open year's subscriptions; a double click loads the subscription
// into the subscriptions window when the key is "abbonamenti".
class TfrmTrovaAbbonamenti : public SearchWindowOf<TfrmTrovaAbbonamenti> {
    Q_OBJECT
public:
    explicit TfrmTrovaAbbonamenti(QWidget* owner = nullptr);

    QLineEdit *txtDataRit, *txtDataRic, *txtNumRic, *txtData, *txtDescrizione, *txtTutore, *txtTesserato,
        *txtCodFisc, *txtNumTessera, *txtRicevuta;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
