#include "deadlines/frmelenchiflag.h"

#include "common/archive.h"
#include "deadlines/frmscadenzario.h"
#include "deadlines/frmtrovascadenzario.h"
#include "shell/look.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString fileAperto() { return Trim(frmScadenzario->lblFile->text()); }
}  // namespace

ListWindowSettings flaglist::settings(const FiltroFlag& f) {
    ListWindowSettings s;
    s.reportTitle = f.title;
    return s;
}

void flaglist::layOut(ListWindow* w, const FiltroFlag& f) {
    w->setWindowTitle(f.caption);
    w->setFixedSize(862, 560);
    w->setStyleSheet(dialogStyle() + listStyle());
    bandedBody(w, f.title, QStringLiteral("Gestione Quorvale Pro 3.0"))->addWidget(w->panContainer);
}

bool flaglist::read(const FiltroFlag& f, const std::function<void(const QString&, qint64)>& addLine) {
    try {
        forEachRecord<TScadenzaRec>(fileAperto(), [&](const TScadenzaRec& r, qint64 index) {
            if (Trim((r.*f.flag).text()) == f.value) addLine(LineaScadenza(r), index);
        });
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return false;
    }
    return true;
}

void flaglist::load(const ListWindow& w) {
    const qint64 index = w.selectedRecord();
    if (auto r = selectedRecordOf<TScadenzaRec>(w, fileAperto(), LineaScadenza)) frmScadenzario->archive->show(*r, index);
}

TfrmDaConfermare::TfrmDaConfermare(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::DaConfermare, FlagSi(), QStringLiteral("frmDaConfermare"),
                           QStringLiteral(" Riepilogo appuntamenti da confermare"),
                           QStringLiteral("Riepilogo appuntamenti da confermare")}) {}

TfrmConfermati::TfrmConfermati(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::Effettuata, FlagNo(), QStringLiteral("frmConfermati"),
                           QStringLiteral(" Riepilogo pagamenti da effettuare"),
                           QStringLiteral("Riepilogo pagamenti da effettuare")}) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::Effettuata, FlagSi(), QStringLiteral("frmNonConfermati"),
                           QStringLiteral(" Riepilogo pagamenti effettuati"),
                           QStringLiteral("Riepilogo pagamenti effettuati")}) {}
