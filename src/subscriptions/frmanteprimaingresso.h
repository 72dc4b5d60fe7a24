#pragma once
#include "common/recordsheet.h"

// The entry sheet's preview dialog, filled from the entries window.
class TfrmAnteprimaIngresso : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIngresso(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override;
};
