#pragma once
#include "common/recordsheet.h"

// The product sheet "Scheda Prodotto o Servizio", filled from the price-list window's controls.
report::Report SchedaServizio();
std::vector<std::pair<QString, QString>> valoriSchedaServizio();

// Prints the product sheet of the record on screen in the price-list window, saved or not.
class TfrmStampaServizi : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override { return valoriSchedaServizio(); }
};
