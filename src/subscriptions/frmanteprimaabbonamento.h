#pragma once
#include "common/recordsheet.h"

// The subscription sheet's preview dialog, filled from the subscriptions window.
class TfrmAnteprimaAbbonamento : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaAbbonamento(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override;
};
