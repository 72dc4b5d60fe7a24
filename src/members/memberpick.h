#pragma once
// What the member lists share: the list line of a member, and the copy of a picked member into
// the resident window named by a window key. Each window that takes members registers its own
// copy under its key when it is built, so the picker serves every archive without knowing it.
#include "members/iscrittorec.h"

#include <QString>
#include <functional>

// Name in 30, "  Tessera n. ", card in 20, "  Scad. ", expiry in 10, "  Tel. ", contact in 12, "  ", note.
QString LineaIscritto(const TIscrittoRec& r);

// The trimmed text of a member's field.
template <int N>
QString campo(const ShortStr<N>& field) {
    return Trim(field.text());
}

using MemberPick = std::function<void(const TIscrittoRec& r, qint64 index)>;
// Registers (or replaces) the copy of a picked member for a window key.
void registerMemberPick(const QString& key, MemberPick pick);
// The copy for a key (compared exactly), or none.
const MemberPick* memberPick(const QString& key);

// Shows the member in the members window as its navigation does: every field, the cancelled
// flag, the attachments, the record number and the photo.
void MostraIscritto(const TIscrittoRec& r, qint64 index);
