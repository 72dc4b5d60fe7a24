#include "shell/checkdialog.h"

#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckControls buildCheckDialog(Form* dialog, const QString& prompt, const QString& editName, int maxLength,
                               bool boldEdit) {
    CheckControls c;
    c.edit = new QLineEdit(dialog);
    c.edit->setObjectName(editName);
    limitTyping(c.edit, maxLength);
    if (boldEdit) {
        QFont bold = c.edit->font();
        bold.setBold(true);
        c.edit->setFont(bold);
    }
    c.controlla = makeButton(dialog, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    c.chiudi = makeButton(dialog, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto* layout = new QVBoxLayout(dialog);
    auto* lblTitolo = new QLabel(prompt, dialog);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    layout->addWidget(lblTitolo);
    layout->addWidget(c.edit);
    layout->addLayout(buttonRow({c.controlla, c.chiudi}));
    setEnterNext(c.edit, c.controlla);
    return c;
}
