#pragma once
#include "platform/form.h"

class QLabel;
class QPushButton;

// About the program, with the publisher's contact address.
class TfrmInfo : public Form {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner = nullptr);

    QLabel* lnkWeb;
    QLabel* imgEmail;
    QPushButton* btnChiudi;

    void lnkWebClick();
    void btnChiudiClick();
};
