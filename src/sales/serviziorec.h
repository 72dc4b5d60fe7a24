#pragma once
// One product or service of the price list, as stored in "Magazzino.pro": 21 length-prefixed
// texts packed back to back, 3,366 bytes. Amounts and quantities are kept as the texts the
// operator sees ("12,50", "7"). The layout is the file format itself: every offset is pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
struct TServizioRec {
    ShortStr<55> Descrizione;
    ShortStr<10> Prezzo;
    ShortStr<50> Tipologia;
    ShortStr<250> Tempi;
    ShortStr<250> Supplementi;
    ShortStr<250> Personale;
    ShortStr<250> Note;
    ShortStr<50> Marca;
    ShortStr<120> Collocazione;
    ShortStr<15> Giacenza;
    ShortStr<15> Sottoscorta;
    ShortStr<15> Costo;
    ShortStr<15> Valore;
    ShortStr<250> Fornitore;
    ShortStr<250> Ordine;
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TServizioRec) == 3366);
static_assert(offsetof(TServizioRec, Prezzo) == 56);
static_assert(offsetof(TServizioRec, Tipologia) == 67);
static_assert(offsetof(TServizioRec, Tempi) == 118);
static_assert(offsetof(TServizioRec, Supplementi) == 369);
static_assert(offsetof(TServizioRec, Personale) == 620);
static_assert(offsetof(TServizioRec, Note) == 871);
static_assert(offsetof(TServizioRec, Marca) == 1122);
static_assert(offsetof(TServizioRec, Collocazione) == 1173);
static_assert(offsetof(TServizioRec, Giacenza) == 1294);
static_assert(offsetof(TServizioRec, Sottoscorta) == 1310);
static_assert(offsetof(TServizioRec, Costo) == 1326);
static_assert(offsetof(TServizioRec, Valore) == 1342);
static_assert(offsetof(TServizioRec, Fornitore) == 1358);
static_assert(offsetof(TServizioRec, Ordine) == 1609);
static_assert(offsetof(TServizioRec, File01) == 1860);
static_assert(offsetof(TServizioRec, File02) == 2111);
static_assert(offsetof(TServizioRec, File03) == 2362);
static_assert(offsetof(TServizioRec, Desc01) == 2613);
static_assert(offsetof(TServizioRec, Desc02) == 2864);
static_assert(offsetof(TServizioRec, Desc03) == 3115);

// "Magazzino.pro" in the program folder.
QString ServiziFile();
