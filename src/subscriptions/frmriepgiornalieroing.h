#pragma once
#include "subscriptions/grigliaingressi.h"

// The entries of a chosen day of the open year.
class TfrmRiepGiornalieroIng : public GrigliaPeriodoOf<TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroIng(QWidget* owner = nullptr);
};
