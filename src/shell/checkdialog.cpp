/*
 * Builds the prompt, edit and two buttons that every code-check dialog shares, all parented to the
 * dialog. It returns them so the caller can connect the buttons and read the edit.
 */
#include "shell/checkdialog.h"

#include "common/dialogframe.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckControls buildCheckDialog(Form* dialog, const QString& prompt, const QString& editName, int maxLength,
                               bool boldEdit) {
    CheckControls c;
    c.edit = new QLineEdit(dialog);
    c.edit->setObjectName(editName);
    // Caps the length of what can be typed, as given by the caller.
    limitTyping(c.edit, maxLength);
    if (boldEdit) {
        QFont bold = c.edit->font();
        bold.setBold(true);
        c.edit->setFont(bold);
    }
    c.controlla = makeButton(dialog, QStringLiteral("btnControlla"), QStringLiteral("Controlla"));
    c.chiudi = makeButton(dialog, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    dialog->setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(dialog);
    auto* lblTitolo = new QLabel(prompt, dialog);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    frame.body->addWidget(lblTitolo);
    frame.body->addWidget(c.edit);
    // "Controlla" goes in the action group and "Chiudi" is passed separately as the closing
    // button.
    setDialogButtons(frame, {c.controlla}, c.chiudi);
    setEnterNext(c.edit, c.controlla);
    return c;
}
