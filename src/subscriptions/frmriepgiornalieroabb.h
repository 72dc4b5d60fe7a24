#pragma once
#include "subscriptions/grigliaabbonamenti.h"

// The subscriptions starting on a chosen day of the open year.
class TfrmRiepGiornalieroAbb : public GrigliaPeriodoOf<TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroAbb(QWidget* owner = nullptr);
};
