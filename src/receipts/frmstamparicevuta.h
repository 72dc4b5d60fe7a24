#pragma once
#include "sales/duplice.h"

// The receipt on screen as a two-copy document: previewed, printed or written as "Ricevuta.pdf".
// The client's copy keeps a place for the revenue stamp; whether the receipt is paid is not printed.
class TfrmAnteprimaRicevuta : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaRicevuta(QWidget* owner = nullptr);
};

class TfrmStampaRicevuta : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmStampaRicevuta(QWidget* owner = nullptr);
};

class TfrmPDF_Ricevuta : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmPDF_Ricevuta(QWidget* owner = nullptr);
};

const DupliceKind& dupliceRicevuta();
