#pragma once
// One course of a year, as stored in the yearly file "<year>.cor": 23 zero-terminated texts
// packed back to back, 17,285 bytes. Texts are kept as typed (blanks and CR LF line breaks
// included); only the attachment names and descriptions are trimmed when read. The layout is the
// file format itself: every offset is pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
struct TCorsoRec {
    ZStr<121> Corso;
    ZStr<51> Tipologia;
    ZStr<121> Finalita;
    ZStr<51> Livello;
    ZStr<11> Data;               // start, dd/mm/yyyy
    ZStr<11> DataFine;           // end, dd/mm/yyyy
    ZStr<2001> Orario;
    ZStr<1001> Requisiti;
    ZStr<5> Lezioni;
    ZStr<121> Responsabile;
    ZStr<4001> Frequentatori;    // one participant a line
    ZStr<5> TotFrequentatori;
    ZStr<13> Quota;
    ZStr<13> TotIncassato;       // participants times the fee, rounded to the cent
    ZStr<251> Istruttori;        // "Surname Name, Surname Name"
    ZStr<4001> Esercizi;
    ZStr<4001> Attrezzi;
    ZStr<251> File01;
    ZStr<251> File02;
    ZStr<251> File03;
    ZStr<251> Desc01;
    ZStr<251> Desc02;
    ZStr<251> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TCorsoRec) == 17285);
static_assert(offsetof(TCorsoRec, Tipologia) == 121);
static_assert(offsetof(TCorsoRec, Finalita) == 172);
static_assert(offsetof(TCorsoRec, Livello) == 293);
static_assert(offsetof(TCorsoRec, Data) == 344);
static_assert(offsetof(TCorsoRec, DataFine) == 355);
static_assert(offsetof(TCorsoRec, Orario) == 366);
static_assert(offsetof(TCorsoRec, Requisiti) == 2367);
static_assert(offsetof(TCorsoRec, Lezioni) == 3368);
static_assert(offsetof(TCorsoRec, Responsabile) == 3373);
static_assert(offsetof(TCorsoRec, Frequentatori) == 3494);
static_assert(offsetof(TCorsoRec, TotFrequentatori) == 7495);
static_assert(offsetof(TCorsoRec, Quota) == 7500);
static_assert(offsetof(TCorsoRec, TotIncassato) == 7513);
static_assert(offsetof(TCorsoRec, Istruttori) == 7526);
static_assert(offsetof(TCorsoRec, Esercizi) == 7777);
static_assert(offsetof(TCorsoRec, Attrezzi) == 11778);
static_assert(offsetof(TCorsoRec, File01) == 15779);
static_assert(offsetof(TCorsoRec, File02) == 16030);
static_assert(offsetof(TCorsoRec, File03) == 16281);
static_assert(offsetof(TCorsoRec, Desc01) == 16532);
static_assert(offsetof(TCorsoRec, Desc02) == 16783);
static_assert(offsetof(TCorsoRec, Desc03) == 17034);

// The courses file of a year: the program folder + the four-digit year + ".cor"; empty for a
// year that is not four digits.
QString CorsiFile(const QString& anno);
