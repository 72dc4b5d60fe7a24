#pragma once
#include "common/recordsheet.h"

// The entry sheet's print dialog, filled from the entries window.
class TfrmStampaIngressi : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIngressi(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override;
};
