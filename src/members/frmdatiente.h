/*
 * Declares the card-texts dialog. Its controls are public, so the window that opens it can prefill
 * the fields and set the marker label before showing it.
 */
#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The organisation texts of the membership card, edited for the card window.
class TfrmDatiEnte : public Form {
    Q_OBJECT
public:
    explicit TfrmDatiEnte(QWidget* owner = nullptr);

    QLineEdit* txtAssociazione;
    QLineEdit* txtSottotitolo01;
    QLineEdit* txtSottotitolo02;
    QLineEdit* txtAnnotazioni;
    QWidget* effAssociazione;
    QWidget* effSottotitolo01;
    QWidget* effSottotitolo02;
    QWidget* effAnnotazioni;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    // Read by Apply: only the text "tessera" sends the fields to the card window.
    QLabel* lblMemory;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;
};
