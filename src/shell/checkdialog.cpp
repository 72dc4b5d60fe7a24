#include "shell/checkdialog.h"

#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckControls buildCheckDialog(Form* dialog, const QString& prompt, const QString& editName, int maxLength) {
    CheckControls c;
    c.edit = new QLineEdit(dialog);
    c.edit->setObjectName(editName);
    c.edit->setMaxLength(maxLength);
    c.controlla = makeButton(dialog, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    c.chiudi = makeButton(dialog, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(prompt, dialog));
    layout->addWidget(c.edit);
    layout->addLayout(buttonRow({c.controlla, c.chiudi}));
    setEnterNext(c.edit, c.controlla);
    return c;
}
