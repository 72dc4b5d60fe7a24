#pragma once
#include "common/chartwindow.h"
#include "sales/documentorec.h"

// The takings of each month of a year: the sum of the rows of the receipts issued in it, paid or
// not, before stamp duty and advances.
class TfrmStatistiche : public ChartWindowOf<TDocumentoRec> {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget* owner = nullptr);
    void imgGuidaClick() override;

protected:
    int monthOf(QByteArrayView date, const QString& year) const override;
    void FormClose() override;
};

extern TfrmStatistiche* frmStatistiche;
