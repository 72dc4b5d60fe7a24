#pragma once
#include "common/gridwindow.h"
#include "sales/serviziorec.h"

// The price list in a grid, exported to "Magazzino.xls"; the price and the notes may be changed in
// the grid before exporting.
class TfrmExpServizi : public GridWindowOf<TServizioRec> {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget* owner = nullptr);

    void CaricaGriglia() override;
    void cmdGuidaClick() override;
};
