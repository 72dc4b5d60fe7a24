#pragma once
#include "common/chartwindow.h"
#include "courses/corsorec.h"

// The courses' takings of a year, month by month by the start of each course.
class TfrmStatCorsi : public ChartWindowOf<TCorsoRec> {
    Q_OBJECT
public:
    explicit TfrmStatCorsi(QWidget* owner = nullptr);
    void imgGuidaClick() override;

protected:
    void FormClose() override;
};

extern TfrmStatCorsi* frmStatCorsi;
