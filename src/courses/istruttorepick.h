#pragma once
// The list lines of an instructor, and what a pick does with one: the instructor window, the
// course's instructors and the training card's instructor each register their action under their
// window key.
#include "common/picktable.h"
#include "courses/istruttorerec.h"

#include <optional>

class LineWriter;
class QDate;

using InstructorPicks = PickTable<TIstruttoreRec>;

// Surname and name in 28, tax code, category, contact, notes: the picker's line.
QString LineaIstruttore(const TIstruttoreRec& r);
// Surname and name in 30, contact, expiry, fee, instalment, contract type: the contracts line.
QString LineaContratto(const TIstruttoreRec& r);
void ScriviLineaContratto(LineWriter& w, const TIstruttoreRec& r);
// "Surname Name", each part trimmed.
QString NomeIstruttore(const TIstruttoreRec& r);

// Whether the contract has reached its notice on `day`: its expiry less the notice days is that
// day or earlier. Nothing when the expiry or the notice cannot be read.
std::optional<bool> contrattoInScadenza(const TIstruttoreRec& r, const QDate& day);

// Shows the instructor in the instructors window as its navigation does.
void MostraIstruttore(const TIstruttoreRec& r, qint64 index);
