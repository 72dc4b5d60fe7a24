#pragma once
// The shape the code-check dialogs share: a prompt (`lblTitolo`), the edit, "Controlla" and "Chiudi".
#include <QString>

class Form;
class QLineEdit;
class QPushButton;

struct CheckControls {
    QLineEdit* edit;
    QPushButton* controlla;
    QPushButton* chiudi;
};

// Enter in the edit moves to "Controlla"; a bold edit stands out as the number to check.
CheckControls buildCheckDialog(Form* dialog, const QString& prompt, const QString& editName, int maxLength,
                               bool boldEdit = false);
