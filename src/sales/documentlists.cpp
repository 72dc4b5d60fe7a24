/*
 * Two list windows over a DocumentSource, which holds a function giving the document window and
 * the prefix of its numbers. One is a search with ten text filters over the open year's file; the
 * other lists the documents whose flag field equals a given value. Both write each document as one
 * line with the source's prefix, and a double click can load the chosen record into the document
 * window before the list closes.
 */
#include "sales/documentlists.h"

#include "core/routines.h"
#include "platform/controls.h"
#include "sales/documentorec.h"
#include "sales/documentwindow.h"
#include "sales/rigadocumento.h"
#include "shell/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The fields the filters search, in the order of the filter table, and the line of a found
// document: one table for each prefix, kept for the program's life with its index.
const SearchFields<TDocumentoRec>& campiRicerca(const QString& prefisso) {
    using R = TDocumentoRec;
    // tabelle[prefisso] inserts an empty pointer on first use, which the test fills; later calls
    // return the same table.
    static std::map<QString, std::unique_ptr<SearchFields<R>>> tabelle;
    std::unique_ptr<SearchFields<R>>& t = tabelle[prefisso];
    // The ten fields follow the order of the filters in searchSettings and of the edits in the
    // DocumentSearch constructor, entry for entry.
    if (!t)
        t = std::make_unique<SearchFields<R>>(
            std::initializer_list<SearchField<R>>{&R::NumRic, &R::Data, &R::Cliente, &R::CittaCliente, &R::IvaCliente,
                                                  &R::CodFiscCliente, &R::Pagamento, &R::Banca, &R::Riferimenti,
                                                  &R::Note},
            [prefisso](const R& r) { return RigaDocumento(r, prefisso); });
    return *t;
}

SearchWindowSettings searchSettings(const DocumentSearchValues& v) {
    SearchWindowSettings s;
    s.list.reportTitle = v.reportTitle;
    s.list.itemWidth = 1400;
    s.caption = v.caption;
    s.countText = u"Il presente riepilogo contiene %1 schede."_s;
    // Ten filters, one per search field in campiRicerca's order; only the number label changes
    // with the kind.
    s.filters = {
        {u"txtNumRic"_s, v.numberLabel},                   {u"txtData"_s, u"Data emissione:"_s},
        {u"txtCliente"_s, u"Cognome e nome Cliente:"_s},   {u"txtCittaCliente"_s, u"Città di residenza:"_s},
        {u"txtIvaCliente"_s, u"Partita IVA:"_s},           {u"txtCodFiscCliente"_s, u"Codice fiscale:"_s},
        {u"txtPagamento"_s, u"Modalità di pagamento:"_s},  {u"txtBanca"_s, u"Banca d'appoggio:"_s},
        {u"txtRiferimenti"_s, u"Riferimenti:"_s},          {u"txtNote"_s, u"Note:"_s},
    };
    return s;
}

// The open file of the source's window, or empty when there is no window.
QString archivio(const DocumentSource& s) {
    DocumentWindow* w = s.window();
    return w ? Trim(w->lblFile->text()) : QString();
}

// The record kept with the selected line goes into the document window through its engine, its
// number included; a line whose record changed since the list was made loads nothing.
template <class Lines>
void caricaSelezionato(const ListWindow& list, const DocumentSource& s, Lines riga) {
    DocumentWindow* w = s.window();
    if (!w) return;
    // The index is taken before the record is read and is passed with it to the window's engine.
    const qint64 index = list.selectedRecord();
    if (auto r = selectedRecordOf<TDocumentoRec>(list, archivio(s), riga)) w->archive->show(*r, index);
}

// The band title is the caption without its leading space.
QString titoloBanda(const QString& caption) { return Trim(caption); }
}  // namespace

DocumentSearch::DocumentSearch(QWidget* owner, const DocumentSearchValues& values)
    : SearchWindow(owner, values.name, searchSettings(values)), key_(values.key), source_(values.source) {
    QLineEdit** edits[] = {&txtNumRic,         &txtData,      &txtCliente, &txtCittaCliente, &txtIvaCliente,
                           &txtCodFiscCliente, &txtPagamento, &txtBanca,   &txtRiferimenti,  &txtNote};
    // Ten edits for ten filters: the loop fills one pointer per filter, in the same order.
    for (int i = 0; i < filterCount(); ++i) *edits[i] = filterEdit(i);
    showWhole(txtBanca, WholeValue::BankLine);   // a bank line may be looked for whole
}

QString DocumentSearch::riga(const TDocumentoRec& r) const { return RigaDocumento(r, source_.prefisso); }

QString DocumentSearch::archivePath() const { return archivio(source_); }

void DocumentSearch::scan(const std::vector<GivenFilter>& given) {
    scanFields(campiRicerca(source_.prefisso), archivePath(), given);
}

void DocumentSearch::lstRecordsDblClick() {
    // Only a list opened with the source's key, held in lblMemory, loads the record; any other
    // just closes.
    if (Trim(lblMemory->text()) == key_)
        caricaSelezionato(*this, source_, [this](const TDocumentoRec& r) { return riga(r); });
    Close();
}

namespace {
ListWindowSettings flagSettings(const DocumentFlagValues& v) {
    ListWindowSettings s;
    s.reportTitle = v.reportTitle;
    // Unsorted, so the lines stay in file order.
    s.sorted = false;
    s.itemWidth = 1400;
    return s;
}
}  // namespace

DocumentFlagList::DocumentFlagList(QWidget* owner, const DocumentFlagValues& values)
    : ListWindow(owner, values.name, flagSettings(values)), flag_(values.flag), source_(values.source) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(values.caption);
    setFixedSize(862, 560);
    setStyleSheet(dialogStyle() + listStyle());
    bandedBody(this, titoloBanda(values.caption), u"Gestione Quorvale Pro 3.0"_s)->addWidget(panContainer);
}

QString DocumentFlagList::riga(const TDocumentoRec& r) const { return RigaDocumento(r, source_.prefisso); }

// The test and the line read only the record, so a large year is read in parts at once.
void DocumentFlagList::FormShow() {
    // The prefix is turned into UTF-8 bytes once, for every line written.
    const QByteArray prefisso = source_.prefisso.toUtf8();
    // A record is listed when its trimmed Saldata text equals the flag, FlagNo() for unpaid
    // receipts.
    showListOf<TDocumentoRec>(
        archivio(source_), [this](const TDocumentoRec& r) { return Trim(r.Saldata.text()) == flag_; },
        [&prefisso](LineWriter& w, const TDocumentoRec& r) { ScriviRigaDocumento(w, r, prefisso); }, Reading::InParts);
}

// The lines are dropped on close and read again at the next show.
void DocumentFlagList::FormClose() { clearLines(); }

// Unlike the search, every double click loads the selected record before closing.
void DocumentFlagList::lstRecordsDblClick() {
    caricaSelezionato(*this, source_, [this](const TDocumentoRec& r) { return riga(r); });
    Close();
}
