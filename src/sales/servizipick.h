#pragma once
// The list line of a product or service, and what a pick does with one: the price-list window
// takes the whole record, each row of a quote or receipt its description and price, each under
// its own window key.
#include "common/picktable.h"
#include "sales/serviziorec.h"

using ServicePicks = PickTable<TServizioRec>;

// Description in 35, type in 25, price in 10, stock in 12, then the notes.
QString RigaServizio(const TServizioRec& r);

// Shows the record in the price-list window as its navigation does.
void MostraServizio(const TServizioRec& r, qint64 index);
