#pragma once
#include "common/archive.h"
#include "members/iscrittorec.h"
#include "platform/form.h"

#include <QImage>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The members archive: one member card at a time, with its personal and anthropometric data,
// photo, attachments and the panels that prepare the per-member summaries.
class TfrmIscritti : public Form {
    Q_OBJECT
public:
    explicit TfrmIscritti(QWidget* owner = nullptr);
    ~TfrmIscritti() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdTrova, *cmdFile, *cmdAnteprima, *cmdStampa;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo, *cmdScadenze, *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Photo
    QLabel *imgFoto, *imgBianco;
    QToolButton *btnZoom, *btnCancFoto;
    QPushButton* btnSfoglia;

    // Sections: buttons, their icons, panels and titles
    QPushButton *btnAnagrafica, *btnAntropometria, *btnAbbonamenti, *btnIngressi, *btnScadenze, *btnCorsi,
        *btnAllenamenti;
    QToolButton *icoAnagrafica, *icoAntropometria, *icoAbbonamenti, *icoIngressi, *icoScadenze, *icoCorsi,
        *icoAllenamenti;
    QWidget *panAnagrafica, *panAntropometria, *panAbbonamenti, *panIngressi, *panScadenze, *panCorsi,
        *panAllenamenti;
    QLabel *titAnagrafica, *titAntropometria, *titAbbonamenti, *titIngressi, *titScadenze, *titCorsi,
        *titAllenamenti;

    // Personal data
    QLineEdit *txtTesserato, *txtAttivita, *txtNumTessera, *txtDataRil, *txtDataScade, *txtDataNasc, *txtComuneNasc;
    QComboBox* txtProvNasc;
    QLineEdit *txtSesso, *txtComuneRes;
    QComboBox* txtProvRes;
    QLineEdit *txtCapRes, *txtIndirizzoRes, *txtPreavviso, *txtDocumento, *txtTelCasa, *txtTelUff, *txtTelCel, *txtFax,
        *txtRecapito, *txtEmail, *txtCodFisc, *txtPartitaIva, *txtProfessione, *txtPagamenti, *txtNote;
    QCheckBox* chkAnnullata;
    QToolButton *cmdCodFisc, *cmdPartitaIva, *cmdEmail;
    QPushButton* btnEmail;

    // Anthropometric and medical data
    QLineEdit *txtTaglia, *txtGirovita, *txtFianchi, *txtFrequenza, *txtTorace, *txtAddome, *txtAcutezza, *txtBraccio,
        *txtAvambraccio, *txtPatologie, *txtPolso, *txtCoscia, *txtMedico, *txtPolpaccio, *txtGruppo, *txtTerapie,
        *txtRaccomandazioni, *txtDieta, *txtPeso, *txtStatura, *txtImc;
    QPushButton* btnCalcolaImc;

    // Summary panels, one per suffix: Abb, Ing, Sca, Cor, All
    QLineEdit *txtCodFiscAbb, *txtDataInizioAbb, *txtDataFineAbb;
    QLineEdit *txtCodFiscIng, *txtDataInizioIng, *txtDataFineIng;
    QLineEdit *txtCodFiscSca, *txtDataInizioSca, *txtDataFineSca;
    QLineEdit *txtCodFiscCor, *txtDataInizioCor, *txtDataFineCor;
    QLineEdit *txtCodFiscAll, *txtDataInizioAll, *txtDataFineAll;
    QToolButton *impCodFiscAbb, *impDataInizioAbb, *impDataFineAbb;
    QToolButton *impCodFiscIng, *impDataInizioIng, *impDataFineIng;
    QToolButton *impCodFiscSca, *impDataInizioSca, *impDataFineSca;
    QToolButton *impCodFiscCor, *impDataInizioCor, *impDataFineCor;
    QToolButton *impCodFiscAll, *impDataInizioAll, *impDataFineAll;
    QPushButton *btnVisualizzaAbb, *btnVisualizzaIng, *btnVisualizzaSca, *btnVisualizzaCor, *btnVisualizzaAll;

    QLabel* panInfo;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    std::unique_ptr<RecordArchive<TIscrittoRec>> archive;

    // Handlers
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    // The picker, the sheet's print and preview, the renewals list and the export (frmiscritti_elenchi.cpp).
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdScadenzeClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void cmdCodFiscClick();
    void cmdPartitaIvaClick();
    void btnZoomClick();
    void cmdEmailClick();
    void btnEmailClick();
    void btnCalcolaImcClick();
    void btnSfogliaClick();
    void btnCancFotoClick();
    void btnAnagraficaClick();
    void btnAntropometriaClick();
    void btnAbbonamentiClick();
    void btnIngressiClick();
    void btnScadenzeClick();
    void btnCorsiClick();
    void btnAllenamentiClick();
    void btnVisualizzaClick(const QString& suffisso);
    void txtTesseratoChange();
    void txtCodFiscChange();

    void PulisciScheda();
    void CaricaFoto();
    void SalvaFoto();
    // The photo shown now (null while the blank picture is shown).
    const QImage& foto() const { return foto_; }
    bool fotoCambiata() const { return fotoCambiata_; }

    // The help topic of this window.
    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormCreate();
    void FormShow() override;
    void FormClose() override;

private:
    // A section: its button and icon, panel, title and what showing it does.
    struct Sezione {
        QPushButton* btn;
        QToolButton* ico;
        QWidget* pan;
        QLabel* tit;
        QString titolo;     // design text of the title
        QString legame;     // " di " or " da " before the member's name; empty: the title never changes
        QWidget* focus;
        QLineEdit* inizio;  // the dates a summary panel empties when shown
        QLineEdit* fine;
    };
    // A summary panel, by the suffix of its control names; it names the window's own controls.
    struct Riepilogo {
        QString suffisso;
        QString sezione;   // the section the panel is: "Abbonamenti" names panAbbonamenti, titAbbonamenti
        QString titolo;    // design text of its title
        QWidget*& pan;
        QLabel*& tit;
        QLineEdit*& codFisc;
        QLineEdit*& inizio;
        QLineEdit*& fine;
        QToolButton*& impCodFisc;
        QToolButton*& impInizio;
        QToolButton*& impFine;
        QPushButton*& visualizza;
        QString chiaveInizio, chiaveFine;   // date-picker keys of the two dates
        QString hint;
        void (*mostra)(QWidget* owner);   // the summary window of the panel
    };

    void dichiaraRiepiloghi();
    void dichiaraSezioni();
    void dichiaraArchivio();
    void creaFinestra();
    void creaComandi();
    QWidget* creaColonnaSinistra();
    QWidget* creaAnagrafica();
    QWidget* creaAntropometria();
    QWidget* creaRiepilogo(const Riepilogo& r);
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    void applicaStile();

    void mostraSezione(const Sezione& s);
    std::vector<SaveCheck> controlliSalvataggio() const;
    std::vector<SaveCheck> controlliAvviso() const;
    std::vector<SaveCheck> controlliRiepilogo(const Riepilogo& r) const;
    QString nomeFoto() const;
    void mostraFoto(const QImage& img);

    std::vector<Sezione> sezioni_;
    std::vector<Riepilogo> riepiloghi_;
    QStackedWidget* pannelli_ = nullptr;
    QImage foto_;
    bool fotoCambiata_ = false;
};

extern TfrmIscritti* frmIscritti;
