#pragma once
#include "platform/form.h"

class QLabel;
class QToolButton;
class StringGrid;

// The members archive in a grid, exported to the spreadsheet file "Iscritti.xls".
class TfrmExpAnagrafica : public Form {
    Q_OBJECT
public:
    explicit TfrmExpAnagrafica(QWidget* owner = nullptr);

    StringGrid* grdRecords;
    QToolButton* cmdEsporta;
    QToolButton* cmdGuida;
    QToolButton* cmdEsci;
    QLabel* panInfo;

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick() { Close(); }
    // Fills the grid from the members file: one row per member, or the ten empty design rows.
    void CaricaGriglia();

protected:
    void FormShow() override { CaricaGriglia(); }
};
