/*
 * Each ShortStr<N> takes N+1 bytes, as the offsets show: NumRic holds 30 characters in bytes 0 to
 * 30, so Data starts at 31. Packing at 1 removes all padding between them. The asserts below stop
 * the build if any field changes size or order, since that would shift every later field and
 * misread existing files. The start and expiry dates are each stored four times over, as day,
 * month, year and the full date text.
 */
#pragma once
// One subscription sold to a member, as stored in the yearly file "<year>.abb": 21 length-prefixed
// texts packed back to back, 955 bytes. The layout is the file format itself: every offset is
// pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
// Fields follow the file order exactly; TfrmAbbonamenti binds them to its controls in this same
// sequence.
struct TAbbonamentoRec {
    ShortStr<30> NumRic;
    ShortStr<10> Data;
    // The start date in parts: a two-character day, a month of up to 10 characters (impRitiroClick
    // writes a month name here), a four-character year, then the composed date.
    ShortStr<2> GiornoRit;
    ShortStr<10> MeseRit;
    ShortStr<4> AnnoRit;
    ShortStr<10> DataRit;
    // The expiry date, in the same four parts as the start date.
    ShortStr<2> GiornoRic;
    ShortStr<10> MeseRic;
    ShortStr<4> AnnoRic;
    ShortStr<10> DataRic;
    ShortStr<12> Importo;
    ShortStr<120> Descrizione;
    ShortStr<4> Ingressi;
    ShortStr<250> Tutore;
    ShortStr<120> Ricevuta;
    ShortStr<50> Tesserato;
    ShortStr<16> CodFisc;
    ShortStr<50> Recapito;
    ShortStr<50> NumTessera;
    ShortStr<50> Email;
    ShortStr<120> Incaricato;
};
#pragma pack(pop)

// 955 is the last offset, 834, plus Incaricato's 121 bytes.
static_assert(sizeof(TAbbonamentoRec) == 955);
static_assert(offsetof(TAbbonamentoRec, NumRic) == 0);
static_assert(offsetof(TAbbonamentoRec, Data) == 31);
static_assert(offsetof(TAbbonamentoRec, GiornoRit) == 42);
static_assert(offsetof(TAbbonamentoRec, MeseRit) == 45);
static_assert(offsetof(TAbbonamentoRec, AnnoRit) == 56);
static_assert(offsetof(TAbbonamentoRec, DataRit) == 61);
static_assert(offsetof(TAbbonamentoRec, GiornoRic) == 72);
static_assert(offsetof(TAbbonamentoRec, MeseRic) == 75);
static_assert(offsetof(TAbbonamentoRec, AnnoRic) == 86);
static_assert(offsetof(TAbbonamentoRec, DataRic) == 91);
static_assert(offsetof(TAbbonamentoRec, Importo) == 102);
static_assert(offsetof(TAbbonamentoRec, Descrizione) == 115);
static_assert(offsetof(TAbbonamentoRec, Ingressi) == 236);
static_assert(offsetof(TAbbonamentoRec, Tutore) == 241);
static_assert(offsetof(TAbbonamentoRec, Ricevuta) == 492);
static_assert(offsetof(TAbbonamentoRec, Tesserato) == 613);
static_assert(offsetof(TAbbonamentoRec, CodFisc) == 664);
static_assert(offsetof(TAbbonamentoRec, Recapito) == 681);
static_assert(offsetof(TAbbonamentoRec, NumTessera) == 732);
static_assert(offsetof(TAbbonamentoRec, Email) == 783);
static_assert(offsetof(TAbbonamentoRec, Incaricato) == 834);
