#pragma once
#include "common/listwindow.h"

// The contracts due for renewal or already expired: every instructor whose next expiry, less its
// notice days, is today or earlier. A double click shows the instructor in the instructors window.
class TfrmDaRinnovare : public ListWindowOf<TfrmDaRinnovare> {
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget* owner = nullptr);

    void lstRecordsDblClick() override;

protected:
    void FormShow() override;
    void FormClose() override;
};
