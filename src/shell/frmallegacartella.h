#pragma once
#include "platform/form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Attaches up to three files to the record of a resident window: a chosen file is copied at once
// into the attachments folder, and "Applica e chiudi" gives the window the bare names and the
// descriptions (lblFile01, lblDesc01 ... lblDesc03), stored when the window saves its record.
class TfrmAllegaCartella : public Form {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* owner = nullptr);

    QLineEdit* txtFile01;
    QLineEdit* txtDesc01;
    QPushButton* btnSfoglia01;
    QPushButton* btnApri01;
    QToolButton* imgCancella01;
    QLineEdit* txtFile02;
    QLineEdit* txtDesc02;
    QPushButton* btnSfoglia02;
    QPushButton* btnApri02;
    QToolButton* imgCancella02;
    QLineEdit* txtFile03;
    QLineEdit* txtDesc03;
    QPushButton* btnSfoglia03;
    QPushButton* btnApri03;
    QToolButton* imgCancella03;
    QPushButton* btnApplica;
    QPushButton* btnAnnulla;
    QLabel* lblMemory;

    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void imgCancellaClick(int row);
    void txtFileChange(int row);
    void btnApplicaClick();
    void btnAnnullaClick();

    // A resident window with attachments adds itself under its key ("iscritti" for frmIscritti);
    // the dialog writes into that window's lblFile01 ... lblDesc03.
    static void addOwner(const QString& key, QWidget* window);
    // The attachments of that window's record: the dialog, owned by the window, starts from the
    // trimmed texts of its lblFile01 ... lblDesc03 and runs modally.
    static void attachTo(QWidget* window, const QString& key);

private:
    struct Row {
        QLineEdit* file;
        QLineEdit* desc;
        QPushButton* apri;
    };
    Row row(int r) const;
    void buildRow(int r, class QGridLayout* grid);
};
