#pragma once
// The subscriptions window opened through its year menu in a temporary program folder, and
// records built by hand from their layouts.
#include "shell/frmavvio.h"
#include "shell/frmpassword.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <utility>
#include <vector>

namespace {
using namespace Qt::StringLiterals;

// A record built by hand, field after field: its capacity and its text in Windows-1252, stored as
// the length byte, the text and zeros up to the capacity.
QByteArray inFila(std::initializer_list<std::pair<int, QByteArray>> campi) {
    QByteArray r;
    for (const auto& [capacita, testo] : campi) {
        EXPECT_LE(testo.size(), capacita);
        r += char(testo.size());
        r += testo;
        r += QByteArray(capacita - testo.size(), '\0');
    }
    return r;
}

// The 21 fields of a subscription in their order, with the capacities of the file layout.
struct Abbonamento {
    QByteArray numRic, data, giornoRit, meseRit, annoRit, dataRit, giornoRic, meseRic, annoRic, dataRic, importo,
        descrizione, ingressi, tutore, ricevuta, tesserato, codFisc, recapito, numTessera, email, incaricato;
    QByteArray bytes() const {
        return inFila({{30, numRic},     {10, data},       {2, giornoRit},     {10, meseRit},   {4, annoRit},
                       {10, dataRit},    {2, giornoRic},   {10, meseRic},      {4, annoRic},    {10, dataRic},
                       {12, importo},    {120, descrizione}, {4, ingressi},    {250, tutore},   {120, ricevuta},
                       {50, tesserato},  {16, codFisc},    {50, recapito},     {50, numTessera}, {50, email},
                       {120, incaricato}});
    }
};

Abbonamento abbonamento(const QByteArray& numero, const QByteArray& tesserato) {
    return {numero, "10/01/2024", "10", "Gennaio", "2024", "10/01/2024", "09", "Gennaio", "2025", "09/01/2025",
            "300,00", "Annuale sala pesi", "", "", "", tesserato, "RSSMRA80A01H501U", "3331234567", "T-125", "", ""};
}

// What is wrong, the message, its kind and where the focus goes.
struct CasoControllo {
    const char* nome;
    std::function<void(TfrmAbbonamenti*)> guasta;
    QString messaggio;
    ui::Box tipo;
    const char* focus;
};

// Breaking one control: an edit made blank, a combo given a text.
std::function<void(TfrmAbbonamenti*)> svuota(QLineEdit* TfrmAbbonamenti::*e) {
    return [e](TfrmAbbonamenti* f) { (f->*e)->setText(u" "_s); };
}
std::function<void(TfrmAbbonamenti*)> scrivi(QComboBox* TfrmAbbonamenti::*c, const char* t) {
    return [c, t](TfrmAbbonamenti* f) { (f->*c)->setEditText(QString::fromLatin1(t)); };
}

// The checks that the save and the transfer into the deadlines share, each with its own opening.
std::vector<CasoControllo> casiAbbonato(const QString& salvare) {
    return {
        {"no amount", svuota(&TfrmAbbonamenti::txtImporto), salvare + u"l'importo in euro dell'abbonamento."_s,
         ui::Box::Warning, "txtImporto"},
        {"no description", svuota(&TfrmAbbonamenti::txtDescrizione),
         salvare + u"la descrizione dell'abbonamento."_s, ui::Box::Warning, "txtDescrizione"},
        {"no subscriber", svuota(&TfrmAbbonamenti::txtTesserato), salvare + u"il nome dell'abbonato."_s,
         ui::Box::Warning, "txtTesserato"},
        {"no tax code", svuota(&TfrmAbbonamenti::txtCodFisc), salvare + u"il codice fiscale dell'abbonato."_s,
         ui::Box::Warning, "txtCodFisc"},
        {"no expiry day", scrivi(&TfrmAbbonamenti::txtGiornoRic, " "),
         salvare + u"il giorno della data di scadenza abbonamento."_s, ui::Box::Warning, "txtGiornoRic"},
        {"expiry day of one digit", scrivi(&TfrmAbbonamenti::txtGiornoRic, "9"),
         salvare + u"il giorno della data di scadenza abbonamento usando due cifre."_s, ui::Box::Warning,
         "txtGiornoRic"},
        {"no expiry month", scrivi(&TfrmAbbonamenti::txtMeseRic, ""),
         salvare + u"il mese della data di scadenza abbonamento."_s, ui::Box::Warning, "txtMeseRic"},
    };
}

class AbbonamentiTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        frmPassword->Hide();
        apriAnno(u"2024"_s);
    }
    // As the operator does: the year menu, the year, "Apri".
    void apriAnno(const QString& anno) {
        frmMenuAbbonamenti->Show();
        frmMenuAbbonamenti->txtAnnoFatture->setText(anno);
        frmMenuAbbonamenti->btnApriFatture->click();
        activate(w());
    }
    TfrmAbbonamenti* w() const { return frmAbbonamenti; }
    QString pos() const { return w()->lblPosizione->text(); }
    QString focusName() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    void archivio(const QString& nome, std::initializer_list<Abbonamento> schede) {
        QByteArray tutto;
        for (const auto& s : schede) tutto += s.bytes();
        writeBytes(nome, tutto);
    }
    static void scegli(QComboBox* c, const QString& voce) {
        c->setCurrentIndex(c->findText(voce));
        ASSERT_GE(c->currentIndex(), 0) << voce.toStdString();
    }
    // The smallest card that passes the save checks.
    void compila() {
        scegli(w()->txtGiornoRit, u"10"_s);
        scegli(w()->txtMeseRit, u"Marzo"_s);
        w()->txtNumRic->setText(u"1"_s);
        w()->txtData->setText(u"15/03/2024"_s);
        w()->txtDescrizione->setText(u"Mensile"_s);
        w()->txtTesserato->setText(u"Rossi Mario"_s);
        w()->txtCodFisc->setText(u"RSSMRA80A01H501U"_s);
        scegli(w()->txtGiornoRic, u"09"_s);
        scegli(w()->txtMeseRic, u"Aprile"_s);
        w()->lblAnnoRic->setText(u"2024"_s);
    }
};
}  // namespace
