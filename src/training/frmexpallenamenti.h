#pragma once
#include "common/gridwindow.h"
#include "training/allenamentorec.h"

// The open year's training cards in a grid, exported to "Allenamenti.xls".
class TfrmExpAllenamenti : public GridWindowOf<TAllenamentoRec> {
    Q_OBJECT
public:
    explicit TfrmExpAllenamenti(QWidget* owner = nullptr);
    void CaricaGriglia() override;
    void cmdGuidaClick() override;
};
