#pragma once
// The entry grids: their columns and help, shared by the daily, monthly and yearly summaries and
// the export of the open year's entries.
#include "subscriptions/grigliaperiodo.h"
#include "subscriptions/ingressorec.h"

std::vector<GridColumn<TIngressoRec>> ColonneIngressi();
// The grid of the period over the entries window's year, with the summaries' help or the export's.
GrigliaPeriodo GrigliaIngressi(Periodo periodo, bool esportazione = false);
