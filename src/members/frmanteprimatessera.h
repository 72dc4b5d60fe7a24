#pragma once
#include "platform/form.h"
#include "platform/report.h"

class QLabel;
class QPushButton;

// Shows the card of the card window in the preview window.
class TfrmAnteprimaTessera : public Form {
    Q_OBJECT
public:
    explicit TfrmAnteprimaTessera(QWidget* owner = nullptr);

    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    QLabel* lblAttendere;
    report::Report repTesserino;

    void btnStampaMouseDown();
    void btnStampaClick();
    void btnAnnullaClick();
};
