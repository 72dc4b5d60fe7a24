/*
 * Supplies what the three flag lists share: the report title, the fixed window layout, the file to
 * read and the record test. It also holds the three constructors, which differ only in the flag,
 * the value and the texts. The file is looked up each time through the deadlines window, so every
 * list follows the year open there.
 */
#include "deadlines/frmelenchiflag.h"

#include "common/archive.h"
#include "deadlines/frmscadenzario.h"
#include "shell/look.h"

#include <QLabel>
#include <QVBoxLayout>

// Only the printed title is set; every other setting keeps ListWindowSettings' defaults.
ListWindowSettings flaglist::settings(const FiltroFlag& f) {
    ListWindowSettings s;
    s.reportTitle = f.title;
    return s;
}

void flaglist::layOut(ListWindow* w, const FiltroFlag& f) {
    w->setWindowTitle(f.caption);
    // The size is fixed, so the window cannot be resized around the list.
    w->setFixedSize(862, 560);
    w->setStyleSheet(dialogStyle() + listStyle());
    bandedBody(w, f.title, QStringLiteral("Gestione Quorvale Pro 3.0"))->addWidget(w->panContainer);
}

// Reads the deadlines window's label on each call, so it needs frmScadenzario to exist.
QString flaglist::file() { return Trim(frmScadenzario->lblFile->text()); }

// Exactly the value: another case or a missing accent is neither "Sì" nor "No".
bool flaglist::keeps(const FiltroFlag& f, const TScadenzaRec& r) { return Trim((r.*f.flag).text()) == f.value; }

// Each window's objectName is passed in with its filter, since the template base takes it from
// FiltroFlag.
TfrmDaConfermare::TfrmDaConfermare(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::DaConfermare, FlagSi(), QStringLiteral("frmDaConfermare"),
                           QStringLiteral(" Riepilogo appuntamenti da confermare"),
                           QStringLiteral("Riepilogo appuntamenti da confermare")}) {}

// This list keeps the records whose Effettuata flag holds "No".
TfrmConfermati::TfrmConfermati(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::Effettuata, FlagNo(), QStringLiteral("frmConfermati"),
                           QStringLiteral(" Riepilogo pagamenti da effettuare"),
                           QStringLiteral("Riepilogo pagamenti da effettuare")}) {}

TfrmNonConfermati::TfrmNonConfermati(QWidget* owner)
    : ElencoFlagOf(owner, {&TScadenzaRec::Effettuata, FlagSi(), QStringLiteral("frmNonConfermati"),
                           QStringLiteral(" Riepilogo pagamenti effettuati"),
                           QStringLiteral("Riepilogo pagamenti effettuati")}) {}
