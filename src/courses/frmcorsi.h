#pragma once
#include "common/archive.h"
#include "common/finestrasezioni.h"
#include "courses/corsorec.h"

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
class TfrmCorsi : public FinestraSezioni {
    Q_OBJECT
public:
    explicit TfrmCorsi(QWidget* owner = nullptr);
    ~TfrmCorsi() override;

    // The 17 fields of the card
    QLineEdit *txtCorso, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine;
    QPlainTextEdit *txtOrario, *txtRequisiti;
    QLineEdit *txtLezioni, *txtResponsabile;
    QPlainTextEdit* txtFrequentatori;
    QLineEdit *txtTotFrequentatori, *txtQuota, *txtTotIncassato, *txtIstruttori;
    QPlainTextEdit *txtEsercizi, *txtAttrezzi;
    QToolButton *impData, *impDataFine, *impIscritti, *impIstruttori;
    QPushButton* btnCalcola;

    std::unique_ptr<RecordArchive<TCorsoRec>> archive;

    void cmdSalvaClick() override;
    void cmdTrovaClick() override;
    void cmdAttiviClick() override;
    void cmdEsportaClick() override;
    void cmdRTFClick() override;
    void cmdFileClick() override;
    void cmdGuidaClick() override;
    void btnCalcolaClick();
    void impIscrittiClick();
    void impIstruttoriClick();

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

extern TfrmCorsi* frmCorsi;

// Participants times the fee, rounded to the cent, as an amount text; "0,00" when either is not a
// number.
QString TotaleIncassato(const QString& frequentatori, const QString& quota);
