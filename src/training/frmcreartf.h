#pragma once
// The RTF sheets of a course and of a training card, written from the controls of their windows
// (unsaved edits included), and the dialog that asks for one.
#include "platform/form.h"

#include <QByteArray>
#include <QString>
#include <vector>

class QDate;
class QLabel;
class QPushButton;

// One field of a sheet: the piece before its value (the label, with its own paragraph marks), the
// control whose text is the value, and the piece after the value.
struct RigaRTF {
    const char* etichetta;
    const QWidget* controllo;
    const char* dopo;
};

// The whole document: header, title, the creation date, the rule, then each field's label, value
// and closing piece. Values are trimmed; "\", "{" and "}" in them are escaped and a line break
// becomes a paragraph, so record text never alters the document.
QByteArray DocumentoRTF(const QString& titolo, const std::vector<RigaRTF>& righe, const QDate& creazione);

// Ask, write the sheet whole in the program folder, offer to open it.
void ScriviSchedaCorso();
void ScriviSchedaAllenamento();

class TfrmCreaRTF : public Form {
    Q_OBJECT
public:
    explicit TfrmCreaRTF(QWidget* owner = nullptr);

    QLabel* lblMemory;
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    // The key names the sheet; any other key leaves the dialog open.
    void btnStampaClick();
    void btnAnnullaClick() { Close(); }

    // What the RTF command of a window does: the dialog with the window's key.
    static void apri(QWidget* owner, const QString& chiave);
};
