/*
 * Holds the table that maps window keys to member copies, with the members window's own entry
 * added during static initialisation, and builds a member's one-line list text.
 */
#include "members/memberpick.h"

#include "common/listwindow.h"
#include "common/picktable.h"
#include "members/frmiscritti.h"


// Only the note is passed through campo, so it is trimmed and takes no fixed width.
QString LineaIscritto(const TIscrittoRec& r) {
    return IncolonnaTesto(r.Tesserato.text(), 30) + QStringLiteral("  Tessera n. ") +
           IncolonnaTesto(r.NumTessera.text(), 20) + QStringLiteral("  Scad. ") + IncolonnaTesto(r.DataScade.text(), 10) +
           QStringLiteral("  Tel. ") + IncolonnaTesto(r.Recapito.text(), 12) + QStringLiteral("  ") + campo(r.Note);
}

namespace {
using MemberPicks = PickTable<TIscrittoRec>;
// The members window takes its own picks; the other windows register theirs when they are built.
const bool ownPick = (MemberPicks::add(QStringLiteral("iscritti"), MostraIscritto), true);
}  // namespace

void registerMemberPick(const QString& key, MemberPick pick) { MemberPicks::add(key, std::move(pick)); }

const MemberPick* memberPick(const QString& key) { return MemberPicks::find(key); }

// Does nothing while the members window does not exist.
void MostraIscritto(const TIscrittoRec& r, qint64 index) {
    if (frmIscritti) frmIscritti->archive->show(r, index);
}
