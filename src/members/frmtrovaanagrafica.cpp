#include "members/frmtrovaanagrafica.h"

#include "common/archive.h"
#include "common/searchindex.h"
#include "members/memberpick.h"
#include "platform/controls.h"
#include "shell/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
ListWindowSettings pickerSettings() {
    ListWindowSettings s;
    s.reportTitle = QStringLiteral("Riepilogo anagrafica Iscritti");
    return s;
}

// The filters in the order the search tests them: edit, caption label, caption, highlight; the
// searched field of each stands at the same place in campiRicerca().
struct FilterDef {
    const char* edit;
    const char* label;
    const char* caption;
    const char* highlight;
};
const FilterDef filterDefs[10] = {
    {"txtTesserato", "lblCampo01", "Cognome e nome Iscritto:", "effCampo01"},
    {"txtAttivita", "lblCampo02", "Attività o disciplina:", "effCampo02"},
    {"txtNumTessera", "lblCampo09", "Tessera n.", "effCampo09"},
    {"txtDataRil", "lblCampo10", "Data di rilascio:", "effCampo10"},
    {"txtDataScade", "lblCampo05", "Data di scadenza:", "effCampo05"},
    {"txtComuneNasc", "lblCampo06", "Comune di nascita:", "effCampo06"},
    {"txtComuneRes", "lblCampo07", "Comune di residenza:", "effCampo07"},
    {"txtCodFisc", "lblCampo08", "Codice fiscale:", "effCampo08"},
    {"txtPagamenti", "lblCampo03", "Pagamenti:", "effCampo03"},
    {"txtNote", "lblCampo04", "Note:", "effCampo04"},
};

// Cancelled cards are never listed.
const SearchFields<TIscrittoRec>& campiRicerca() {
    static const SearchFields<TIscrittoRec> fields(
        {&TIscrittoRec::Tesserato, &TIscrittoRec::Attivita, &TIscrittoRec::NumTessera, &TIscrittoRec::DataRil,
         &TIscrittoRec::DataScade, &TIscrittoRec::ComuneNasc, &TIscrittoRec::ComuneRes, &TIscrittoRec::CodFisc,
         &TIscrittoRec::Pagamenti, &TIscrittoRec::Note},
        LineaIscritto, [](const TIscrittoRec& r) { return campo(r.Annullata) == FlagNo(); });
    return fields;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name = {}, bool instruction = false) {
    auto* l = new QLabel(text, parent);
    l->setProperty("instruction", instruction);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setMinimumSize(120, 30);
    return b;
}
}  // namespace

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget* owner)
    : ListWindowOf(owner, QStringLiteral("frmTrovaAnagrafica"), pickerSettings()) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(QStringLiteral(" Trova Iscritti in archivio"));
    setFixedSize(862, 560);
    lblConta = hiddenLabel(QStringLiteral("lblConta"));
    lblConta->setText(QStringLiteral("0"));
    lblMemory = hiddenLabel(QStringLiteral("lblMemory"));
    lblMemory->setText(QStringLiteral("lblMemory"));
    setStyleSheet(dialogStyle() + listStyle());
    auto* body = bandedBody(this, QStringLiteral("Trova Iscritti in archivio"), QStringLiteral("Gestione Quorvale Pro 3.0"));
    body->addWidget(makeFilterPanel(), 1);
    placeResultPanel();
    body->addWidget(panContainer, 1);
    panContainer->hide();
    connect(btnCerca, &QPushButton::pressed, this, &TfrmTrovaAnagrafica::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaAnagrafica::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaAnagrafica::btnAnnullaClick);
}

QWidget* TfrmTrovaAnagrafica::makeFilterPanel() {
    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    auto* v = new QVBoxLayout(panAvvio);
    v->addWidget(label(panAvvio, QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                                "nelle schede da trovare e premere il pulsante Cerca."), {}, true));
    v->addWidget(label(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi."), {}, true));
    v->addWidget(label(panAvvio, QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."), {}, true));
    v->addSpacing(8);
    auto* card = new QFrame(panAvvio);
    card->setObjectName(QStringLiteral("cardFiltri"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(18, 14, 18, 16);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < 10; ++i) {
        const FilterDef& d = filterDefs[i];
        auto* edit = new QLineEdit(card);
        edit->setObjectName(QString::fromLatin1(d.edit));
        const int row = (i % 5) * 3, col = i / 5;
        grid->addWidget(label(card, QString::fromUtf8(d.caption), QString::fromLatin1(d.label)), row, col);
        grid->addWidget(edit, row + 1, col);
        grid->setRowMinimumHeight(row + 2, 8);
        filters_[size_t(i)] = edit;
    }
    v->addWidget(card);
    txtTesserato = filters_[0];
    txtAttivita = filters_[1];
    txtNumTessera = filters_[2];
    txtDataRil = filters_[3];
    txtDataScade = filters_[4];
    txtComuneNasc = filters_[5];
    txtComuneRes = filters_[6];
    txtCodFisc = filters_[7];
    txtPagamenti = filters_[8];
    txtNote = filters_[9];
    for (int i = 0; i < 10; ++i) {
        makeHighlight(filters_[size_t(i)], QString::fromLatin1(filterDefs[i].highlight));
        setEnterNext(filters_[size_t(i)], filters_[size_t((i + 1) % 10)]);
    }
    btnCerca = button(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = button(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    lblAttendere = label(panAvvio, QStringLiteral("Ricerca schede in corso. Attendere..."), QStringLiteral("lblAttendere"));
    lblAttendere->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblAttendere);
    buttons->addStretch();
    buttons->addWidget(btnCerca);
    buttons->addWidget(btnAnnulla);
    v->addStretch();
    v->addLayout(buttons);
    return panAvvio;
}

void TfrmTrovaAnagrafica::placeResultPanel() {
    lblTrovate = label(panContainer, QStringLiteral("Il presente elenco contiene 0 schede."), QStringLiteral("lblTrovate"));
    panelLayout->insertWidget(panelLayout->indexOf(lstRecords) + 1, lblTrovate);
}

void TfrmTrovaAnagrafica::FormShow() {
    resetFind();
    panAvvio->show();
    panContainer->hide();
    txtTesserato->setFocus();
}

void TfrmTrovaAnagrafica::FormClose() {
    lstRecords->clear();
    lblAttendere->hide();
}

void TfrmTrovaAnagrafica::btnCercaMouseDown() { lblAttendere->show(); }

void TfrmTrovaAnagrafica::btnCercaClick() {
    std::vector<SearchFilter> given;
    for (int i = 0; i < int(filters_.size()); ++i)
        if (!Trim(filters_[size_t(i)]->text()).isEmpty()) given.push_back({i, filters_[size_t(i)]->text()});
    lblConta->setText(QString::number(given.size()));
    beginFill();
    try {
        for (const SearchHit& hit : campiRicerca().find(IscrittiFile(), given)) addLine(hit.line, hit.record);
    } catch (const FileError&) {
        beginFill();
        endFill();
        ui::message(ArchiveAccessError());
        return;
    }
    endFill();
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lstRecords->count()));
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}

void TfrmTrovaAnagrafica::lstRecordsDblClick() {
    const qint64 index = selectedRecord();
    if (auto r = selectedRecordOf<TIscrittoRec>(*this, IscrittiFile(), LineaIscritto))
        if (const MemberPick* pick = memberPick(Trim(lblMemory->text()))) (*pick)(*r, index);
    Close();
}
