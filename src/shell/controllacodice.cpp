/*
 * Opens the matching check dialog for a code typed in any window. A code of digits only goes to
 * the VAT-number check; anything else, an empty code included, goes to the tax-code check. Both
 * open prefilled with the trimmed code.
 */
#include "shell/controllacodice.h"

#include "core/routines.h"
#include "shell/frmcodfisc.h"
#include "shell/frmpartitaiva.h"

#include <QLineEdit>

namespace {
// The emptiness test comes first, so "" is a tax code. "01234567890" is a VAT number and "RSS…" is
// not.
bool partitaIva(const QString& codice) { return !codice.isEmpty() && SoloCifre(codice); }
}  // namespace

void ControllaPartitaIva(QWidget* owner, const QLineEdit* partitaIva) {
    TfrmPartitaIva dlg(owner);
    dlg.txtPartitaIva->setText(Trim(partitaIva->text()));
    // Modal: the call returns once the dialog is closed, and the dialog is destroyed with the
    // function.
    dlg.ShowModal();
}

// Neither dialog writes anything back into the calling window.
void ControllaCodice(QWidget* owner, const QLineEdit* codice) {
    // Trimmed before the test, so " 0123 " counts as digits only.
    if (partitaIva(Trim(codice->text()))) {
        ControllaPartitaIva(owner, codice);
        return;
    }
    TfrmCodFisc dlg(owner);
    dlg.txtCodFisc->setText(Trim(codice->text()));
    dlg.ShowModal();
}
