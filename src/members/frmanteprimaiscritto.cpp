/*
 * Preview dialog of the member sheet, built from SchedaIscritto in preview mode.
 */
#include "members/frmanteprimaiscritto.h"

TfrmAnteprimaIscritto::TfrmAnteprimaIscritto(QWidget* owner)
    : SheetDialog(owner, QStringLiteral("frmAnteprimaIscritto"), Output::Preview, SchedaIscritto()) {}
