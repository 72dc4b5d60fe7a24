#pragma once
#include "subscriptions/grigliaingressi.h"

// The open year's entries archive, for export.
class TfrmExpIngressi : public GrigliaPeriodoOf<TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmExpIngressi(QWidget* owner = nullptr);
};
