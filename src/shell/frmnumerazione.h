#pragma once
#include "platform/form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The numbering settings of one kind of document, chosen by the window key ("ricevute",
// "preventivi", "abbonamenti"), written at once into the main settings file.
class TfrmNumerazione : public Form {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget* owner = nullptr);

    QLineEdit* txtInizio;
    QWidget* effInizio;
    QCheckBox* chkTipo;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void FormShow() override;

private:
    QString section() const;
};
