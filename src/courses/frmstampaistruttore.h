#pragma once
#include "common/recordsheet.h"

// The instructor sheet "Scheda Istruttore", filled from the instructors window's controls.
report::Report SchedaIstruttore();
std::vector<std::pair<QString, QString>> valoriSchedaIstruttore();

// Prints the instructor sheet of the record on screen in the instructors window, saved or not.
class TfrmStampaIstruttore : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override { return valoriSchedaIstruttore(); }
};

// Shows the same sheet in the report preview.
class TfrmAnteprimaIstruttore : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget* owner = nullptr);

protected:
    std::vector<std::pair<QString, QString>> sheetValues() const override { return valoriSchedaIstruttore(); }
};
