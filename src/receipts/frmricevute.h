#pragma once
#include "sales/documentwindow.h"

// The receipts of one year: the document window over the yearly ".ric" file, whose flag marks a
// paid receipt. The year menu writes the year into lblAnno, which the summaries read.
class TfrmRicevute : public DocumentWindow {
    Q_OBJECT
public:
    explicit TfrmRicevute(QWidget* owner = nullptr);

    QLabel* lblAnno;
    QToolButton *cmdImporta, *cmdRiepMensile, *cmdRiepTrimestrale, *cmdRiepAnnuale;

    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdImportaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();
};

extern TfrmRicevute* frmRicevute;
