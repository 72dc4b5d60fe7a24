/*
 * Declares the entry log window: its widgets and handlers are public, so code outside the class,
 * such as the member-pick callback reaching it through frmIngressi, can fill its fields directly.
 * The builders and checks stay private, and the window owns its RecordArchive.
 */
#pragma once
#include "common/archive.h"
#include "platform/form.h"
#include "subscriptions/ingressorec.h"

#include <QStringList>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The entry log of one year: one entry of a member at a time, a new one prefilled with the
// current date and time.
class TfrmIngressi : public Form {
    Q_OBJECT
public:
    explicit TfrmIngressi(QWidget* owner = nullptr);
    ~TfrmIngressi() override;

    QToolButton *cmdNuovo, *cmdDuplica, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdRiepGiornaliero, *cmdRiepMensile, *cmdRiepAnnuale, *cmdGuida, *cmdEsci;
    QToolButton *cmdEmail, *impCliente, *impRitiro, *impOraRit, *btnCodFisc;

    // Day, month, hour and minute lists of the entry moment, bound to GiornoRit, MeseRit, OreRit
    // and MinutiRit.
    QComboBox *txtGiornoRit, *txtMeseRit, *txtOreRit, *txtMinutiRit;
    QLineEdit *txtAttivita, *txtIngressi, *txtAttrezzature, *txtTesserato, *txtCodFisc, *txtRecapito, *txtNumTessera,
        *txtEmail, *txtNote, *txtIncaricato;

    // lblFile, lblDataRit and lblOraRit stay hidden; panInfo is the status panel where hints
    // appear.
    QLabel *lblFile, *lblAnnoRit, *lblDataRit, *lblOraRit, *lblPosizione, *panInfo;

    // Owned by the window and created in dichiaraArchivio.
    std::unique_ptr<RecordArchive<TIngressoRec>> archive;

    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEmailClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void impClienteClick();
    void impRitiroClick();
    void impOraRitClick();
    void btnCodFiscClick();

    // Public, so code outside the class can clear the sheet, not only FormShow and Nuovo.
    void PulisciScheda();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    QWidget* creaScheda();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    void nessunaVoceScelta();
    std::vector<SaveCheck> controlliSalvataggio() const;
    std::vector<SaveCheck> controlliEmail() const;
};

extern TfrmIngressi* frmIngressi;

// The help of the entry log, shared by its window and its year menu.
const QString& TitoloAiutoIngressi();
QStringList AiutoIngressi();
