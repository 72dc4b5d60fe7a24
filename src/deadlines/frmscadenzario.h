#pragma once
#include "common/archive.h"
#include "deadlines/scadenzarec.h"
#include "platform/form.h"
#include "platform/report.h"
#include "platform/sound.h"

#include <memory>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The yearly archive of deadlines and appointments. The start panel opens a year, shows the
// calendar and warns of imminent deadlines; the record panel shows one deadline card at a time.
class TfrmScadenzario : public Form {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* owner = nullptr);
    ~TfrmScadenzario() override;

    // Start panel
    QWidget* panAvvio;
    QLineEdit* txtAnno;
    QPushButton* btnApri;
    QCalendarWidget* calAppuntamenti;
    QToolButton *btnGiorno, *btnMese;
    QLabel *imgPresenti, *imgAssenti;
    QPushButton* btnOK;
    QToolButton *imgGuida, *imgEsci;
    QLabel* lblFile;

    // Record panel
    QWidget* panContainer;
    QToolButton *cmdNuovo, *cmdSalva, *cmdDuplica, *cmdTrova, *cmdStampa, *cmdImporta, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdDaConfermare, *cmdDaEffettuare, *cmdEffettuate, *cmdGuida, *cmdEsci;
    QToolButton *impPag, *btnCodFisc;
    QLabel *lblPosizione, *lblAnno, *lblData, *lblOra, *panInfo;
    QComboBox *txtGiorno, *txtMese, *txtOreApp, *txtMinutiApp;
    QLineEdit *txtAvviso, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica, *txtTelCel, *txtRecapito,
        *txtAnticipi, *txtComplessivo, *txtRateazione, *txtBeneficiario, *txtDettagli, *txtOfficina, *txtCosto,
        *txtContatto, *txtNote;
    QCheckBox *chkDaConfermare, *chkEffettuata;

    report::Report repScheda;
    SoundPlayer MediaPlayer;
    std::unique_ptr<RecordArchive<TScadenzaRec>> archive;

    // Handlers
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void imgGuidaClick();
    void imgEsciClick() { Close(); }
    void cmdNuovoClick() { PulisciScheda(); }
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdImportaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdEsciClick() { Close(); }
    void impPagClick();
    void btnCodFiscClick();

    void PulisciScheda();
    // Looks for imminent deadlines in the current year's file: pictures, "OK" and the sound.
    void ControllaScadenze();
    // The sheet filled from the card on screen; the caption of the payee differs in the preview.
    void RiempiScheda(bool anteprima);

    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    QWidget* creaAvvio();
    QWidget* creaScheda();
    QWidget* creaComandi();
    void applicaStile();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    void svuotaData();
    std::vector<SaveCheck> controlliSalvataggio() const;
    std::vector<QComboBox*> combo() const { return {txtGiorno, txtMese, txtOreApp, txtMinutiApp}; }
};

extern TfrmScadenzario* frmScadenzario;
