/*
 * Edits three attachments of a record: each row has a read-only file name, a description, and
 * buttons to browse, open and clear. attachTo fills the rows from the calling window's hidden
 * labels, lblFile01 to lblDesc03, and keeps the caller's key in lblMemory. "Applica e chiudi"
 * writes the rows back into the window registered under that key with addOwner. Browsing copies
 * the chosen file into the attachments folder at once.
 */
#include "shell/frmallegacartella.h"

#include "common/allegati.h"
#include "common/dialogframe.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shell/windowkeys.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A function-local registry of windows by key, built on first use.
WindowKeys<QWidget>& owners() {
    static WindowKeys<QWidget> keys;
    return keys;
}

// Pointers to members let one table serve all three rows: buildRow stores each new control through
// them, and row reads the controls back.
struct RowMembers {
    QLineEdit* TfrmAllegaCartella::*file;
    QLineEdit* TfrmAllegaCartella::*desc;
    QPushButton* TfrmAllegaCartella::*sfoglia;
    QPushButton* TfrmAllegaCartella::*apri;
    QToolButton* TfrmAllegaCartella::*cancella;
};
using T = TfrmAllegaCartella;
// Entry r belongs to the controls whose names end in two(r).
const RowMembers rows[3] = {
    {&T::txtFile01, &T::txtDesc01, &T::btnSfoglia01, &T::btnApri01, &T::imgCancella01},
    {&T::txtFile02, &T::txtDesc02, &T::btnSfoglia02, &T::btnApri02, &T::imgCancella02},
    {&T::txtFile03, &T::txtDesc03, &T::btnSfoglia03, &T::btnApri03, &T::imgCancella03},
};

// Two digits from a zero-based row: 0 gives "01" and 2 gives "03".
QString two(int r) { return QStringLiteral("%1").arg(r + 1, 2, 10, QChar(u'0')); }

// Sets the object name and returns the same pointer so creation and naming fit in one expression.
template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

const QString copyFailed =
    QStringLiteral("Attenzione: impossibile copiare il file nella cartella dei documenti allegati.");
const QString nameNotStorable = QStringLiteral(
    "Attenzione: il nome del file contiene caratteri che la scheda non può registrare o supera i 250 "
    "caratteri.\r\n\r\nRinominare il file e ripetere l'operazione.");
const QString overwriteQuestion = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
}  // namespace

void TfrmAllegaCartella::addOwner(const QString& key, QWidget* window) { owners().add(key, window); }

// A label missing from the window leaves its edit empty. Filling a file name fires textChanged,
// which can enable "Apri" before the dialog shows.
void TfrmAllegaCartella::attachTo(QWidget* window, const QString& key) {
    TfrmAllegaCartella dlg(window);
    dlg.lblMemory->setText(key);
    for (int r = 0; r < 3; ++r) {
        const QString n = two(r);
        for (auto [label, edit] : {std::pair{QStringLiteral("lblFile"), dlg.row(r).file},
                                   std::pair{QStringLiteral("lblDesc"), dlg.row(r).desc}})
            if (auto* l = window->findChild<QLabel*>(label + n)) edit->setText(Trim(l->text()));
    }
    // Modal, so the local dialog is destroyed when the operator closes it.
    dlg.ShowModal();
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : Form(owner, QStringLiteral("frmAllegaCartella")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Allega file"));
    // Column 1 holds the file names, at least 320 pixels wide.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnMinimumWidth(1, 320);
    for (int r = 0; r < 3; ++r) buildRow(r, grid);

    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    // Keeps the caller's key between attachTo and btnApplicaClick.
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));
    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    frame.body->addLayout(grid);
    setDialogButtons(frame, {btnApplica}, btnAnnulla);

    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
}

void TfrmAllegaCartella::buildRow(int r, QGridLayout* grid) {
    const RowMembers& m = rows[r];
    const QString n = two(r);
    const QString ordinal = QString::number(r + 1) + QStringLiteral("° file allegato:");
    // The chained assignment stores the edit in its member and in a local at once.
    QLineEdit* file = this->*m.file = named(new QLineEdit(this), QStringLiteral("txtFile") + n);
    // Read-only, so only "Sfoglia..." and the clear icon change the name.
    file->setReadOnly(true);
    QLineEdit* desc = this->*m.desc = named(new QLineEdit(this), QStringLiteral("txtDesc") + n);
    QPushButton* sfoglia = this->*m.sfoglia =
        makeButton(this, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."));
    QPushButton* apri = this->*m.apri = makeButton(this, QStringLiteral("btnApri") + n, QStringLiteral("Apri"));
    // Disabled until txtFileChange sees a name that can be opened.
    apri->setEnabled(false);
    QToolButton* cancella = this->*m.cancella =
        makeCommand(this, QStringLiteral("imgCancella") + n, QStringLiteral(":/icons/cancella.svg"));
    cancella->setIconSize(QSize(20, 20));

    // Each attachment takes three grid rows: name, description, separator. Row 1 starts at grid
    // row 3.
    const int top = r * 3;
    grid->addWidget(new QLabel(QStringLiteral("Nome ") + ordinal, this), top, 0);
    grid->addWidget(file, top, 1);
    grid->addWidget(sfoglia, top, 2);
    grid->addWidget(apri, top, 3);
    grid->addWidget(cancella, top, 4);
    grid->addWidget(new QLabel(QStringLiteral("Descrizione ") + ordinal, this), top + 1, 0);
    // The description spans columns 1 to 4, under the name and its three buttons.
    grid->addWidget(desc, top + 1, 1, 1, 4);
    // No separator after the third row.
    if (r < 2) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, top + 2, 0, 1, 5);
    }

    // r is captured by value, so each handler acts on its own row.
    connect(file, &QLineEdit::textChanged, this, [this, r] { txtFileChange(r); });
    connect(sfoglia, &QPushButton::clicked, this, [this, r] { btnSfogliaClick(r); });
    connect(apri, &QPushButton::clicked, this, [this, r] { btnApriClick(r); });
    connect(cancella, &QToolButton::clicked, this, [this, r] { imgCancellaClick(r); });
}

// Only the name, the description and "Apri" are returned, which is what the handlers use.
TfrmAllegaCartella::Row TfrmAllegaCartella::row(int r) const {
    return {this->*rows[r].file, this->*rows[r].desc, this->*rows[r].apri};
}

// Only a name that can be opened from the attachments folder enables "Apri".
void TfrmAllegaCartella::txtFileChange(int r) {
    Row x = row(r);
    x.apri->setEnabled(isAttachmentName(Trim(x.file->text())));
}

// The copy is made at once. The name changes only when the folder holds the chosen file under it
// (or the operator keeps the copy already there); a failed copy leaves the old name.
void TfrmAllegaCartella::btnSfogliaClick(int r) {
    const QString source = ui::openFileName(this, QStringLiteral("Selezionare il file da allegare:"),
                                            QStringLiteral("Tutti i file (*)"));
    // An empty result means the operator cancelled.
    if (source.isEmpty()) return;
    const QString name = QFileInfo(source).fileName();
    if (!isAttachmentName(name)) {
        ui::error(copyFailed);
        return;
    }
    if (!isStorableAttachmentName(name)) {
        ui::warning(nameNotStorable);
        return;
    }
    // Declining the overwrite still takes the name, now pointing at the copy already in the
    // folder.
    if (attachmentExists(name) && !ui::question(overwriteQuestion)) {
        row(r).file->setText(name);
        return;
    }
    if (!copyAttachment(source, name)) {
        ui::error(copyFailed);
        return;
    }
    row(r).file->setText(name);
}

void TfrmAllegaCartella::btnApriClick(int r) {
    // An empty path stops here. The quotes keep a path with spaces whole.
    const QString path = attachmentPath(Trim(row(r).file->text()));
    if (path.isEmpty()) return;
    TMisc::Open(u'"' + path + u'"');
}

// The description and the copy in the folder stay.
void TfrmAllegaCartella::imgCancellaClick(int r) { row(r).file->clear(); }

// A name that is not a bare file name never reaches the record. An unknown key writes nothing and
// leaves the dialog open.
void TfrmAllegaCartella::btnApplicaClick() {
    // An unregistered key returns before anything is written, so the dialog stays open.
    QWidget* window = owners().find(Trim(lblMemory->text()));
    if (!window) return;
    for (int r = 0; r < 3; ++r) {
        const QString n = two(r);
        const QString name = Trim(row(r).file->text());
        // Each label is written only if the window has one under that name.
        if (auto* l = window->findChild<QLabel*>(QStringLiteral("lblFile") + n)) l->setText(isAttachmentName(name) ? name : QString());
        if (auto* l = window->findChild<QLabel*>(QStringLiteral("lblDesc") + n)) l->setText(Trim(row(r).desc->text()));
    }
    Close();
}

void TfrmAllegaCartella::btnAnnullaClick() { Close(); }
