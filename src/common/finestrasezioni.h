#pragma once
// The card window of a yearly archive of zero-terminated records in three sections (courses,
// training cards): the command bar, the column of section buttons, the three panels, the status
// text and the hidden labels of the year, the file and the attachments. The window builds its
// panels and declares its record; the commands that only move through the archive, clear, copy
// or close are the same everywhere and live here.
#include "common/archive.h"
#include "common/sezioni.h"
#include "platform/form.h"

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class FinestraSezioni : public Form {
    Q_OBJECT
public:
    ~FinestraSezioni() override;

    // Command bar
    QToolButton *cmdNuovo, *cmdSalva, *cmdDuplica, *cmdTrova, *cmdAttivi, *cmdRTF, *cmdFile, *cmdPrimo, *cmdIndietro,
        *cmdAvanti, *cmdUltimo, *cmdEsporta, *cmdGuida, *cmdEsci;
    QLabel* lblPosizione;

    // Sections
    QPushButton *btnProgramma, *btnPartecipanti, *btnAttivita;
    QToolButton *icoProgramma, *icoPartecipanti, *icoAttivita;
    QWidget *bkgProgramma, *bkgPartecipanti, *bkgAttivita;
    QWidget *panProgramma = nullptr, *panPartecipanti = nullptr, *panAttivita = nullptr;

    QLabel *lblFile, *lblAnno, *panInfo;
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    std::unique_ptr<Sezioni> sezioni;

    void cmdNuovoClick() { PulisciScheda(); }
    void cmdPrimoClick() { motore().first(); }
    void cmdIndietroClick() { motore().previous(); }
    void cmdAvantiClick() { motore().next(); }
    void cmdUltimoClick() { motore().last(); }
    void cmdDuplicaClick();
    void cmdEsciClick() { Close(); }
    virtual void cmdSalvaClick() = 0;
    virtual void cmdTrovaClick() = 0;
    virtual void cmdAttiviClick() = 0;
    virtual void cmdEsportaClick() = 0;
    virtual void cmdRTFClick() = 0;
    virtual void cmdFileClick() = 0;
    virtual void cmdGuidaClick() = 0;

    void PulisciScheda() { motore().clear(); }

protected:
    FinestraSezioni(QWidget* owner, const QString& name, const QString& caption);

    // What sets one window's sections apart: the caption of the middle one and the field each
    // section's button focuses.
    struct Sezioni3 {
        QString partecipanti;
        std::array<QWidget*, 3> primi;
    };
    // Lays the bar, the section column, the panels the window has built and the status text.
    void disponi(const Sezioni3& s, const char* windowClass);
    // The hints of the commands and sections; `attivi` and the three sections' are the window's.
    void suggerimenti(const QString& attivi, const std::array<QString, 3>& sezioniHint);
    // The yellow rectangle of every bound edit and memo.
    void evidenziaCampi();
    std::vector<QWidget*> allegati() const;

    virtual ArchiveEngine& motore() = 0;

    void FormShow() override { PulisciScheda(); }

private:
    void creaComandi();
    QWidget* creaColonna(const QString& partecipanti);
    void collegaComandi();
};

// A memo of a section: Tab leaves it, Enter starts a new line.
QPlainTextEdit* memoSezione(const char* name);
