#pragma once
#include "members/frmstampaiscritto.h"

// Shows the member sheet of the card on screen in the members window in the preview.
class TfrmAnteprimaIscritto : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIscritto(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override { return valoriSchedaIscritto(); }
};
