#pragma once
#include "subscriptions/grigliaabbonamenti.h"

// The subscriptions of the open year.
class TfrmRiepAnnualeAbb : public GrigliaPeriodoOf<TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeAbb(QWidget* owner = nullptr);
};
