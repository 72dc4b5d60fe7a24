/*
 * Declares the password change window: old, new and confirmation edits, each paired with a
 * highlight widget, an OK and an exit button, and private checks on the old password and on a
 * confirmation matching the new one. frmCambiaPassword is the shared instance.
 */
#pragma once
#include "platform/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The password change, reached from the login window.
class TfrmCambiaPassword : public Form {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget* owner = nullptr);

    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QWidget* effPasswordOld;
    QWidget* effPasswordNew;
    QWidget* effConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;

    void txtChange();
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QLineEdit* passwordEdit(const QString& name);
    void clearEdits();
    bool oldPasswordAccepted();
    bool newPasswordConfirmed();
};

extern TfrmCambiaPassword* frmCambiaPassword;
