#pragma once
#include "common/chartwindow.h"
#include "subscriptions/ingressorec.h"

// The number of entries to the gym in each month of a year.
class TfrmStatIngressi : public ChartWindowOf<TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmStatIngressi(QWidget* owner = nullptr);
    void imgGuidaClick() override;

protected:
    void FormClose() override;
};

extern TfrmStatIngressi* frmStatIngressi;
