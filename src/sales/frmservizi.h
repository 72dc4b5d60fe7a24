#pragma once
#include "common/archive.h"
#include "platform/form.h"
#include "sales/serviziorec.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The price list: one product or service at a time, with its price and, for goods in the store,
// stock, reorder threshold, cost and stock value, saved to and browsed in "Magazzino.pro".
class TfrmServizi : public Form {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget* owner = nullptr);
    ~TfrmServizi() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdDuplica, *cmdTrova, *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo,
        *cmdFile, *cmdStampa, *cmdEsporta, *cmdSottoscorta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // The 15 fields, in record order
    QLineEdit *txtDescrizione, *txtPrezzo, *txtTipologia, *txtTempi, *txtSupplementi, *txtPersonale, *txtNote,
        *txtMarca, *txtCollocazione, *txtGiacenza, *txtSottoscorta, *txtCosto, *txtValore, *txtFornitore,
        *txtOrdine;
    QPushButton *btnAggiungi, *btnSottrai, *btnValore;

    QWidget* panContainer;
    QLabel* panInfo;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    std::unique_ptr<RecordArchive<TServizioRec>> archive;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdTrovaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdFileClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdSottoscortaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();

    void PulisciScheda();

    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    void creaComandi();
    QWidget* creaSezioneTariffa();
    QWidget* creaSezioneMagazzino();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    // Blank quantities and amounts take their defaults, stock and threshold become whole numbers;
    // false, with nothing changed past the defaults, when either of them does not read.
    bool preparaQuantita();
    void correggiGiacenza(const QString& didascalia);
    std::vector<QWidget*> allegati() const;
};

extern TfrmServizi* frmServizi;

// The stock value: cost times stock rounded to the cent, as an amount text ("7,50").
QString ValoreMagazzino(double costo, double giacenza);
