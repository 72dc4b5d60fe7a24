#pragma once
#include "common/gridwindow.h"
#include "members/iscrittorec.h"

// The members archive in a grid, exported to the spreadsheet file "Iscritti.xls".
class TfrmExpAnagrafica : public GridWindowOf<TIscrittoRec> {
    Q_OBJECT
public:
    explicit TfrmExpAnagrafica(QWidget* owner = nullptr);

    // One row per member, or the ten empty design rows.
    void CaricaGriglia() override;
    void cmdGuidaClick() override;
};
