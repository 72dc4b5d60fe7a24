#pragma once
#include "sales/documentexport.h"

// The open year's quotes in a grid, exported to "Archivio_Preventivi.xls".
class TfrmExpPreventivi : public DocumentExport {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget* owner = nullptr);
};
