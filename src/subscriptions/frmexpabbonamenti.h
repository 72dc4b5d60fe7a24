#pragma once
#include "subscriptions/grigliaabbonamenti.h"

// The open year's subscriptions archive, for export.
class TfrmExpAbbonamenti : public GrigliaPeriodoOf<TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmExpAbbonamenti(QWidget* owner = nullptr);
};
