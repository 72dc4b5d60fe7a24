/*
 * Declares the card window: public pointers to the card labels, the command buttons and the hidden
 * picture holders, plus the handlers the constructor connects and the load and save steps run on
 * show and close. archive_ and logoChanged_ are the state those steps share.
 */
#pragma once
#include "common/archive.h"
#include "members/iscrittorec.h"
#include "platform/form.h"

#include <memory>

class QLabel;
class QLayout;
class QToolButton;

// The membership card of one member, with the organisation's texts and logo, ready to print.
class TfrmTessera : public Form {
    Q_OBJECT
public:
    explicit TfrmTessera(QWidget* owner = nullptr);
    ~TfrmTessera() override;

    QWidget* panTessera;
    QLabel* titAssociazione;
    QLabel* titSottotitolo01;
    QLabel* titSottotitolo02;
    QLabel* titAnnotazioni;
    QLabel* txtTesserato;
    QLabel* txtAttivita;
    QLabel* txtNumTessera;
    QLabel* titDataRil;
    QLabel* txtDataRil;
    QLabel* titDataScade;
    QLabel* txtDataScade;
    QLabel* imgFoto;
    QLabel* imgLogo;
    // Its text is the record number the archive shows; an empty text means no member and no photo.
    QLabel* lblPosizione;
    // Hidden picture holders: imgBianco holds the empty photo, imgBlank the empty logo, and
    // imgPuntino the small white picture used when photo or logo is cleared.
    QLabel* imgBianco;
    QLabel* imgBlank;
    QLabel* imgPuntino;
    QToolButton* cmdNuovo;
    QToolButton* cmdTrova;
    QToolButton* cmdAnteprima;
    QToolButton* cmdStampa;
    QToolButton* cmdPrimo;
    QToolButton* cmdIndietro;
    QToolButton* cmdAvanti;
    QToolButton* cmdUltimo;
    QToolButton* imgGuida;
    QToolButton* imgEsci;
    QToolButton* btnCancFoto;
    QToolButton* btnCancLogo;
    QLabel* panInfo;

    void PulisciScheda();
    void CaricaFotoTessera();
    void SalvaLogoTessera();

    void cmdNuovoClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void imgLogoClick();
    void btnCancLogoClick();
    void btnCancFotoClick();
    void titAssociazioneClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildCard();
    QFrame* buildCommands();
    QWidget* buildNotes();
    QLayout* buildCentre();
    void buildArchive();
    void connectHandlers();
    void setHints();
    void LeggiDatiEnte();
    void SalvaDatiEnte();
    void CaricaLogoTessera();

    // The logo reaches "Logo.jpg" only when the operator chose a new one or cleared it.
    bool logoChanged_ = false;
    // Built in buildArchive; the member pick reaches it through frmTessera.
    std::unique_ptr<RecordArchive<TIscrittoRec>> archive_;
};

extern TfrmTessera* frmTessera;
