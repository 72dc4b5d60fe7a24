#pragma once
#include "sales/documentlists.h"

class QLineEdit;
class QPushButton;

// A quote of any year copied into the receipt window: the year first, then the quote search over
// that year's quotes; with the key "ricevute" a double click writes the quote kept with its line
// into the receipt on screen, all but its number, date, position and paid box.
class TfrmImportaPreventivi : public DocumentSearchOf<TfrmImportaPreventivi> {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget* owner = nullptr);

    QWidget* panAnno;
    QLineEdit* txtAnno;
    QPushButton *btnApri, *btnClose, *btnNoCerca;
    QLabel* lblFile;

    void btnApriClick();
    void lstRecordsDblClick() override;

protected:
    void FormShow() override;
    QString archivePath() const override;

private:
    QWidget* creaPannelloAnno();
};
