/*
 * Declares the instructors' register window: a Form with a command bar, the 45 record fields as
 * line edits plus two province combos, check buttons beside five of them, and a RecordArchive of
 * TIstruttoreRec owned through a unique_ptr. The widget pointers are filled in by creaFinestra and
 * the section builders in the layout file, so nothing may read them before that has run. The click
 * handlers are split across files and open dialogs that read this window's fields back through the
 * global frmIstruttori.
 */
#pragma once
#include "common/archive.h"
#include "courses/istruttorerec.h"
#include "platform/form.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// The instructors' register: one instructor at a time, with personal data, contacts, bank and card
// data, identity document and the current contract, saved to and browsed in "Istruttori.pro".
class TfrmIstruttori : public Form {
    Q_OBJECT
public:
    explicit TfrmIstruttori(QWidget* owner = nullptr);
    ~TfrmIstruttori() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdFile, *cmdAnteprima, *cmdStampa;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdScaduti, *cmdGuida, *cmdEsci;
    // Set by creaComandi; the command bar places it between Indietro and Avanti.
    QLabel* lblPosizione;

    // The 45 fields, in record order
    QLineEdit *txtCognome, *txtNome, *txtCodFisc, *txtSesso, *txtDataNasc, *txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit *txtIva, *txtIndirizzo, *txtCap, *txtComuneRes;
    QComboBox* txtProvRes;
    QLineEdit *txtStato, *txtFamiliari, *txtRecapito, *txtTelCasa, *txtTelCel, *txtTelUff, *txtFax, *txtEmail,
        *txtQualifiche, *txtProfessione, *txtIban, *txtIntestatario, *txtBanca, *txtCarta, *txtScadeCarta,
        *txtProdotti, *txtPagamento, *txtNote, *txtTipoDoc, *txtNumDoc, *txtEnteRil, *txtDataRil, *txtDataSca,
        *txtCodice, *txtCategoria, *txtZona, *txtAcquisto, *txtDecorrenza, *txtScadenza, *txtPreavviso, *txtTotale,
        *txtFrazionamento, *txtRata;

    // Checks beside their fields
    QToolButton *btnCodFisc, *btnIva, *btnEmail, *btnIban, *btnCarta;

    // panContainer wraps panRecord, which holds the personal section and the contract section side
    // by side.
    QWidget *panContainer, *panRecord;
    QLabel* panInfo;
    // Created hidden after the frame is assembled and not added to any of the window's layouts.
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    std::unique_ptr<RecordArchive<TIstruttoreRec>> archive;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdFileClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsportaClick();
    void cmdScadutiClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnEmailClick();
    void btnIbanClick();
    void btnCartaClick();

    void PulisciScheda();

    // The help topic of this window.
    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    void creaComandi();
    QWidget* creaSezioneAnagrafica();
    QWidget* creaSezioneContratto();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    std::vector<SaveCheck> controlliSalvataggio() const;
};

// The print and preview sheets take their values from the controls of the window this points to.
extern TfrmIstruttori* frmIstruttori;
