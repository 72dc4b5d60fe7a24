#pragma once
// One entry of a member to the gym, as stored in the yearly entries file "<year>.ing": 17
// length-prefixed texts packed back to back, 1,142 bytes. The layout is the file format itself.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
struct TIngressoRec {
    ShortStr<2> GiornoRit;
    ShortStr<10> MeseRit;
    ShortStr<4> AnnoRit;
    ShortStr<10> DataRit;
    ShortStr<2> OreRit;
    ShortStr<2> MinutiRit;
    ShortStr<5> OraRit;
    ShortStr<250> Attivita;
    ShortStr<4> Ingressi;
    ShortStr<250> Attrezzature;
    ShortStr<50> Tesserato;
    ShortStr<16> CodFisc;
    ShortStr<50> Recapito;
    ShortStr<50> NumTessera;
    ShortStr<50> Email;
    ShortStr<250> Note;
    ShortStr<120> Incaricato;
};
#pragma pack(pop)

static_assert(sizeof(TIngressoRec) == 1142);
static_assert(offsetof(TIngressoRec, MeseRit) == 3);
static_assert(offsetof(TIngressoRec, AnnoRit) == 14);
static_assert(offsetof(TIngressoRec, DataRit) == 19);
static_assert(offsetof(TIngressoRec, OreRit) == 30);
static_assert(offsetof(TIngressoRec, MinutiRit) == 33);
static_assert(offsetof(TIngressoRec, OraRit) == 36);
static_assert(offsetof(TIngressoRec, Attivita) == 42);
static_assert(offsetof(TIngressoRec, Ingressi) == 293);
static_assert(offsetof(TIngressoRec, Attrezzature) == 298);
static_assert(offsetof(TIngressoRec, Tesserato) == 549);
static_assert(offsetof(TIngressoRec, CodFisc) == 600);
static_assert(offsetof(TIngressoRec, Recapito) == 617);
static_assert(offsetof(TIngressoRec, NumTessera) == 668);
static_assert(offsetof(TIngressoRec, Email) == 719);
static_assert(offsetof(TIngressoRec, Note) == 770);
static_assert(offsetof(TIngressoRec, Incaricato) == 1021);
