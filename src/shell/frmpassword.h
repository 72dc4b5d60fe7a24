/*
 * Declares the login window, whose closing ends the program. It holds a masked password edit with
 * its highlight, the OK, exit and change-password buttons, and the hidden lblMemory. frmPassword
 * is the shared instance.
 */
#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The login window: the first and main window of the program.
class TfrmPassword : public Form {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* owner = nullptr);

    QLineEdit* txtPassword;
    QWidget* effPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;

    void txtPasswordChange();
    void txtPasswordKeyDown();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void refuse();
};

extern TfrmPassword* frmPassword;
