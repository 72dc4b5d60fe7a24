#pragma once
#include "common/gridwindow.h"
#include "courses/istruttorerec.h"

// The instructors' register in a grid, exported to the spreadsheet file "Istruttori.xls".
class TfrmExpIstruttori : public GridWindowOf<TIstruttoreRec> {
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget* owner = nullptr);

    // One row per instructor, or the ten empty design rows.
    void CaricaGriglia() override;
    void cmdGuidaClick() override;
};
