#pragma once
#include "subscriptions/grigliaingressi.h"

// The entries of the open year.
class TfrmRiepAnnualeIng : public GrigliaPeriodoOf<TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeIng(QWidget* owner = nullptr);
};
