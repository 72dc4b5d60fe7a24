/*
 * Builds the four deadline grids on one base class. The columns depend on the grid's kind, and
 * every kind but the whole-archive export gets an extra key column made of month, day, hour and
 * minutes. The sorted grids load through riempiOrdinata, which reads a given year's file and hands
 * the key column's number to fill. The archive grid instead loads the file open in the deadlines
 * window. The day and month grids take their date from that window's calendar and the imminent
 * grid takes today, so the deadlines window must exist before any grid loads.
 */
#include "deadlines/frmexpscadenze.h"

#include "common/mesi.h"
#include "core/casefold.h"
#include "core/win1252.h"
#include "deadlines/frmscadenzario.h"
#include "deadlines/imminenza.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QCalendarWidget>
#include <QLabel>
#include <array>

namespace {
using R = TScadenzaRec;
using Tipo = GrigliaScadenze::Tipo;

// The pieces of the key as the record holds them: the month of the date, the day, the hour and
// the minutes, each trimmed.
std::array<QByteArrayView, 4> partiCodice(const R& r) {
    // The month is taken from the stored date rather than from the Mese field, whose text is a
    // month name.
    const QByteArrayView data = TrimView(r.Data.bytes());
    // For a date stored as dd/MM/yyyy the month starts at offset 3. The min clamps keep a short or
    // empty date from slicing past its end: a date of two characters gives an empty month.
    const qsizetype mese = std::min<qsizetype>(3, data.size());
    return {data.sliced(mese, std::min<qsizetype>(2, data.size() - mese)), TrimView(r.Giorno.bytes()),
            TrimView(r.OreApp.bytes()), TrimView(r.MinutiApp.bytes())};
}

// The columns of the four grids: the export headers and widths are the same in all of them, the
// grid differs in a few headers and widths, and only the sorted grids have the key.
std::vector<GridColumn<R>> colonne(Tipo tipo) {
    // Mensili shortens one header and one width; Imminenti and Archivio each rename one column.
    // Otherwise all kinds get the same nineteen columns.
    const bool mensili = tipo == Tipo::Mensili;
    std::vector<GridColumn<R>> c = {
        {"colData", "Data scadenza", 150, cellOf(&R::Data), false, "Data scadenza", 150},
        {"colOraApp", "Ora appuntamento", 150, cellOf(&R::Ora), false, "Ora appuntamento", 150},
        {"colPagatore", "Cognome e nome Iscritto", 250, cellOf(&R::Pagatore), false, "Cognome e nome Iscritto", 250},
        {"colCodFisc", "Codice fiscale", 180, cellOf(&R::CodFisc), false, "Codice fiscale", 200},
        {"colNumTessera", mensili ? "Tessera n." : "Numero tessera", 200, cellOf(&R::NumTessera), false,
         "Numero tessera", 200},
        {"colCarica", "Attività o disciplina", 250, cellOf(&R::Carica), false, "Attività o disciplina", 250},
        {"colTelCel", "Tel. cellulare", mensili ? 180 : 200, cellOf(&R::TelCel), false, "Tel. cellulare", 200},
        {"colRecapito", "Recapito preferenziale", 200, cellOf(&R::Recapito), false, "Recapito preferenziale", 200},
        {"colAnticipi", "Persona da incontrare", 250, cellOf(&R::Anticipi), false, "Persona da incontrare", 250},
        {"colComplessivo", "Luogo appuntamento", 250, cellOf(&R::Complessivo), false, "Luogo appuntamento", 250},
        {"colRateazione", "Durata prevista", 200, cellOf(&R::Rateazione), false, "Durata prevista", 200},
        {"colBeneficiario", tipo == Tipo::Archivio ? "Beneficiario" : "Beneficiario pagamento", 250,
         cellOf(&R::Beneficiario), false, "Beneficiario pagamento", 250},
        {"colDettagli", "Causale scadenza", 300, cellOf(&R::Dettagli), false, "Causale scadenza", 300},
        {tipo == Tipo::Imminenti ? "colPagamento" : "colOfficina", "Modalità di pagamento", 300, cellOf(&R::Officina),
         true, "Modalità di pagamento", 300},
        {"colCosto", "Importo in euro", 200, cellOf(&R::Costo), true, "Importo in euro", 200},
        {"colContatto", "Estremi ricevuta", 250, cellOf(&R::Contatto), true, "Estremi ricevuta", 250},
        {"colDaConfermare", "Appuntamento da confermare", 200, cellOf(&R::DaConfermare), true,
         "Appuntamento da confermare", 250},
        {"colEffettuata", "Pagamento effettuato", 200, cellOf(&R::Effettuata), true, "Pagamento effettuato", 250},
        {"colNote", "Note", 300, cellOf(&R::Note), false, "Note", 300},
    };
    // The archive grid gets no key column and so keeps the order of the file.
    if (tipo != Tipo::Archivio)
        c.push_back({"colCodice", "Codice univoco", 150, cellWritten<R>([](GridRowWriter& row, const R& r) {
                         // The cell is written from the raw record bytes, as CodiceUnivoco does
                         // below, so the grid cell and the function give the same key.
                         const auto p = partiCodice(r);
                         row.addWin1252({p[0], p[1], p[2], p[3]});
                     }),
                     true, "Codice univoco", 150});
    return c;
}

// The key column comes twentieth, after the nineteen shared columns, and this number is what
// riempiOrdinata passes to fill.
constexpr int colonnaCodice = 20;

// The year is padded to four digits, as the year file names are chosen by a four-digit year: a
// three-digit year gains a leading zero.
QString annoDi(const QDate& d) { return QString::number(d.year()).rightJustified(4, u'0'); }
// Reads the deadlines window's calendar, so it needs frmScadenzario to exist.
QDate dataCalendario() { return frmScadenzario->calAppuntamenti->selectedDate(); }

// Built on first use and shared by the day and month grids' help.
const QString& titoloVisualizzazione() {
    static const QString t = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
    return t;
}
}  // namespace

// Day 5, month 3, 09:30 gives "03050930". Sorting these strings orders a year's deadlines by date
// and time only while every part has two digits, which the deadlines window's save checks require
// of the day, hour and minutes.
QString CodiceUnivoco(const TScadenzaRec& r) {
    QByteArray codice;
    for (const QByteArrayView parte : partiCodice(r)) codice += parte;
    return fromWin1252(codice);
}

// colonne(tipo) is evaluated before the base is built, so the grid's columns are fixed for its
// whole life.
GrigliaScadenze::GrigliaScadenze(QWidget* owner, const QString& name, Tipo tipo, GridWindowSettings settings)
    : GridWindowOf(owner, name, std::move(settings), colonne(tipo)), tipo_(tipo) {
    setStyleSheet(dialogStyle() + gridStyle());
}

// The file is chosen by the year passed in, not by the year open in the deadlines window.
void GrigliaScadenze::riempiOrdinata(const QString& anno, const std::function<bool(const TScadenzaRec&)>& keep) {
    fill(ScadenzeFile(anno), keep, colonnaCodice);
}

void GrigliaScadenze::cmdGuidaClick() {
    // The archive grid has its own help about the export; the other three share one text.
    if (tipo_ == Tipo::Archivio) {
        showHelp(this, QStringLiteral("Esportazione Scadenzario e appuntamenti in Microsoft Excel."),
                 helpText({QStringLiteral("Il comando Esporta scrive tutte le schede delle scadenze dell'anno in un "
                                          "file di Microsoft Excel, che può essere aperto da qualsiasi programma in "
                                          "grado di leggere i file in formato .XLS."),
                           QStringLiteral("Il file viene creato immediatamente dalla griglia: rispondendo Sì alla "
                                          "domanda che segue l'esportazione, lo si apre subito."),
                           QStringLiteral("Una volta aperto, il file può essere salvato con il nome che si preferisce.")}));
        return;
    }
    // Only the imminent grid has its own help title; the day and month grids share
    // titoloVisualizzazione.
    showHelp(this,
             tipo_ == Tipo::Imminenti ? QStringLiteral("Visualizzazione scadenze o appuntamenti.") : titoloVisualizzazione(),
             helpText({QStringLiteral("L'elenco delle scadenze imminenti si apre con il pulsante OK della finestra "
                                      "dello scadenzario, attivo soltanto quando ci sono scadenze imminenti."),
                       QStringLiteral("L'elenco segue i giorni di preavviso di ciascuna scadenza: una scadenza ancora "
                                      "lontana compare già quando il suo preavviso è lungo."),
                       QStringLiteral("I due pulsanti sotto il calendario mostrano le scadenze del giorno e del mese "
                                      "scelti."),
                       QStringLiteral("Le scadenze sono ordinate per data e ora, qualunque sia l'ordine in cui sono "
                                      "state inserite."),
                       QStringLiteral("L'elenco può essere esportato in un foglio di Microsoft Excel con l'icona di "
                                      "Excel.")}));
}

TfrmExpScadenzario::TfrmExpScadenzario(QWidget* owner)
    : GrigliaScadenze(owner, QStringLiteral("frmExpScadenzario"), Tipo::Archivio,
                      {QStringLiteral(" Esporta archivio Scadenzario e appuntamenti"),
                       QStringLiteral("Scadenzario_e_Appuntamenti.xls"), QStringLiteral("Scadenzario e Appuntamenti")}) {}

// Loads the open year's whole file with no filter and no key column.
void TfrmExpScadenzario::CaricaGriglia() { fill(Trim(frmScadenzario->lblFile->text())); }

TfrmExpImminenti::TfrmExpImminenti(QWidget* owner)
    : GrigliaScadenze(owner, QStringLiteral("frmExpImminenti"), Tipo::Imminenti,
                      {QStringLiteral(" Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
                       QStringLiteral("Scadenze imminenti")}) {}

void TfrmExpImminenti::CaricaGiorno(const QDate& oggi) {
    // A deadline whose date or notice cannot be read is left out; the others are still listed.
    riempiOrdinata(annoDi(oggi), [oggi](const R& r) { return ScadenzaImminente(r, oggi).value_or(false); });
}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget* owner)
    : GrigliaScadenze(owner, QStringLiteral("frmExpGiornaliere"), Tipo::Giornaliere,
                      {QStringLiteral(" Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                       QStringLiteral("Scadenze del giorno")}) {}

// The grid follows whatever day is selected in the calendar when it loads.
void TfrmExpGiornaliere::CaricaGriglia() { CaricaGiorno(dataCalendario()); }

void TfrmExpGiornaliere::CaricaGiorno(const QDate& giorno) {
    // A day of 5 in month 3 becomes "05/03/" plus the four-digit year, so records match only when
    // their Data holds the date in that form.
    const FieldMatch data(giorno.toString(QStringLiteral("dd/MM/yyyy")));
    riempiOrdinata(annoDi(giorno), [data](const R& r) { return data.equals(r.Data.bytes()); });
}

TfrmExpMensili::TfrmExpMensili(QWidget* owner)
    : GrigliaScadenze(owner, QStringLiteral("frmExpMensili"), Tipo::Mensili,
                      {QStringLiteral(" Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                       QStringLiteral("Scadenze del mese")}) {}

void TfrmExpMensili::CaricaGriglia() { CaricaMese(dataCalendario()); }

void TfrmExpMensili::CaricaMese(const QDate& giorno) {
    const QString anno = annoDi(giorno);
    // The month is compared by its lowered name, so a Mese field in any case matches.
    const FieldMatch mese(NomeMese(giorno.month()).toLower()), annoCampo(anno);
    // Both the month name and the year field must match, since the year's file is already chosen
    // by anno.
    riempiOrdinata(anno, [&](const R& r) { return mese.equalsLowered(r.Mese.bytes()) && annoCampo.equals(r.Anno.bytes()); });
}
