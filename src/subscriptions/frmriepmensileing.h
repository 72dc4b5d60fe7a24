#pragma once
#include "subscriptions/grigliaingressi.h"

// The entries of a chosen month of the open year.
class TfrmRiepMensileIng : public GrigliaPeriodoOf<TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepMensileIng(QWidget* owner = nullptr);
};
