#pragma once
#include "shell/yearmenu.h"

// The year menu of the receipts: the year of the archive to open, or the monthly income chart.
class TfrmMenuRicevute : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuRicevute(QWidget* owner = nullptr);
};

extern TfrmMenuRicevute* frmMenuRicevute;
