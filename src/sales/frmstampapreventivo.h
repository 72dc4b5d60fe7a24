#pragma once
#include "sales/duplice.h"

// The quote on screen as a two-copy document: previewed, printed or written as "Preventivo.pdf".
class TfrmAnteprimaPreventivo : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaPreventivo(QWidget* owner = nullptr);
};

class TfrmStampaPreventivo : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmStampaPreventivo(QWidget* owner = nullptr);
};

class TfrmPDF_Preventivo : public DupliceDialog {
    Q_OBJECT
public:
    explicit TfrmPDF_Preventivo(QWidget* owner = nullptr);
};

const DupliceKind& duplicePreventivo();
