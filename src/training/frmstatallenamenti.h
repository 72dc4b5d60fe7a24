#pragma once
#include "common/chartwindow.h"
#include "training/allenamentorec.h"

// The training cards of a year counted month by month by the start of each card.
class TfrmStatAllenamenti : public ChartWindowOf<TAllenamentoRec> {
    Q_OBJECT
public:
    explicit TfrmStatAllenamenti(QWidget* owner = nullptr);
    void imgGuidaClick() override;

protected:
    void FormClose() override;
};

extern TfrmStatAllenamenti* frmStatAllenamenti;
