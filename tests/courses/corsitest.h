/*
 * Builds the fixture for the courses-window tests. SetUp fixes the clock to a known day, starts
 * the program's windows and points the courses window at the 2022 yearly file of the test folder.
 * corso() makes records with fixed field values. archivio() writes records into a year's file
 * before the window reads it, and letti() reads back what the window saved. Tests drive the window
 * through w() and read its position label through pos().
 */
#pragma once
// The courses window on the archive of 2022, opened in a temporary program folder on 15 March
// 2022, with courses written straight into the yearly file.
#include "core/recordfile.h"
#include "courses/corsorec.h"
#include "courses/frmcorsi.h"
#include "testsupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <vector>

// Every field is set as text, as the record stores it. The default start and end fall in the open
// year, so a default record belongs to that archive. Participants, fee and takings start at zero
// so that tests can set only the values they check.
inline TCorsoRec corso(const QString& nome, const QString& inizio = QStringLiteral("10/01/2022"),
                       const QString& fine = QStringLiteral("30/06/2022")) {
    TCorsoRec r{};
    r.Corso.setText(nome);
    r.Tipologia.setText(QStringLiteral("Acquagym"));
    r.Finalita.setText(QStringLiteral("Tonificazione"));
    r.Data.setText(inizio);
    r.DataFine.setText(fine);
    r.Lezioni.setText(QStringLiteral("20"));
    r.TotFrequentatori.setText(QStringLiteral("0"));
    r.Quota.setText(QStringLiteral("0,00"));
    r.TotIncassato.setText(QStringLiteral("0,00"));
    return r;
}

class CorsiTest : public ProgramTest {
protected:
    // The clock is fixed before the windows start, so checks against today give the same result on
    // every run.
    void SetUp() override {
        ProgramTest::SetUp();
        ui::fixClock(QDateTime(QDate(2022, 3, 15), QTime(10, 0)));
        startWindows();
        // The window reads and writes the file named in this label, and checks each start date
        // against the year label set below.
        w()->lblFile->setText(path(QStringLiteral("2022.cor")));
        w()->lblAnno->setText(QStringLiteral("2022"));
        activate(w());
    }
    TfrmCorsi* w() const { return frmCorsi; }
    QString pos() const { return w()->lblPosizione->text(); }
    // Records go after any already in the file. The file is closed before the window under test
    // opens it.
    void archivio(const std::vector<TCorsoRec>& records, const QString& anno = QStringLiteral("2022")) {
        RecordFile<TCorsoRec> f(path(anno + QStringLiteral(".cor")));
        for (const auto& r : records) f.append(r);
        f.close();
    }
    // Reads every record of the open year in file order, so index i is position i + 1 in the
    // window.
    std::vector<TCorsoRec> letti() {
        RecordFile<TCorsoRec> f(path(QStringLiteral("2022.cor")));
        std::vector<TCorsoRec> all;
        for (qint64 i = 0; i < f.count(); ++i) all.push_back(f.read(i));
        return all;
    }
    // The fields a save requires, of a course of the open year.
    void minimo(const QString& nome = QStringLiteral("Nuoto")) {
        w()->txtCorso->setText(nome);
        w()->txtData->setText(QStringLiteral("10/01/2022"));
        w()->txtDataFine->setText(QStringLiteral("30/06/2022"));
    }
    // Registers an action on the shared script for the modal window with this object name; it runs
    // when that window opens.
    void onWindow(const QString& name, std::function<void(QDialog&)> act) { onModalWindow(script, name, act); }
};
