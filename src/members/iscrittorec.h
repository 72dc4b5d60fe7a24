/*
 * Defines the members record as a byte-exact image of a record in the file and pins that layout at
 * compile time. Changing any field's size or order moves every later offset, and the build then
 * fails at the first assertion that no longer matches, so the struct and the file cannot drift
 * apart unnoticed.
 */
#pragma once
// One member of the gym, as stored in "Iscritti.pro": 54 length-prefixed texts packed back to
// back, 4,670 bytes. The layout is the file format itself: every offset is pinned below.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
// Each ShortStr<N> takes N + 1 bytes: Tesserato, 50 characters at offset 0, puts Attivita at 51.
// Packing to 1 keeps odd sizes unpadded: Sesso, a 1-character text at 240, takes 2 bytes, so
// ComuneRes sits at 242.
struct TIscrittoRec {
    ShortStr<50> Tesserato;
    ShortStr<50> Attivita;
    ShortStr<50> NumTessera;
    ShortStr<10> DataRil;
    ShortStr<10> DataScade;
    ShortStr<10> DataNasc;
    ShortStr<50> ComuneNasc;
    ShortStr<2> ProvNasc;
    ShortStr<1> Sesso;
    ShortStr<50> ComuneRes;
    ShortStr<2> ProvRes;
    ShortStr<5> CapRes;
    ShortStr<50> IndirizzoRes;
    ShortStr<3> Preavviso;
    ShortStr<250> Documento;
    ShortStr<30> TelCasa;
    ShortStr<30> TelUff;
    ShortStr<30> TelCel;
    ShortStr<30> Fax;
    ShortStr<50> Recapito;
    ShortStr<50> Email;
    ShortStr<16> CodFisc;
    ShortStr<11> PartitaIva;
    ShortStr<50> Professione;
    ShortStr<250> Pagamenti;
    ShortStr<250> Note;
    ShortStr<50> Taglia;
    ShortStr<30> Girovita;
    ShortStr<30> Fianchi;
    ShortStr<50> Frequenza;
    ShortStr<30> Torace;
    ShortStr<30> Addome;
    ShortStr<50> Acutezza;
    ShortStr<30> Braccio;
    ShortStr<30> Avambraccio;
    ShortStr<250> Patologie;
    ShortStr<30> Polso;
    ShortStr<30> Coscia;
    ShortStr<250> Medico;
    ShortStr<30> Polpaccio;
    ShortStr<30> Gruppo;
    ShortStr<250> Terapie;
    ShortStr<250> Raccomandazioni;
    ShortStr<250> Dieta;
    ShortStr<8> Peso;
    ShortStr<8> Statura;
    ShortStr<8> Imc;
    // The member search compares this field, trimmed, with FlagNo() and lists only the records
    // where they are equal.
    ShortStr<2> Annullata;
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

// The sum of every field's N + 1 bytes: the last field, Desc03, starts at 4419 and takes 251
// bytes, ending at 4670.
static_assert(sizeof(TIscrittoRec) == 4670);
// One assertion per field, in declaration order. Each value is the previous offset plus the
// previous field's N + 1; for example, DataRil at 153 plus 11 gives DataScade at 164.
static_assert(offsetof(TIscrittoRec, Tesserato) == 0);
static_assert(offsetof(TIscrittoRec, Attivita) == 51);
static_assert(offsetof(TIscrittoRec, NumTessera) == 102);
static_assert(offsetof(TIscrittoRec, DataRil) == 153);
static_assert(offsetof(TIscrittoRec, DataScade) == 164);
static_assert(offsetof(TIscrittoRec, DataNasc) == 175);
static_assert(offsetof(TIscrittoRec, ComuneNasc) == 186);
static_assert(offsetof(TIscrittoRec, ProvNasc) == 237);
static_assert(offsetof(TIscrittoRec, Sesso) == 240);
static_assert(offsetof(TIscrittoRec, ComuneRes) == 242);
static_assert(offsetof(TIscrittoRec, ProvRes) == 293);
static_assert(offsetof(TIscrittoRec, CapRes) == 296);
static_assert(offsetof(TIscrittoRec, IndirizzoRes) == 302);
static_assert(offsetof(TIscrittoRec, Preavviso) == 353);
static_assert(offsetof(TIscrittoRec, Documento) == 357);
static_assert(offsetof(TIscrittoRec, TelCasa) == 608);
static_assert(offsetof(TIscrittoRec, TelUff) == 639);
static_assert(offsetof(TIscrittoRec, TelCel) == 670);
static_assert(offsetof(TIscrittoRec, Fax) == 701);
static_assert(offsetof(TIscrittoRec, Recapito) == 732);
static_assert(offsetof(TIscrittoRec, Email) == 783);
static_assert(offsetof(TIscrittoRec, CodFisc) == 834);
static_assert(offsetof(TIscrittoRec, PartitaIva) == 851);
static_assert(offsetof(TIscrittoRec, Professione) == 863);
static_assert(offsetof(TIscrittoRec, Pagamenti) == 914);
static_assert(offsetof(TIscrittoRec, Note) == 1165);
static_assert(offsetof(TIscrittoRec, Taglia) == 1416);
static_assert(offsetof(TIscrittoRec, Girovita) == 1467);
static_assert(offsetof(TIscrittoRec, Fianchi) == 1498);
static_assert(offsetof(TIscrittoRec, Frequenza) == 1529);
static_assert(offsetof(TIscrittoRec, Torace) == 1580);
static_assert(offsetof(TIscrittoRec, Addome) == 1611);
static_assert(offsetof(TIscrittoRec, Acutezza) == 1642);
static_assert(offsetof(TIscrittoRec, Braccio) == 1693);
static_assert(offsetof(TIscrittoRec, Avambraccio) == 1724);
static_assert(offsetof(TIscrittoRec, Patologie) == 1755);
static_assert(offsetof(TIscrittoRec, Polso) == 2006);
static_assert(offsetof(TIscrittoRec, Coscia) == 2037);
static_assert(offsetof(TIscrittoRec, Medico) == 2068);
static_assert(offsetof(TIscrittoRec, Polpaccio) == 2319);
static_assert(offsetof(TIscrittoRec, Gruppo) == 2350);
static_assert(offsetof(TIscrittoRec, Terapie) == 2381);
static_assert(offsetof(TIscrittoRec, Raccomandazioni) == 2632);
static_assert(offsetof(TIscrittoRec, Dieta) == 2883);
static_assert(offsetof(TIscrittoRec, Peso) == 3134);
static_assert(offsetof(TIscrittoRec, Statura) == 3143);
static_assert(offsetof(TIscrittoRec, Imc) == 3152);
static_assert(offsetof(TIscrittoRec, Annullata) == 3161);
static_assert(offsetof(TIscrittoRec, File01) == 3164);
static_assert(offsetof(TIscrittoRec, File02) == 3415);
static_assert(offsetof(TIscrittoRec, File03) == 3666);
static_assert(offsetof(TIscrittoRec, Desc01) == 3917);
static_assert(offsetof(TIscrittoRec, Desc02) == 4168);
static_assert(offsetof(TIscrittoRec, Desc03) == 4419);

// The members archive, in the program folder.
QString IscrittiFile();
