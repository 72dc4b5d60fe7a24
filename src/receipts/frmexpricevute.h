#pragma once
#include "sales/documentexport.h"

// The open year's receipts in a grid, exported to "Archivio_Ricevute.xls".
class TfrmExpRicevute : public DocumentExport {
    Q_OBJECT
public:
    explicit TfrmExpRicevute(QWidget* owner = nullptr);
};
