#pragma once
#include "common/searchwindow.h"

class QLineEdit;
struct TIngressoRec;

// Entry list line: "Data: " date in 10, "  Ora: " time in 5, "  " activity in 40, "  " member in 30,
// "  CF: " tax code in 16, "  Tel. " contact.
QString LineaIngresso(const TIngressoRec& r);

// The multi-filter search of the open year's entries; a double click loads the entry into the
// entries window when the key is "ingressi".
class TfrmTrovaIngressi : public SearchWindowOf<TfrmTrovaIngressi> {
    Q_OBJECT
public:
    explicit TfrmTrovaIngressi(QWidget* owner = nullptr);

    QLineEdit *txtDataRit, *txtMeseRit, *txtOraRit, *txtAttivita, *txtAttrezzature, *txtIncaricato, *txtTesserato,
        *txtCodFisc, *txtNumTessera, *txtNote;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};
