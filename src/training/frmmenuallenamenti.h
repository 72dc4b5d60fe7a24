#pragma once
#include "shell/yearmenu.h"

// The year menu of the training cards: the year of the archive to open, or the monthly chart.
class TfrmMenuAllenamenti : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuAllenamenti(QWidget* owner = nullptr);
};

extern TfrmMenuAllenamenti* frmMenuAllenamenti;
