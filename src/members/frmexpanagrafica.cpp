#include "members/frmexpanagrafica.h"

#include "common/archive.h"
#include "common/export.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "shell/frmguida.h"
#include "shell/look.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Grid column (name, header, width), the cell of a member, and its export header and width.
struct Column {
    const char* name;
    const char* header;
    int width;
    QString (*cell)(const TIscrittoRec&);
    int exportWidth;
};
const Column columns[] = {
    {"colTesserato", "Cognome e nome Iscritto", 200, [](const TIscrittoRec& r) { return campo(r.Tesserato); }, 250},
    {"colAttivita", "Attività o disciplina", 200, [](const TIscrittoRec& r) { return campo(r.Attivita); }, 250},
    {"colNumTessera", "Tessera n.", 200, [](const TIscrittoRec& r) { return campo(r.NumTessera); }, 250},
    {"colDataRil", "Data di rilascio", 200, [](const TIscrittoRec& r) { return campo(r.DataRil); }, 200},
    {"colDataScade", "Data di scadenza", 200, [](const TIscrittoRec& r) { return campo(r.DataScade); }, 200},
    {"colDataNasc", "Data di nascita", 150, [](const TIscrittoRec& r) { return campo(r.DataNasc); }, 200},
    {"colComuneNasc", "Comune di nascita", 250,
     [](const TIscrittoRec& r) { return campo(r.ComuneNasc) + u' ' + campo(r.ProvNasc); }, 250},
    {"colSesso", "Sesso", 60, [](const TIscrittoRec& r) { return campo(r.Sesso); }, 100},
    {"colComuneRes", "Comune di residenza", 250,
     [](const TIscrittoRec& r) { return campo(r.CapRes) + u' ' + campo(r.ComuneRes) + u' ' + campo(r.ProvRes); }, 250},
    {"colIndirizzoRes", "Via e numero civico", 250, [](const TIscrittoRec& r) { return campo(r.IndirizzoRes); }, 300},
    {"colDocumento", "Estremi documento di riconoscimento", 250, [](const TIscrittoRec& r) { return campo(r.Documento); }, 300},
    {"colTelCasa", "Tel. casa", 200, [](const TIscrittoRec& r) { return campo(r.TelCasa); }, 200},
    {"colTelUff", "Tel. ufficio", 200, [](const TIscrittoRec& r) { return campo(r.TelUff); }, 200},
    {"colTelCel", "Tel. cellulare", 200, [](const TIscrittoRec& r) { return campo(r.TelCel); }, 200},
    {"colFax", "Fax", 200, [](const TIscrittoRec& r) { return campo(r.Fax); }, 200},
    {"colRecapito", "Recapito preferenziale", 250, [](const TIscrittoRec& r) { return campo(r.Recapito); }, 250},
    {"colEmail", "E-mail", 250, [](const TIscrittoRec& r) { return campo(r.Email); }, 250},
    {"colCodFisc", "Codice fiscale", 200, [](const TIscrittoRec& r) { return campo(r.CodFisc); }, 250},
    {"colPartitaIva", "Partita IVA", 200, [](const TIscrittoRec& r) { return campo(r.PartitaIva); }, 250},
    {"colProfessione", "Professione", 250, [](const TIscrittoRec& r) { return campo(r.Professione); }, 250},
    {"colPagamenti", "Pagamenti", 300, [](const TIscrittoRec& r) { return campo(r.Pagamenti); }, 350},
    {"colPeso", "Peso in kg", 180, [](const TIscrittoRec& r) { return campo(r.Peso); }, 180},
    {"colStatura", "Statura in cm", 180, [](const TIscrittoRec& r) { return campo(r.Statura); }, 180},
    {"colNote", "Note", 300, [](const TIscrittoRec& r) { return campo(r.Note); }, 350},
    {"colAnnullata", "Tessera annullata", 120, [](const TIscrittoRec& r) { return campo(r.Annullata); }, 150},
};

const std::vector<ExportColumn>& exportColumns() {
    static const std::vector<ExportColumn> list = [] {
        std::vector<ExportColumn> l;
        for (const Column& c : columns) l.push_back({QString::fromUtf8(c.header), c.exportWidth});
        return l;
    }();
    return list;
}

QStringList rowOf(const TIscrittoRec& r, qint64 index) {
    QStringList row;
    row.reserve(1 + int(std::size(columns)));
    row << QString::number(index + 1);
    for (const Column& c : columns) row << c.cell(r);
    return row;
}

constexpr int designRows = 10;
}  // namespace

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget* owner) : Form(owner, QStringLiteral("frmExpAnagrafica")) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Esporta archivio anagrafico dei Soci in Microsoft Excel"));
    setFixedSize(862, 560);
    grdRecords = new StringGrid(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    QStringList headers{QStringLiteral("N.")};
    QList<int> widths{60};
    for (const Column& c : columns) {
        headers << QString::fromUtf8(c.header);
        widths << c.width;
    }
    grdRecords->setHeaders(headers);
    grdRecords->setColumnWidths(widths);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->verticalHeader()->hide();
    grdRecords->grid()->setRowCount(designRows);

    cmdEsporta = makeCommand(this, QStringLiteral("cmdEsporta"), QStringLiteral(":/icons/esporta.svg"), QStringLiteral("Esporta"));
    cmdGuida = makeCommand(this, QStringLiteral("cmdGuida"), QStringLiteral(":/icons/guida.svg"), QStringLiteral("Guida"));
    cmdEsci = makeCommand(this, QStringLiteral("cmdEsci"), QStringLiteral(":/icons/esci.svg"), QStringLiteral("Esci"));
    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    statusText(panInfo);
    setHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    setHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    setHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    setHint(grdRecords, panInfo, QString());   // the grid counts as background
    clearHintOffControls(this, panInfo);

    setStyleSheet(archiveStyle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(commandBar(this, {cmdEsporta}, {cmdGuida, cmdEsci}));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->addWidget(grdRecords);
    layout->addLayout(body, 1);
    layout->addWidget(panInfo);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmExpAnagrafica::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &TfrmExpAnagrafica::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmExpAnagrafica::cmdEsciClick);
}

void TfrmExpAnagrafica::CaricaGriglia() {
    std::vector<QStringList> rows;
    try {
        forEachRecord<TIscrittoRec>(IscrittiFile(),
                                    [&rows](const TIscrittoRec& r, qint64 index) { rows.push_back(rowOf(r, index)); });
    } catch (const FileError&) {
        // The grid keeps what was read, but it must not pass for the whole archive in an export.
        ui::error(ArchiveAccessError());
    }
    if (!rows.empty()) grdRecords->grid()->setRows(std::move(rows));
}

void TfrmExpAnagrafica::cmdEsportaClick() {
    EsportaExcel(*grdRecords, QStringLiteral("Iscritti.xls"), QStringLiteral("Riepilogo Anagrafica Iscritti"),
                 exportColumns());
}

void TfrmExpAnagrafica::cmdGuidaClick() {
    showHelp(this, QStringLiteral("Esportazione archivio anagrafico degli Iscritti in Microsoft Excel."),
             helpText({QStringLiteral("Il comando Esporta scrive le schede degli iscritti in archivio in un file di "
                                      "Microsoft Excel, che può essere aperto da qualsiasi programma in grado di "
                                      "leggere i file in formato .XLS."),
                       QStringLiteral("Il file viene creato immediatamente ed è contrassegnato dall'icona di Excel: "
                                      "rispondendo Sì alla domanda che segue l'esportazione, lo si apre subito."),
                       QStringLiteral("Una volta aperto, il file può essere salvato con il nome che si preferisce.")}));
}
