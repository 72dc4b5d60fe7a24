#pragma once
// One deadline or appointment, as stored in the yearly file "<year>.sca": 25 length-prefixed
// texts packed back to back, 1,368 bytes. The layout is the file format itself: every offset is
// pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
struct TScadenzaRec {
    ShortStr<2> Giorno;
    ShortStr<10> Mese;           // the month's name, "Gennaio".."Dicembre"
    ShortStr<4> Anno;
    ShortStr<10> Data;           // dd/mm/yyyy, composed at every save
    ShortStr<2> OreApp;
    ShortStr<2> MinutiApp;
    ShortStr<5> Ora;             // hh:mm, composed at every save
    ShortStr<3> Avviso;          // days of notice
    ShortStr<50> Pagatore;
    ShortStr<16> CodFisc;
    ShortStr<50> NumTessera;
    ShortStr<50> Carica;
    ShortStr<30> TelCel;
    ShortStr<50> Recapito;
    ShortStr<120> Anticipi;
    ShortStr<50> Complessivo;
    ShortStr<120> Rateazione;
    ShortStr<50> Beneficiario;
    ShortStr<250> Dettagli;
    ShortStr<150> Officina;
    ShortStr<15> Costo;
    ShortStr<50> Contatto;
    ShortStr<250> Note;
    ShortStr<2> DaConfermare;    // "Sì" / "No"
    ShortStr<2> Effettuata;      // "Sì" / "No"
};
#pragma pack(pop)

static_assert(sizeof(TScadenzaRec) == 1368);
static_assert(offsetof(TScadenzaRec, Giorno) == 0);
static_assert(offsetof(TScadenzaRec, Mese) == 3);
static_assert(offsetof(TScadenzaRec, Anno) == 14);
static_assert(offsetof(TScadenzaRec, Data) == 19);
static_assert(offsetof(TScadenzaRec, OreApp) == 30);
static_assert(offsetof(TScadenzaRec, MinutiApp) == 33);
static_assert(offsetof(TScadenzaRec, Ora) == 36);
static_assert(offsetof(TScadenzaRec, Avviso) == 42);
static_assert(offsetof(TScadenzaRec, Pagatore) == 46);
static_assert(offsetof(TScadenzaRec, CodFisc) == 97);
static_assert(offsetof(TScadenzaRec, NumTessera) == 114);
static_assert(offsetof(TScadenzaRec, Carica) == 165);
static_assert(offsetof(TScadenzaRec, TelCel) == 216);
static_assert(offsetof(TScadenzaRec, Recapito) == 247);
static_assert(offsetof(TScadenzaRec, Anticipi) == 298);
static_assert(offsetof(TScadenzaRec, Complessivo) == 419);
static_assert(offsetof(TScadenzaRec, Rateazione) == 470);
static_assert(offsetof(TScadenzaRec, Beneficiario) == 591);
static_assert(offsetof(TScadenzaRec, Dettagli) == 642);
static_assert(offsetof(TScadenzaRec, Officina) == 893);
static_assert(offsetof(TScadenzaRec, Costo) == 1044);
static_assert(offsetof(TScadenzaRec, Contatto) == 1060);
static_assert(offsetof(TScadenzaRec, Note) == 1111);
static_assert(offsetof(TScadenzaRec, DaConfermare) == 1362);
static_assert(offsetof(TScadenzaRec, Effettuata) == 1365);

// The deadlines file of a year: the program folder + the four-digit year + ".sca"; empty for a
// year that is not four digits.
QString ScadenzeFile(const QString& anno);
