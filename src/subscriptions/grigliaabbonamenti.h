#pragma once
// The subscription grids: their columns and help, shared by the daily, monthly and yearly summaries
// and the export of the open year's subscriptions.
#include "subscriptions/abbonamentorec.h"
#include "subscriptions/grigliaperiodo.h"

// The sixteen columns; the daily summary adds "Codice Univoco", the month digits of the start date
// followed by the start day.
std::vector<GridColumn<TAbbonamentoRec>> ColonneAbbonamenti(bool codiceUnivoco = false);
// The grid of the period over the subscriptions window's year, with the summaries' help or the export's.
GrigliaPeriodo GrigliaAbbonamenti(Periodo periodo, bool esportazione = false);
