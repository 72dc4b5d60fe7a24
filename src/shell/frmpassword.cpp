#include "shell/frmpassword.h"

#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmPassword* frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget* owner) : Form(owner, QStringLiteral("frmPassword")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Gestione Quorvale Pro 3.0 - Autenticazione"));
    auto* grid = new QGridLayout(this);
    auto* prompt = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setEnabled(false);
    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));
    grid->addWidget(prompt, 0, 0, 1, 3);
    grid->addWidget(txtPassword, 1, 0, 1, 3);
    grid->addWidget(btnCambiaPassword, 2, 0);
    grid->addWidget(cmdOK, 2, 1);
    grid->addWidget(cmdEsci, 2, 2);
    effPassword = makeHighlight(txtPassword, QStringLiteral("effPassword"));
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

void TfrmPassword::cmdEsciClick() {
    Close();
    terminateApplication();
}
