/*
 * Shows a subscription's deadline in read-only fields and, on Applica e chiudi, appends it as one
 * TScadenzaRec to the deadlines file named in the hidden lblFile. Only the days of notice can be
 * edited; this file writes no values into the other fields, whose text goes into the record as it
 * stands. btnChiudiClick checks the notice, composes the date into lblData, then calls aggiungi,
 * which builds the record through scadenza and writes it. The position written to lblPosizione
 * marks the record as added, and a non-empty position stops any further append from this dialog.
 */
#include "subscriptions/frminseriscisca.h"

#include "common/dialogframe.h"
#include "common/archive.h"
#include "common/mesi.h"
#include "core/recordfile.h"
#include "core/routines.h"
#include "deadlines/scadenzarec.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "shell/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The buttons are connected after creaFinestra has made them, then FormCreate sets the limits of
// the notice field.
TfrmInserisciSca::TfrmInserisciSca(QWidget* owner) : Form(owner, u"frmInserisciSca"_s) {
    setPlacement(Placement::CentredOnScreen);
    setWindowTitle(u" Inserimento abbonamento in Scadenzario"_s);
    // Read-only fields get their own background, setting them apart from the editable notice
    // field.
    setStyleSheet(dialogStyle() + u"QLineEdit:read-only { background: #f0f3f7; color: #2b3a4e; }"_s);
    creaFinestra();
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmInserisciSca::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInserisciSca::btnChiudiClick);
    FormCreate();
}

void TfrmInserisciSca::creaFinestra() {
    const DialogFrame frame = dialogFrame(this, u"Scadenzario annuale"_s);
    lblScadenzario = frame.subtitle;
    lblScadenzario->setObjectName(u"lblScadenzario"_s);
    lblIstruzioni = new QLabel(u"Premi Applica e chiudi per inserire l'abbonamento nello Scadenzario."_s, this);
    lblIstruzioni->setObjectName(u"lblIstruzioni"_s);
    QVBoxLayout* body = frame.body;
    body->addWidget(lblIstruzioni);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    int riga = 0;
    // Each call adds one row: a caption in column 0 and a new read-only edit, alone or beside the
    // given widget, in column 1; riga is captured by reference and advanced, so rows follow call
    // order.
    auto campo = [&](const char* nome, const QString& didascalia, QWidget* accanto = nullptr) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        grid->addWidget(new QLabel(didascalia, this), riga, 0);
        if (accanto) {
            auto* h = new QHBoxLayout;
            h->addWidget(e);
            h->addWidget(accanto);
            grid->addLayout(h, riga, 1);
        } else {
            grid->addWidget(e, riga, 1);
        }
        ++riga;
        return e;
    };
    auto* data = new QWidget(this);
    auto* dh = new QHBoxLayout(data);
    dh->setContentsMargins(0, 0, 0, 0);
    txtGiorno = new QLineEdit(data);
    txtMese = new QLineEdit(data);
    lblAnno = new QLineEdit(data);
    // The three date parts get fixed widths, the month widest, and are read-only like the other
    // fields.
    for (auto [e, nome, larghezza] : {std::tuple{txtGiorno, "txtGiorno", 48}, std::tuple{txtMese, "txtMese", 120},
                                      std::tuple{lblAnno, "lblAnno", 64}}) {
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFixedWidth(larghezza);
        dh->addWidget(e);
    }
    dh->addStretch(1);
    grid->addWidget(new QLabel(u"Data scadenza:"_s, this), riga, 0);
    grid->addWidget(data, riga++, 1);

    auto* avviso = new QWidget(this);
    auto* ah = new QHBoxLayout(avviso);
    ah->setContentsMargins(3, 3, 3, 3);
    // The only editable field, starting at one day of notice.
    txtAvviso = new QLineEdit(u"1"_s, avviso);
    txtAvviso->setObjectName(u"txtAvviso"_s);
    txtAvviso->setFixedWidth(56);
    ah->addWidget(txtAvviso);
    ah->addWidget(new QLabel(u"giorni prima della scadenza"_s, avviso));
    ah->addStretch(1);
    grid->addWidget(new QLabel(u"Avvisa n."_s, this), riga, 0);
    grid->addWidget(avviso, riga++, 1);

    txtPagatore = campo("txtPagatore", u"Cognome e nome Iscritto:"_s);
    txtCodFisc = campo("txtCodFisc", u"Codice fiscale:"_s);
    txtNumTessera = campo("txtNumTessera", u"Tessera n."_s);
    txtRecapito = campo("txtRecapito", u"Recapito preferenziale:"_s);
    txtDettagli = campo("txtDettagli", u"Causale scadenza:"_s);
    txtCosto = campo("txtCosto", u"Importo in euro:"_s);
    txtContatto = campo("txtContatto", u"Estremi ricevuta:"_s);
    grid->setColumnMinimumWidth(1, 380);
    body->addLayout(grid);

    btnAnnulla = makeButton(this, u"btnAnnulla"_s, u"Annulla"_s);
    btnChiudi = makeButton(this, u"btnChiudi"_s, u"Applica e chiudi"_s);
    setDialogButtons(frame, {btnChiudi}, btnAnnulla);

    // lblFile and lblData start with their own names as text; lblData is overwritten by
    // btnChiudiClick before each save.
    lblFile = hiddenLabel(u"lblFile"_s);
    lblFile->setText(u"lblFile"_s);
    lblData = hiddenLabel(u"lblData"_s);
    lblData->setText(u"lblData"_s);
    lblPosizione = hiddenLabel(u"lblPosizione"_s);
    effAvviso = makeHighlight(txtAvviso, u"effAvviso"_s);
}

void TfrmInserisciSca::FormCreate() {
    // At most three digits, so the notice runs from 0 to 999 days.
    txtAvviso->setMaxLength(3);
    FiltroCifre(txtAvviso);
    // Enter in the notice field moves on to the confirm button.
    setEnterNext(txtAvviso, btnChiudi);
}

void TfrmInserisciSca::FormShow() { txtAvviso->setFocus(Qt::OtherFocusReason); }

void TfrmInserisciSca::btnAnnullaClick() { Close(); }

// Builds the record from trimmed widget texts; the time is fixed at 00:00, DaConfermare takes
// FlagNo and Effettuata takes FlagSi.
TScadenzaRec TfrmInserisciSca::scadenza() const {
    TScadenzaRec r{};
    auto testo = [](const QWidget* c) { return Trim(controlText(c)); };
    r.Giorno.setText(testo(txtGiorno));
    r.Mese.setText(testo(txtMese));
    r.Anno.setText(testo(lblAnno));
    r.Data.setText(testo(lblData));
    r.OreApp.setText(u"00"_s);
    r.MinutiApp.setText(u"00"_s);
    r.Ora.setText(u"00:00"_s);
    r.Avviso.setText(testo(txtAvviso));
    r.Pagatore.setText(testo(txtPagatore));
    r.CodFisc.setText(testo(txtCodFisc));
    r.NumTessera.setText(testo(txtNumTessera));
    r.Recapito.setText(testo(txtRecapito));
    r.Dettagli.setText(testo(txtDettagli));
    r.Costo.setText(testo(txtCosto));
    r.Contatto.setText(testo(txtContatto));   // a receipt reference longer than the field keeps its start
    r.DaConfermare.setText(FlagNo());
    r.Effettuata.setText(FlagSi());
    return r;
}

// Opens the file at each call and appends one record; append returns a zero-based index that is
// shown one-based, so the first record in the file reads "1". A FileError shows the archive access
// message and returns false with lblPosizione untouched.
bool TfrmInserisciSca::aggiungi() {
    try {
        RecordFile<TScadenzaRec> f(Trim(lblFile->text()));
        const qint64 indice = f.append(scadenza());
        f.close();
        lblPosizione->setText(QString::number(indice + 1));
        return true;
    } catch (const FileError&) {
        ui::error(ArchiveAccessError());
        return false;
    }
}

// A deadline without days of notice would never be announced.
void TfrmInserisciSca::btnChiudiClick() {
    if (Trim(txtAvviso->text()).isEmpty()) {
        ui::warning(u"Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso."_s);
        txtAvviso->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The date is composed from the three parts as displayed, before the position test, so lblData
    // is refreshed even when nothing is appended.
    lblData->setText(DataComposta(txtGiorno->text(), txtMese->text(), lblAnno->text()));
    // A position already set means this deadline was appended; the click then does nothing and the
    // dialog stays open.
    if (!Trim(lblPosizione->text()).isEmpty()) return;
    if (!aggiungi()) return;
    ui::information(u"La scheda corrente è stata salvata nello Scadenzario."_s);
    Close();
}
