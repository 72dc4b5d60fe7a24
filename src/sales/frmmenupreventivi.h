#pragma once
#include "shell/yearmenu.h"

// The menu in front of the quotes and the price list: the year of the quote archive to open, or
// the price list.
class TfrmMenuPreventivi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget* owner = nullptr);
};

extern TfrmMenuPreventivi* frmMenuPreventivi;
