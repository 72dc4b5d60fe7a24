#pragma once
#include "platform/form.h"

class QLineEdit;
class QPushButton;

// Checks a payment card number with its Luhn check digit and names the card type from its leading
// digits; the caller prefills txtNumero. A verdict closes the dialog.
class TfrmCarta : public Form {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner = nullptr);

    QLineEdit* txtNumero;
    QPushButton* btnControlla;
    QPushButton* btnChiudi;

    void btnControllaClick();
    void btnChiudiClick() { Close(); }

    // The type named by a number that passed the check, or nothing when the number names none.
    static QString tipoCarta(int esito, const QString& numero);

protected:
    void FormShow() override;
};
