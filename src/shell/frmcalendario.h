#pragma once
#include "platform/form.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

// The date picker: writes the chosen date into the date field of a resident window named by the
// window key in lblMemory.
class TfrmCalendario : public Form {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget* owner = nullptr);

    QCalendarWidget* calAppuntamenti;
    QPushButton* btnImportaData;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnImportaDataClick();
    void btnAnnullaClick();

    // A resident window adds each of its date fields that the picker serves, under its key
    // (for example "iscritti_datascade" for frmIscritti's txtDataScade).
    static void addTarget(const QString& key, QLineEdit* field);
    // What a date edit or its calendar icon does: a fresh picker owned by the window, with the key.
    static void pick(QWidget* owner, const QString& key);
};
