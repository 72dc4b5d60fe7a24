#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The body-mass-index calculator: computes the index from weight and height, names its class for
// a woman or a man and hands the index to the member's card.
class TfrmImc : public Form {
    Q_OBJECT
public:
    explicit TfrmImc(QWidget* owner = nullptr);

    QLabel *lblIstruzioni, *lblCampo01, *lblCampo02, *lblCampo03;
    QLineEdit *txtPeso, *txtStatura, *txtImc;
    QPushButton *btnDonna, *btnUomo, *btnChiudi, *btnAnnulla;
    QLabel *repDonna, *repUomo;

    void btnDonnaClick();
    void btnUomoClick();
    void btnChiudiClick();
    void btnAnnullaClick();

    // The class text of an index (unrounded) for a woman or a man.
    static QString ClasseImc(double imc, bool donna);

private:
    void calcola(bool donna);
    void pulisciRisultato();
};
