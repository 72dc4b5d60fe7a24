#pragma once
// The one-page sheet of the deadline card on screen, printed or previewed by the deadlines window.
#include "platform/report.h"

class TfrmScadenzario;

report::Report SchedaScadenza();
// Fills the sheet from the window's controls, saved or not; the preview names the payee
// "Beneficiario:" where the print says "Beneficiario pagamento:".
void RiempiSchedaScadenza(report::Report& sheet, const TfrmScadenzario& w, bool anteprima);
