/*
 * Fixes the in-memory layout of one instructor record to the file's byte layout and names the
 * file. Each field is a ShortStr whose width plus one gives its stored length. Byte packing
 * removes any padding between the fields. The assertions turn any change of a width, of the order
 * or of the packing into a compile error rather than a record read from shifted bytes.
 */
#pragma once
// One instructor of the organisation, as stored in "Istruttori.pro": 51 length-prefixed texts
// packed back to back, 4,043 bytes. The layout is the file format itself: every offset is pinned
// below. Several names do not say what they hold: Stato is the marital status, Familiari the days
// and hours available, Qualifiche the main qualification, Professione the other titles, Prodotti
// the activities followed, Zona the level and Acquisto the contract type.
#include "core/records.h"

#include <cstddef>

#pragma pack(push, 1)
// The field order is the stored order: moving, adding or removing a field changes every later
// offset and breaks the assertions below.
struct TIstruttoreRec {
    // A ShortStr<50> takes 51 bytes here, as Nome's offset of 51 shows: the length plus one.
    ShortStr<50> Cognome;
    ShortStr<50> Nome;
    ShortStr<16> CodFisc;
    ShortStr<1> Sesso;
    ShortStr<10> DataNasc;
    ShortStr<50> ComuneNasc;
    ShortStr<2> ProvNasc;
    ShortStr<11> Iva;
    ShortStr<50> Indirizzo;
    ShortStr<5> Cap;
    ShortStr<50> ComuneRes;
    ShortStr<2> ProvRes;
    ShortStr<50> Stato;
    // One of the wider fields: 251 bytes, from offset 360 up to Recapito at 611.
    ShortStr<250> Familiari;
    ShortStr<50> Recapito;
    ShortStr<50> TelCasa;
    ShortStr<50> TelCel;
    ShortStr<50> TelUff;
    ShortStr<50> Fax;
    ShortStr<50> Email;
    ShortStr<250> Qualifiche;
    ShortStr<50> Professione;
    ShortStr<27> Iban;
    ShortStr<50> Intestatario;
    ShortStr<50> Banca;
    ShortStr<50> Carta;
    ShortStr<10> ScadeCarta;
    ShortStr<250> Prodotti;
    ShortStr<120> Pagamento;
    ShortStr<250> Note;
    ShortStr<50> TipoDoc;
    ShortStr<50> NumDoc;
    ShortStr<50> EnteRil;
    ShortStr<10> DataRil;
    ShortStr<10> DataSca;
    ShortStr<30> Codice;
    ShortStr<50> Categoria;
    ShortStr<50> Zona;
    ShortStr<50> Acquisto;
    ShortStr<10> Decorrenza;
    // Read by contrattoInScadenza as a date. A text that LeggiDataCampo cannot read leaves the
    // contract's notice unknown.
    ShortStr<10> Scadenza;
    // At most three characters, so a notice read as a number is at most 999 days.
    ShortStr<3> Preavviso;
    // Totale and Rata are printed as text in the contracts line and are never parsed here.
    ShortStr<15> Totale;
    ShortStr<50> Frazionamento;
    ShortStr<50> Rata;
    // The last six fields are each 251 bytes and fill the final 1,506 bytes of the record, from
    // 2,537 to 4,043.
    ShortStr<250> File01;
    ShortStr<250> File02;
    ShortStr<250> File03;
    ShortStr<250> Desc01;
    ShortStr<250> Desc02;
    ShortStr<250> Desc03;
};
#pragma pack(pop)

// 4,043 is Desc03's offset of 3,792 plus its 251 bytes, so nothing follows the last field.
static_assert(sizeof(TIstruttoreRec) == 4043);
// Each offset is the previous offset plus that field's width plus one: for example, CodFisc at 102
// plus 17 gives Sesso at 119.
static_assert(offsetof(TIstruttoreRec, Cognome) == 0);
static_assert(offsetof(TIstruttoreRec, Nome) == 51);
static_assert(offsetof(TIstruttoreRec, CodFisc) == 102);
static_assert(offsetof(TIstruttoreRec, Sesso) == 119);
static_assert(offsetof(TIstruttoreRec, DataNasc) == 121);
static_assert(offsetof(TIstruttoreRec, ComuneNasc) == 132);
static_assert(offsetof(TIstruttoreRec, ProvNasc) == 183);
static_assert(offsetof(TIstruttoreRec, Iva) == 186);
static_assert(offsetof(TIstruttoreRec, Indirizzo) == 198);
static_assert(offsetof(TIstruttoreRec, Cap) == 249);
static_assert(offsetof(TIstruttoreRec, ComuneRes) == 255);
static_assert(offsetof(TIstruttoreRec, ProvRes) == 306);
static_assert(offsetof(TIstruttoreRec, Stato) == 309);
// 360 is Stato at 309 plus 51. Familiari then takes 251 bytes, which puts Recapito at 611.
static_assert(offsetof(TIstruttoreRec, Familiari) == 360);
static_assert(offsetof(TIstruttoreRec, Recapito) == 611);
static_assert(offsetof(TIstruttoreRec, TelCasa) == 662);
static_assert(offsetof(TIstruttoreRec, TelCel) == 713);
static_assert(offsetof(TIstruttoreRec, TelUff) == 764);
static_assert(offsetof(TIstruttoreRec, Fax) == 815);
static_assert(offsetof(TIstruttoreRec, Email) == 866);
static_assert(offsetof(TIstruttoreRec, Qualifiche) == 917);
static_assert(offsetof(TIstruttoreRec, Professione) == 1168);
static_assert(offsetof(TIstruttoreRec, Iban) == 1219);
static_assert(offsetof(TIstruttoreRec, Intestatario) == 1247);
static_assert(offsetof(TIstruttoreRec, Banca) == 1298);
static_assert(offsetof(TIstruttoreRec, Carta) == 1349);
static_assert(offsetof(TIstruttoreRec, ScadeCarta) == 1400);
static_assert(offsetof(TIstruttoreRec, Prodotti) == 1411);
static_assert(offsetof(TIstruttoreRec, Pagamento) == 1662);
static_assert(offsetof(TIstruttoreRec, Note) == 1783);
static_assert(offsetof(TIstruttoreRec, TipoDoc) == 2034);
static_assert(offsetof(TIstruttoreRec, NumDoc) == 2085);
static_assert(offsetof(TIstruttoreRec, EnteRil) == 2136);
static_assert(offsetof(TIstruttoreRec, DataRil) == 2187);
static_assert(offsetof(TIstruttoreRec, DataSca) == 2198);
static_assert(offsetof(TIstruttoreRec, Codice) == 2209);
static_assert(offsetof(TIstruttoreRec, Categoria) == 2240);
static_assert(offsetof(TIstruttoreRec, Zona) == 2291);
static_assert(offsetof(TIstruttoreRec, Acquisto) == 2342);
static_assert(offsetof(TIstruttoreRec, Decorrenza) == 2393);
static_assert(offsetof(TIstruttoreRec, Scadenza) == 2404);
static_assert(offsetof(TIstruttoreRec, Preavviso) == 2415);
static_assert(offsetof(TIstruttoreRec, Totale) == 2419);
static_assert(offsetof(TIstruttoreRec, Frazionamento) == 2435);
static_assert(offsetof(TIstruttoreRec, Rata) == 2486);
static_assert(offsetof(TIstruttoreRec, File01) == 2537);
static_assert(offsetof(TIstruttoreRec, File02) == 2788);
static_assert(offsetof(TIstruttoreRec, File03) == 3039);
static_assert(offsetof(TIstruttoreRec, Desc01) == 3290);
static_assert(offsetof(TIstruttoreRec, Desc02) == 3541);
static_assert(offsetof(TIstruttoreRec, Desc03) == 3792);

// The instructors' register, one file in the program folder whatever the year.
QString IstruttoriFile();
