#pragma once
#include "shell/yearmenu.h"

// The year menu of the entry log: the year of the archive to open, or the monthly entries chart.
class TfrmMenuIngressi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuIngressi(QWidget* owner = nullptr);
};

extern TfrmMenuIngressi* frmMenuIngressi;
