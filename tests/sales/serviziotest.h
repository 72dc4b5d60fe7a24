/*
 * Fixture and helpers for the price-list tests. ServiziTest starts the windows and activates
 * frmServizi. archivio writes products through RecordFile into the product archive the windows
 * read. pickFirstProduct drives the modal product picker from a row's icon and reports the key it
 * was opened with.
 */
#pragma once
// The price-list window in a temporary program folder, and products written straight into
// "Magazzino.pro" for the windows that read it.
#include "core/recordfile.h"
#include "sales/frmservizi.h"
#include "sales/frmtrovaservizi.h"
#include "sales/serviziorec.h"
#include "testsupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <vector>

using namespace Qt::StringLiterals;

inline TServizioRec servizio(const QString& descrizione, const QString& giacenza = u"0"_s,
                             const QString& sottoscorta = u"0"_s) {
    // Value-initialised, so every field not set below starts empty. Price, cost and value get
    // fixed texts, so only description, stock and reorder level vary between tests.
    TServizioRec r{};
    r.Descrizione.setText(descrizione);
    r.Prezzo.setText(u"10,00"_s);
    r.Giacenza.setText(giacenza);
    r.Sottoscorta.setText(sottoscorta);
    r.Costo.setText(u"0,00"_s);
    r.Valore.setText(u"0,00"_s);
    return r;
}

// Presses a row's price-list icon, picks the first product listed and gives the key the picker
// was opened with.
inline QString pickFirstProduct(ui::Script& script, QToolButton* icon) {
    QString chiave;
    // The handler must be installed before the click, because the picker is modal and the click
    // returns only after it closes. The key is read before the search runs, so it holds what the
    // opener wrote into lblMemory.
    onModalWindow(script, u"frmTrovaServizi"_s, [&](QDialog& d) {
        auto& p = static_cast<TfrmTrovaServizi&>(d);
        chiave = p.lblMemory->text();
        p.btnCerca->click();
        doubleClickRow(p.lstRecords, 0);
    });
    icon->click();
    return chiave;
}

class ServiziTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        activate(frmServizi);
    }
    TfrmServizi* w() const { return frmServizi; }
    QString pos() const { return w()->lblPosizione->text(); }
    void archivio(const std::vector<TServizioRec>& records) {
        RecordFile<TServizioRec> f(path(u"Magazzino.pro"_s));
        for (const auto& r : records) f.append(r);
        f.close();
    }
    QByteArray archivio() const { return bytes(u"Magazzino.pro"_s); }
    void onWindow(const QString& name, std::function<void(QDialog&)> act) { onModalWindow(script, name, act); }
    std::vector<ui::Box> boxKinds() const {
        std::vector<ui::Box> k;
        for (const auto& b : ui::shownBoxes()) k.push_back(b.kind);
        return k;
    }
};
