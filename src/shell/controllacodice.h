#pragma once
// Behind every tax-code icon of the program: a code of digits only is a VAT number, anything else
// (an empty code too) a tax code; the matching check dialog opens prefilled with it.
class QLineEdit;
class QWidget;

void ControllaCodice(QWidget* owner, const QLineEdit* codice);
// The VAT-number check prefilled with the trimmed number.
void ControllaPartitaIva(QWidget* owner, const QLineEdit* partitaIva);
