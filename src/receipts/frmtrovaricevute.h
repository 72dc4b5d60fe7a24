#pragma once
#include "sales/documentlists.h"

// The search of the open year's receipts; with the key "ricevute" a double click loads the receipt
// into the receipt window.
class TfrmTrovaRicevute : public DocumentSearchOf<TfrmTrovaRicevute> {
    Q_OBJECT
public:
    explicit TfrmTrovaRicevute(QWidget* owner = nullptr);
};

// The receipts not paid: those saved with "Saldata" unticked, in file order.
class TfrmSospese : public DocumentFlagListOf<TfrmSospese> {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* owner = nullptr);
};
