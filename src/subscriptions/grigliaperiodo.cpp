/*
 * Chooses the selection panel for period grids; any period other than Giorno gets the month-only
 * panel.
 */
#include "subscriptions/grigliaperiodo.h"

SelectionPanel PannelloPeriodo(Periodo periodo) {
    if (periodo == Periodo::Giorno)
        return {true, QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")};
    return {false, QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")};
}
