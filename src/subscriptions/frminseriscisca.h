#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct TScadenzaRec;

// Puts a subscription's expiry into the deadlines of the expiry year: the subscriptions window
// fills it from the card on screen, the operator chooses only the days of notice, and "Applica e
// chiudi" appends one deadline.
class TfrmInserisciSca : public Form {
    Q_OBJECT
public:
    explicit TfrmInserisciSca(QWidget* owner = nullptr);

    QLabel *lblScadenzario, *lblIstruzioni;
    QLineEdit *txtGiorno, *txtMese, *lblAnno, *txtAvviso, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtRecapito,
        *txtDettagli, *txtCosto, *txtContatto;
    QWidget* effAvviso;
    QLabel *lblFile, *lblData, *lblPosizione;
    QPushButton *btnAnnulla, *btnChiudi;

    void btnAnnullaClick();
    void btnChiudiClick();

protected:
    void FormCreate();
    void FormShow() override;

private:
    void creaFinestra();
    TScadenzaRec scadenza() const;
    // Appends the deadline under the file's lock; false when the file could not be written.
    bool aggiungi();
};
