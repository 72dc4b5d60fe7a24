#pragma once
// One training card of a year, as stored in the yearly file "<year>.all": 37 zero-terminated texts
// and 12 muscle-group flags ("Sì"/"No" and a zero byte) packed back to back, 13,175 bytes. Texts
// are kept as typed (blanks and CR LF line breaks included); only the attachment names and
// descriptions are trimmed when read. `CodFisc` is the member the card belongs to. The layout is
// the file format itself: every offset is pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
struct TAllenamentoRec {
    ZStr<121> Allenamento;
    ZStr<51> Tipologia;
    ZStr<121> Finalita;
    ZStr<51> Livello;
    ZStr<11> Data;               // start, dd/mm/yyyy
    ZStr<11> DataFine;           // end, dd/mm/yyyy
    ZStr<2001> Dieta;
    ZStr<121> Istruttore;        // "Surname Name"
    ZStr<3> Addominali;          // the twelve muscle groups, in this order
    ZStr<3> Adduttori;
    ZStr<3> Bicipiti;
    ZStr<3> Femorali;
    ZStr<3> Dorsali;
    ZStr<3> Glutei;
    ZStr<3> Pettorali;
    ZStr<3> Polpacci;
    ZStr<3> Quadricipiti;
    ZStr<3> Spalle;
    ZStr<3> Trapezio;
    ZStr<3> Tricipiti;
    ZStr<251> Muscoli;           // the ticked groups' names, one blank apart
    ZStr<51> Tesserato;
    ZStr<17> CodFisc;
    ZStr<51> Recapito;
    ZStr<51> Email;
    ZStr<51> NumTessera;
    ZStr<9> Peso;                // measures at the start
    ZStr<31> Girovita;
    ZStr<31> Fianchi;
    ZStr<31> Torace;
    ZStr<31> Addome;
    ZStr<9> Peso_Fine;           // measures at the end
    ZStr<31> Girovita_Fine;
    ZStr<31> Fianchi_Fine;
    ZStr<31> Torace_Fine;
    ZStr<31> Addome_Fine;
    ZStr<251> Risultati;
    ZStr<2001> Riscaldamento;
    ZStr<4001> Esercizi;
    ZStr<2001> Stretching;
    ZStr<51> Durata;
    ZStr<51> Tempo;
    ZStr<51> Frequenza;
    ZStr<251> File01;
    ZStr<251> File02;
    ZStr<251> File03;
    ZStr<251> Desc01;
    ZStr<251> Desc02;
    ZStr<251> Desc03;
};
#pragma pack(pop)

static_assert(sizeof(TAllenamentoRec) == 13175);
static_assert(offsetof(TAllenamentoRec, Tipologia) == 121);
static_assert(offsetof(TAllenamentoRec, Finalita) == 172);
static_assert(offsetof(TAllenamentoRec, Livello) == 293);
static_assert(offsetof(TAllenamentoRec, Data) == 344);
static_assert(offsetof(TAllenamentoRec, DataFine) == 355);
static_assert(offsetof(TAllenamentoRec, Dieta) == 366);
static_assert(offsetof(TAllenamentoRec, Istruttore) == 2367);
static_assert(offsetof(TAllenamentoRec, Addominali) == 2488);
static_assert(offsetof(TAllenamentoRec, Tricipiti) == 2521);
static_assert(offsetof(TAllenamentoRec, Muscoli) == 2524);
static_assert(offsetof(TAllenamentoRec, Tesserato) == 2775);
static_assert(offsetof(TAllenamentoRec, CodFisc) == 2826);
static_assert(offsetof(TAllenamentoRec, Recapito) == 2843);
static_assert(offsetof(TAllenamentoRec, Email) == 2894);
static_assert(offsetof(TAllenamentoRec, NumTessera) == 2945);
static_assert(offsetof(TAllenamentoRec, Peso) == 2996);
static_assert(offsetof(TAllenamentoRec, Girovita) == 3005);
static_assert(offsetof(TAllenamentoRec, Fianchi) == 3036);
static_assert(offsetof(TAllenamentoRec, Torace) == 3067);
static_assert(offsetof(TAllenamentoRec, Addome) == 3098);
static_assert(offsetof(TAllenamentoRec, Peso_Fine) == 3129);
static_assert(offsetof(TAllenamentoRec, Girovita_Fine) == 3138);
static_assert(offsetof(TAllenamentoRec, Fianchi_Fine) == 3169);
static_assert(offsetof(TAllenamentoRec, Torace_Fine) == 3200);
static_assert(offsetof(TAllenamentoRec, Addome_Fine) == 3231);
static_assert(offsetof(TAllenamentoRec, Risultati) == 3262);
static_assert(offsetof(TAllenamentoRec, Riscaldamento) == 3513);
static_assert(offsetof(TAllenamentoRec, Esercizi) == 5514);
static_assert(offsetof(TAllenamentoRec, Stretching) == 9515);
static_assert(offsetof(TAllenamentoRec, Durata) == 11516);
static_assert(offsetof(TAllenamentoRec, Tempo) == 11567);
static_assert(offsetof(TAllenamentoRec, Frequenza) == 11618);
static_assert(offsetof(TAllenamentoRec, File01) == 11669);
static_assert(offsetof(TAllenamentoRec, File02) == 11920);
static_assert(offsetof(TAllenamentoRec, File03) == 12171);
static_assert(offsetof(TAllenamentoRec, Desc01) == 12422);
static_assert(offsetof(TAllenamentoRec, Desc02) == 12673);
static_assert(offsetof(TAllenamentoRec, Desc03) == 12924);

// The training-card file of a year: the program folder + the four-digit year + ".all"; empty for
// a year that is not four digits.
QString AllenamentiFile(const QString& anno);
