/*
 * Dialog setting where one kind of document's numbering starts and whether the year follows the
 * number. The kind comes from the hidden lblMemory and is mapped to a settings section. FormShow
 * reads that section into the start field and the check box. Applica writes both back through
 * writeNumbering and then closes.
 */
#include "shell/frmnumerazione.h"

#include "common/archive.h"
#include "common/dialogframe.h"
#include "common/numerazione.h"
#include "core/records.h"
#include "core/routines.h"
#include "platform/controls.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : Form(owner, QStringLiteral("frmNumerazione")) {
    setPlacement(Placement::CentredOnOwner);
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    txtInizio = new QLineEdit(QStringLiteral("1"), group);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    // The typed start is limited to 5 characters.
    limitTyping(txtInizio, 5);
    txtInizio->setFixedWidth(90);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(12, 10, 12, 10);
    groupLayout->addWidget(txtInizio);
    groupLayout->addStretch();
    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    btnApplica = makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    btnAnnulla = makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));

    setStyleSheet(dialogStyle());
    const DialogFrame frame = dialogFrame(this);
    frame.body->addWidget(group);
    frame.body->addWidget(chkTipo);
    setDialogButtons(frame, {btnApplica}, btnAnnulla);

    effInizio = makeHighlight(txtInizio, QStringLiteral("effInizio"));
    // On leaving the edit, NormalizzaIntero rewrites the text, with "1" as its fallback value.
    onLeave(txtInizio, [e = txtInizio] { NormalizzaIntero(e, QStringLiteral("1")); });
    FiltroCifre(txtInizio);
    // Enter in the start field moves on to Applica.
    setEnterNext(txtInizio, btnApplica);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

// An empty result marks an unknown key; FormShow and btnApplicaClick then leave the settings file
// untouched.
QString TfrmNumerazione::section() const { return numberingSection(Trim(lblMemory->text())); }

// An unknown key loads nothing: the start stays at "1".
void TfrmNumerazione::FormShow() {
    const QString s = section();
    if (!s.isEmpty()) {
        const Numerazione n = readNumbering(s);
        txtInizio->setText(n.inizio);
        // Checked only when the stored flag equals FlagSi; any other stored value leaves it clear.
        chkTipo->setChecked(n.annoSolare == FlagSi());
    }
    // A blank stored start is also shown as "1", the same as for an unknown key.
    if (Trim(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

// An unknown key closes without writing; a settings file that cannot be written keeps the dialog
// open, so the operator can try again or give up.
void TfrmNumerazione::btnApplicaClick() {
    const QString s = section();
    if (!s.isEmpty()) {
        try {
            // The start is written trimmed, and the year choice is written as the check box's
            // state.
            writeNumbering(s, Trim(txtInizio->text()), chkTipo->isChecked());
        } catch (const FileError&) {
            ui::error(ArchiveAccessError());
            return;
        }
    }
    Close();
}

void TfrmNumerazione::btnAnnullaClick() { Close(); }
