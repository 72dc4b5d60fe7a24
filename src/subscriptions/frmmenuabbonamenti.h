#pragma once
#include "shell/yearmenu.h"

// The subscriptions' year menu, shown by the main menu's subscriptions tile.
class TfrmMenuAbbonamenti : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuAbbonamenti(QWidget* owner = nullptr);
};

extern TfrmMenuAbbonamenti* frmMenuAbbonamenti;
