#pragma once
#include "platform/form.h"

class QLabel;
class QPushButton;

// The credits: the program, its publisher and the publisher's web site.
class TfrmSplash : public Form {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner = nullptr);

    QLabel* lnkWeb;
    QLabel* imgWeb;
    QPushButton* btnChiudi;

    void lnkWebClick();
    void btnChiudiClick();
};
