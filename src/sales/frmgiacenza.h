#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Adds a quantity to the stock of the price list's record, or subtracts it, and hands the new
// stock to the price-list window; its caption tells which of the two.
class TfrmGiacenza : public Form {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* owner = nullptr);

    QLabel *lblGiacenza, *lblAggiunta;
    QLineEdit *txtGiacenza, *txtAggiunta, *txtTotale;
    QPushButton *btnTotale, *btnAggiorna, *btnChiudi;

    void btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick() { Close(); }

    static const QString& aggiungere();   // "Quantità da aggiungere:"
    static const QString& sottrarre();    // "Quantità da sottrarre:"
};
