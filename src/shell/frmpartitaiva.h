#pragma once
#include "platform/form.h"

class QLineEdit;
class QPushButton;

// Checks the check digit of a VAT number and names the office that issued it; the caller
// prefills txtPartitaIva.
class TfrmPartitaIva : public Form {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* owner = nullptr);

    QLineEdit* txtPartitaIva;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void FormShow() override;
};
