#pragma once
#include "common/recordsheet.h"

// The member sheet "Scheda Iscritto", filled from the members window's controls.
report::Report SchedaIscritto();
std::vector<std::pair<QString, QString>> valoriSchedaIscritto();

// Prints the member sheet of the card on screen in the members window.
class TfrmStampaIscritto : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIscritto(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override { return valoriSchedaIscritto(); }
};
