#pragma once
#include "common/chartwindow.h"
#include "subscriptions/abbonamentorec.h"

// The takings of each month of a year, from the subscriptions issued in it.
class TfrmStatAbbonamenti : public ChartWindowOf<TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmStatAbbonamenti(QWidget* owner = nullptr);
    void imgGuidaClick() override;

protected:
    void FormClose() override;
};

extern TfrmStatAbbonamenti* frmStatAbbonamenti;
