/*
 * A quote-search dialog that first asks for a calendar year. The year panel is inserted into the
 * search layout and shown in place of the start panel on show. Apri turns the year into the yearly
 * quotes file name kept in the hidden lblFile, and archivePath reads that label back, so the
 * search works on the chosen year's file. A double click copies the selected quote into the
 * receipt window when lblMemory holds this dialog's key, then closes the dialog either way.
 */
#include "receipts/frmimportapreventivi.h"

#include "core/clock.h"
#include "core/folder.h"
#include "core/routines.h"
#include "platform/buttons.h"
#include "platform/controls.h"
#include "receipts/frmricevute.h"
#include "sales/rigadocumento.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner)
    : DocumentSearchOf(owner, {u"frmImportaPreventivi"_s, u" Importa preventivo in ricevuta"_s, u"Preventivo n."_s,
                               u"Riepilogo preventivi in archivio"_s, u"ricevute"_s,
                               {[] { return static_cast<DocumentWindow*>(frmRicevute); }, prefissoPreventivo}}) {
    // Index 1 places the year panel after the first widget of the outer layout, with stretch 1.
    outerLayout->insertWidget(1, creaPannelloAnno(), 1);
}

QWidget* TfrmImportaPreventivi::creaPannelloAnno() {
    panAnno = new QWidget(this);
    panAnno->setObjectName(u"panAnno"_s);
    auto* box = new QFrame(panAnno);
    box->setObjectName(u"cardFiltri"_s);
    txtAnno = new QLineEdit(box);
    txtAnno->setObjectName(u"txtAnno"_s);
    // The four-character limit and the digit filter keep the field short, but fewer digits can
    // still be typed, so btnApriClick checks the full form.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(80);
    FiltroCifre(txtAnno);
    btnApri = makeButton(box, u"btnApri"_s, u"Apri"_s);
    btnClose = makeButton(box, u"btnClose"_s, u"Chiudi"_s);
    btnNoCerca = makeButton(box, u"btnNoCerca"_s, u"Cerca"_s);
    // btnNoCerca is shown disabled and gets no handler here.
    btnNoCerca->setEnabled(false);
    setEnterNext(txtAnno, btnApri);
    lblFile = hiddenLabel(u"lblFile"_s);
    lblFile->setText(u"lblFile"_s);

    auto* g = new QGridLayout(box);
    g->setContentsMargins(24, 18, 24, 18);
    g->setVerticalSpacing(12);
    auto* titolo = new QLabel(u"Importa dati da archivio annuale preventivi."_s, box);
    titolo->setObjectName(u"lblTitoloAnno"_s);
    titolo->setStyleSheet(u"font-weight: 700;"_s);
    g->addWidget(titolo, 0, 0, 1, 4);
    g->addWidget(new QLabel(u"Indicare l'anno solare e premere Apri."_s, box), 1, 0);
    g->addWidget(txtAnno, 1, 1);
    g->addWidget(btnApri, 1, 2);
    g->addWidget(btnNoCerca, 1, 3);
    for (const QString& nota : {u"Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                u"preventivo."_s,
                                u"N.B. Ciascun documento può importare i dati da un solo preventivo."_s}) {
        auto* l = new QLabel(nota, box);
        l->setWordWrap(true);
        l->setProperty("instruction", true);
        // Each note takes the next free row across all four columns, so the close button lands on
        // the row below the last note.
        g->addWidget(l, g->rowCount(), 0, 1, 4);
    }
    g->addWidget(btnClose, g->rowCount(), 3);
    auto* centro = new QGridLayout(panAnno);
    centro->addWidget(box, 0, 0, Qt::AlignCenter);
    connect(btnApri, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnAnnullaClick);
    return panAnno;
}

void TfrmImportaPreventivi::FormShow() {
    DocumentSearch::FormShow();
    panAvvio->hide();
    panAnno->show();
    // The field starts at today's year as four digits.
    txtAnno->setText(today().toString(u"yyyy"_s));
    txtAnno->setFocus();
}

// Only four digits name a year's file.
void TfrmImportaPreventivi::btnApriClick() {
    if (!isFourDigitYear(txtAnno->text())) {
        ui::warning(u"Attenzione: indicare l'anno solare utilizzando quattro cifre."_s);
        txtAnno->setFocus();
        return;
    }
    // The file name comes from the trimmed year and the quotes extension, and lblFile is the only
    // place that keeps it for archivePath.
    lblFile->setText(yearlyFile(Trim(txtAnno->text()), estensionePreventivi));
    panAvvio->show();
    panContainer->hide();
    panAnno->hide();
    txtNumRic->setFocus();
}

QString TfrmImportaPreventivi::archivePath() const { return Trim(lblFile->text()); }

// The receipt keeps its own number, date, position and paid box: a quote's pending flag says
// nothing about whether the receipt was paid. The quote's stored totals come with it, as stored.
void TfrmImportaPreventivi::lstRecordsDblClick() {
    // Nothing is written unless lblMemory holds this dialog's key and the receipt window exists.
    if (Trim(lblMemory->text()) == key() && frmRicevute) {
        const auto q = selectedRecordOf<TDocumentoRec>(*this, archivePath(),
                                                       [this](const TDocumentoRec& r) { return riga(r); });
        // When the lookup yields nothing, the receipt is left untouched; otherwise every field but
        // the three listed controls is overwritten.
        if (q) frmRicevute->archive->copyFields(*q, {frmRicevute->txtNumRic, frmRicevute->txtData,
                                                     frmRicevute->chkSaldata});
    }
    Close();
}
