#pragma once
#include "common/archive.h"
#include "platform/form.h"
#include "subscriptions/abbonamentorec.h"

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The yearly subscriptions archive: one subscription at a time, with its number, dates, amount and
// subscriber. The year menu writes the year's file into lblFile and the year into lblAnnoRit and
// lblAnnoRic before showing it.
class TfrmAbbonamenti : public Form {
    Q_OBJECT
public:
    explicit TfrmAbbonamenti(QWidget* owner = nullptr);
    ~TfrmAbbonamenti() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdRiepGiornaliero, *cmdRiepMensile, *cmdRiepAnnuale, *cmdEsporta, *cmdNumerazione,
        *cmdEmail, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Start date
    QComboBox *txtGiornoRit, *txtMeseRit;
    QLabel *lblAnnoRit, *lblDataRit;
    QToolButton* impRitiro;

    // Subscription and subscriber
    QLineEdit *txtNumRic, *txtData, *txtImporto, *txtDescrizione, *txtIngressi, *txtTutore, *txtRicevuta,
        *txtTesserato, *txtCodFisc, *txtRecapito, *txtNumTessera, *txtEmail, *txtIncaricato;
    QToolButton *impCliente, *btnCodFisc;

    // Expiry date
    QComboBox *txtGiornoRic, *txtMeseRic;
    QLineEdit* lblAnnoRic;   // an edit despite its name: the expiry year may differ from the archive's
    QLabel* lblDataRic;
    QPushButton* btnInserisciSca;

    QLabel *panInfo, *lblFile, *lblInizio, *lblSolare;

    std::unique_ptr<RecordArchive<TAbbonamentoRec>> archive;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEsportaClick();
    void cmdEmailClick();
    void cmdNumerazioneClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impClienteClick();
    void impRitiroClick();
    void btnCodFiscClick();
    void btnInserisciScaClick();

    void PulisciScheda();

    // The help topic of the subscriptions, shared with their year menu.
    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    void creaComandi();
    QWidget* creaDataInizio();
    QWidget* creaDati();
    QWidget* creaDataScadenza();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();

    // Reads the numbering settings into lblInizio and lblSolare and counts the year's records;
    // nothing (and the error notice) when the file cannot be read.
    std::optional<qint64> leggiNumerazione();
    // The number the next subscription gets; nothing (and the error notice) when the numbering
    // start is not a whole number.
    std::optional<QString> numeroProposto(qint64 conta);
    // The proposed number and today's date into the card, the focus on the start day.
    void proponi(const QString& numero);
    std::vector<SaveCheck> controlliSalvataggio() const;
    std::vector<SaveCheck> controlliAbbonato(const QString& salvare) const;
    std::vector<SaveCheck> controlliEmail() const;
    std::vector<SaveCheck> controlliScadenzario() const;
};

extern TfrmAbbonamenti* frmAbbonamenti;
