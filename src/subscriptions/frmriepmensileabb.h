#pragma once
#include "subscriptions/grigliaabbonamenti.h"

// The subscriptions starting in a chosen month of the open year.
class TfrmRiepMensileAbb : public GrigliaPeriodoOf<TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepMensileAbb(QWidget* owner = nullptr);
};
