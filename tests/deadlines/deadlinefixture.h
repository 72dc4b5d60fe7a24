/*
 * Test base for the deadlines window: it fixes the clock, starts the program's windows and keeps
 * the deadlines window in w. archivio writes deadlines straight into the yearly file named after
 * the year with .sca, letti reads them back by index, and apri opens a year as the operator does.
 * A test usually writes with archivio, opens with apri, then checks the window or reads the file
 * again.
 */
#pragma once
// The deadlines window started in a temporary program folder on 10 June 2024, with deadlines
// written straight into the yearly files.
#include "core/recordfile.h"
#include "deadlines/frmscadenzario.h"
#include "deadlines/scadenzarec.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

// Builds one deadline from a date in dd/mm/yyyy form, taking the day from its first two characters
// and the year from its last four. The time is 09:30, also stored as hour and minute, the cost is
// 10,00 and both flags are set to no.
inline TScadenzaRec scadenza(const QString& data, const QString& avviso, const QString& causale = QStringLiteral("Quota"),
                             const QString& pagatore = QStringLiteral("Rossi Mario")) {
    TScadenzaRec r;
    r.Giorno.setText(data.left(2));
    r.Mese.setText(QStringLiteral("Giugno"));
    r.Anno.setText(data.right(4));
    r.Data.setText(data);
    r.OreApp.setText(QStringLiteral("09"));
    r.MinutiApp.setText(QStringLiteral("30"));
    r.Ora.setText(QStringLiteral("09:30"));
    r.Avviso.setText(avviso);
    r.Pagatore.setText(pagatore);
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Beneficiario.setText(QStringLiteral("Centro Ardesia"));
    r.Dettagli.setText(causale);
    r.Costo.setText(QStringLiteral("10,00"));
    r.DaConfermare.setText(FlagNo());
    r.Effettuata.setText(FlagNo());
    return r;
}

class DeadlinesTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The clock is fixed before the windows start, so any date they read at start-up is the
        // fixed one.
        ui::fixClock(QDateTime(QDate(2024, 6, 10), QTime(9, 15, 20)));
        startWindows();
        w = frmScadenzario;
    }
    void archivio(const QString& anno, const std::vector<TScadenzaRec>& records) {
        RecordFile<TScadenzaRec> f(path(anno + ".sca"));
        // Records are appended in the order given, then the file is closed.
        for (const auto& r : records) f.append(r);
        f.close();
    }
    std::vector<TScadenzaRec> letti(const QString& anno) {
        RecordFile<TScadenzaRec> f(path(anno + ".sca"));
        std::vector<TScadenzaRec> all;
        for (qint64 i = 0; i < f.count(); ++i) all.push_back(f.read(i));
        return all;
    }
    // Shows the window and opens a year from its start panel.
    void apri(const QString& anno = QStringLiteral("2024")) {
        activate(w);
        w->txtAnno->setText(anno);
        w->btnApri->click();
    }
    // An on-demand window of the deadlines window, shown as its command shows it.
    template <class Window>
    std::unique_ptr<Window> open() {
        // The window gets the deadlines window as parent and is shown before it is returned.
        auto dlg = std::make_unique<Window>(w);
        activate(dlg.get());
        return dlg;
    }
    TfrmScadenzario* w = nullptr;
};
