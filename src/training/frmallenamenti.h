#pragma once
#include "common/finestrasezioni.h"
#include "training/allenamentorec.h"

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

// The yearly archive of training cards: one member's programme at a time in three sections
// (programme with the muscle groups and the diet, the member's data with the measures at the start
// and at the end, the activities), with the member and the instructor picked from their archives.
class TfrmAllenamenti : public FinestraSezioni {
    Q_OBJECT
public:
    explicit TfrmAllenamenti(QWidget* owner = nullptr);
    ~TfrmAllenamenti() override;

    // Programma
    QLineEdit *txtAllenamento, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine;
    QCheckBox *chkAddominali, *chkAdduttori, *chkBicipiti, *chkFemorali, *chkDorsali, *chkGlutei, *chkPettorali,
        *chkPolpacci, *chkQuadricipiti, *chkSpalle, *chkTrapezio, *chkTricipiti;
    QPlainTextEdit* txtDieta;
    QLineEdit* txtIstruttore;
    QToolButton *impData, *impDataFine, *impIstruttore;
    // Dati personali
    QLineEdit *txtTesserato, *txtCodFisc, *txtRecapito, *txtEmail, *txtNumTessera;
    QLineEdit *txtPeso, *txtGirovita, *txtFianchi, *txtTorace, *txtAddome;
    QLineEdit *txtPeso_Fine, *txtGirovita_Fine, *txtFianchi_Fine, *txtTorace_Fine, *txtAddome_Fine;
    QLineEdit* txtRisultati;
    QToolButton *impIscritto, *btnCodFisc, *cmdEmail;
    // Attività
    QPlainTextEdit *txtRiscaldamento, *txtEsercizi, *txtStretching;
    QLineEdit *txtDurata, *txtTempo, *txtFrequenza;

    QLabel* txtMuscoli;   // the ticked groups' names, built before every save and sheet

    std::unique_ptr<RecordArchive<TAllenamentoRec>> archive;

    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdAttiviClick() override;
    void cmdEsportaClick() override;
    void cmdRTFClick() override;
    void cmdFileClick() override;
    void cmdGuidaClick() override;
    void impIscrittoClick();
    void impIstruttoreClick();
    void btnCodFiscClick();
    void cmdEmailClick();

    void ComponiMuscoli();
    // The twelve boxes in record order.
    std::array<QCheckBox*, 12> gruppiMuscolari() const;

    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormClose() override;
    ArchiveEngine& motore() override { return *archive; }

private:
    void creaProgramma();
    void creaPartecipanti();
    void creaAttivita();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    std::vector<SaveCheck> controlliSalvataggio();
};

extern TfrmAllenamenti* frmAllenamenti;
