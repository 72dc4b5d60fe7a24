#pragma once
#include "shell/yearmenu.h"

// The year menu of the courses: the year of the archive to open, or the monthly takings chart.
class TfrmMenuCorsi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuCorsi(QWidget* owner = nullptr);
};

extern TfrmMenuCorsi* frmMenuCorsi;
