#pragma once
#include "sales/documentlists.h"

// The search of the open year's quotes; with the key "preventivi" a double click loads the quote
// into the quote window.
class TfrmTrovaPreventivi : public DocumentSearchOf<TfrmTrovaPreventivi> {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget* owner = nullptr);
};

// The quotes still pending: those saved with "In sospeso" ticked, in file order.
class TfrmSospesePrev : public DocumentFlagListOf<TfrmSospesePrev> {
    Q_OBJECT
public:
    explicit TfrmSospesePrev(QWidget* owner = nullptr);
};
