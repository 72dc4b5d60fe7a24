#pragma once
#include "common/gridwindow.h"
#include "courses/corsorec.h"

// The open year's courses in a grid, exported to "Corsi.xls".
class TfrmExpCorsi : public GridWindowOf<TCorsoRec> {
    Q_OBJECT
public:
    explicit TfrmExpCorsi(QWidget* owner = nullptr);
    void CaricaGriglia() override;
    void cmdGuidaClick() override;
};
