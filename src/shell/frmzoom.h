#pragma once
#include "platform/form.h"

#include <QPixmap>

class QLabel;
class QWidget;

// The member's photo as large as the screen allows; a click anywhere on it closes the window.
class TfrmZoom : public Form {
    Q_OBJECT
public:
    explicit TfrmZoom(QWidget* owner = nullptr);

    QWidget* panContainer;
    QLabel* imgFoto;   // the caller puts the photo here before showing the window

    void imgFotoClick();

protected:
    void FormShow() override;

private:
    QPixmap photo_;
};
