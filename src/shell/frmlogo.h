#pragma once
#include "platform/form.h"

#include <QImage>

class QLabel;
class QPushButton;
class QToolButton;

// The logo printed on quotes and receipts, kept as "Logo.bmp" in the program folder.
class TfrmLogo : public Form {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* owner = nullptr);

    QLabel* imgLogo;
    QLabel* imgTemp;     // the default logo
    QLabel* imgBianco;   // the blank logo
    QToolButton* imgEuro;
    QToolButton* btnCancLogo;
    QPushButton* btnSfoglia;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;

    void btnSfogliaClick();
    void imgEuroClick();
    void btnCancLogoClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    // The picture "Applica e chiudi" stores.
    const QImage& logo() const { return logo_; }

    static QImage defaultLogo();
    // "Logo.bmp" of the program folder, or the default logo when it is missing or unreadable.
    static QImage storedLogo();
    static QImage blankLogo();

protected:
    void FormShow() override;

private:
    void setLogo(const QImage& picture, bool changed);

    QImage logo_;
    bool changed_ = false;
};
