#pragma once
#include "common/listwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The member picker: filters over the members file, the list of the members found, and the copy
// of the double-clicked member into the window named by the key in lblMemory.
class TfrmTrovaAnagrafica : public ListWindowOf<TfrmTrovaAnagrafica> {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget* owner = nullptr);

    QWidget* panAvvio;
    QLineEdit* txtTesserato;
    QLineEdit* txtAttivita;
    QLineEdit* txtNumTessera;
    QLineEdit* txtDataRil;
    QLineEdit* txtDataScade;
    QLineEdit* txtComuneNasc;
    QLineEdit* txtComuneRes;
    QLineEdit* txtCodFisc;
    QLineEdit* txtPagamenti;
    QLineEdit* txtNote;
    QPushButton* btnCerca;
    QPushButton* btnAnnulla;
    QLabel* lblConta;
    QLabel* lblAttendere;
    QLabel* lblMemory;
    QLabel* lblTrovate;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick() { Close(); }
    void lstRecordsDblClick() override;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QWidget* makeFilterPanel();
    void placeResultPanel();
    std::array<QLineEdit*, 10> filters_;
};
