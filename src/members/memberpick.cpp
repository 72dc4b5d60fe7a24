#include "members/memberpick.h"

#include "common/listwindow.h"
#include "members/frmiscritti.h"

#include <map>

QString LineaIscritto(const TIscrittoRec& r) {
    return IncolonnaTesto(r.Tesserato.text(), 30) + QStringLiteral("  Tessera n. ") +
           IncolonnaTesto(r.NumTessera.text(), 20) + QStringLiteral("  Scad. ") + IncolonnaTesto(r.DataScade.text(), 10) +
           QStringLiteral("  Tel. ") + IncolonnaTesto(r.Recapito.text(), 12) + QStringLiteral("  ") + campo(r.Note);
}

namespace {
std::map<QString, MemberPick>& picks() {
    static std::map<QString, MemberPick> table = {
        {QStringLiteral("iscritti"), [](const TIscrittoRec& r, qint64 index) { MostraIscritto(r, index); }},
    };
    return table;
}
}  // namespace

void registerMemberPick(const QString& key, MemberPick pick) { picks()[key] = std::move(pick); }

const MemberPick* memberPick(const QString& key) {
    auto it = picks().find(key);
    return it == picks().end() ? nullptr : &it->second;
}

void MostraIscritto(const TIscrittoRec& r, qint64 index) {
    if (frmIscritti) frmIscritti->archive->show(r, index);
}
