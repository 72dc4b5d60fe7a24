#pragma once
#include "platform/form.h"
#include "platform/report.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Prints the card shown in the card window, with the top and left margins kept for the printer.
class TfrmStampaTessera : public Form {
    Q_OBJECT
public:
    explicit TfrmStampaTessera(QWidget* owner = nullptr);

    QLineEdit* txtTop;
    QLineEdit* txtLeft;
    QPushButton* btnTopMinus;
    QPushButton* btnTopPlus;
    QPushButton* btnApplicaTop;
    QPushButton* btnLeftMinus;
    QPushButton* btnLeftPlus;
    QPushButton* btnApplicaLeft;
    QPushButton* btnStampa;
    QPushButton* btnAnnulla;
    QLabel* lblAttendere;
    report::Report repTesserino;

    void btnTopMinusClick();
    void btnTopPlusClick();
    void btnApplicaTopClick();
    void btnLeftMinusClick();
    void btnLeftPlusClick();
    void btnApplicaLeftClick();
    void btnStampaMouseDown();
    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;
};
