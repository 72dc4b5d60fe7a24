#pragma once
#include "common/recordsheet.h"

// The subscription sheet's print dialog, filled from the subscriptions window.
class TfrmStampaVisita : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmStampaVisita(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override;
};
