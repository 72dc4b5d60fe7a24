#pragma once
#include "common/searchwindow.h"

// The price-list picker: the products and services that hold every given filter; a double click
// writes the record kept with its line into the window its key names ("servizi", or a row of a
// quote or receipt, "pre_07").
class TfrmTrovaServizi : public SearchWindowOf<TfrmTrovaServizi> {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget* owner = nullptr);

    QLineEdit *txtDescrizione, *txtTipologia, *txtTempi, *txtSupplementi, *txtPersonale, *txtNote, *txtMarca,
        *txtCollocazione, *txtFornitore, *txtOrdine;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
