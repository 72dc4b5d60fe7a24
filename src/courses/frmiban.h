#pragma once
#include "platform/form.h"

class QLineEdit;
class QPushButton;

// Checks the length and the check digits of an IBAN; the caller prefills txtIban. A verdict closes
// the dialog.
class TfrmIban : public Form {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* owner = nullptr);

    QLineEdit* txtIban;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick() { Close(); }

protected:
    void FormShow() override;
};
