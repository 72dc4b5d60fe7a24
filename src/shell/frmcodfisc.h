#pragma once
#include "platform/form.h"

class QLineEdit;
class QPushButton;

// Checks the check character of a tax code; the caller prefills txtCodFisc.
class TfrmCodFisc : public Form {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* owner = nullptr);

    QLineEdit* txtCodFisc;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};
