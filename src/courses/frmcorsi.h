#pragma once
#include "common/archive.h"
#include "common/sezioni.h"
#include "courses/corsorec.h"
#include "platform/form.h"

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The yearly courses archive: one course at a time in three sections (programme, participants,
// activities), with its participants picked from the members, its instructors from the
// instructors' register and its takings computed from the fee.
class TfrmCorsi : public Form {
    Q_OBJECT
public:
    explicit TfrmCorsi(QWidget* owner = nullptr);
    ~TfrmCorsi() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdDuplica, *cmdTrova, *cmdAttivi, *cmdRTF, *cmdFile, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Sections
    QPushButton *btnProgramma, *btnPartecipanti, *btnAttivita;
    QToolButton *icoProgramma, *icoPartecipanti, *icoAttivita;
    QWidget *bkgProgramma, *bkgPartecipanti, *bkgAttivita;
    QWidget *panProgramma, *panPartecipanti, *panAttivita;

    // The 17 fields of the card
    QLineEdit *txtCorso, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine;
    QPlainTextEdit *txtOrario, *txtRequisiti;
    QLineEdit *txtLezioni, *txtResponsabile;
    QPlainTextEdit* txtFrequentatori;
    QLineEdit *txtTotFrequentatori, *txtQuota, *txtTotIncassato, *txtIstruttori;
    QPlainTextEdit *txtEsercizi, *txtAttrezzi;
    QToolButton *impData, *impDataFine, *impIscritti, *impIstruttori;
    QPushButton* btnCalcola;

    QLabel *lblFile, *lblAnno, *panInfo;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    std::unique_ptr<RecordArchive<TCorsoRec>> archive;
    std::unique_ptr<Sezioni> sezioni;

    void cmdNuovoClick() { PulisciScheda(); }
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void cmdPrimoClick() { archive->first(); }
    void cmdIndietroClick() { archive->previous(); }
    void cmdAvantiClick() { archive->next(); }
    void cmdUltimoClick() { archive->last(); }
    void cmdTrovaClick();
    void cmdAttiviClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdGuidaClick();
    void cmdEsciClick() { Close(); }
    void btnCalcolaClick();
    void impIscrittiClick();
    void impIstruttoriClick();

    void PulisciScheda();

    static const QString& titoloGuida();
    static const QString& testoGuida();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void creaFinestra();
    void creaComandi();
    QWidget* creaColonnaSezioni();
    QWidget* creaProgramma();
    QWidget* creaPartecipanti();
    QWidget* creaAttivita();
    void dichiaraArchivio();
    void collegaCampi();
    void collegaComandi();
    void impostaSuggerimenti();
    std::vector<SaveCheck> controlliSalvataggio();
};

extern TfrmCorsi* frmCorsi;

// Participants times the fee, rounded to the cent, as an amount text; "0,00" when either is not a
// number.
QString TotaleIncassato(const QString& frequentatori, const QString& quota);
