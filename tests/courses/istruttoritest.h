/*
 * Builds the fixture for the instructors-window tests in a temporary program folder. SetUp starts
 * the program's windows and shows the instructors window. istruttore() builds records from a
 * surname, a name and optional expiry and notice values, with the other fields fixed. archivio()
 * writes them into the single instructors file that this window and the pickers of other windows
 * read.
 */
#pragma once
// The instructors window in a temporary program folder, and instructors written straight into
// "Istruttori.pro" for the windows that read it.
#include "core/recordfile.h"
#include "courses/frmistruttori.h"
#include "courses/istruttorerec.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <vector>

// Only the expiry and notice vary between test records, since those are the values that date-based
// checks depend on. The rest stay fixed so that records differ only where a test needs them to.
inline TIstruttoreRec istruttore(const QString& cognome, const QString& nome,
                                 const QString& scadenza = QStringLiteral("31/12/2024"),
                                 const QString& preavviso = QStringLiteral("0")) {
    TIstruttoreRec r{};
    r.Cognome.setText(cognome);
    r.Nome.setText(nome);
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Recapito.setText(QStringLiteral("3331234567"));
    r.Categoria.setText(QStringLiteral("Fitness"));
    r.Decorrenza.setText(QStringLiteral("01/01/2024"));
    r.Scadenza.setText(scadenza);
    r.Preavviso.setText(preavviso);
    r.Totale.setText(QStringLiteral("1200,00"));
    r.Rata.setText(QStringLiteral("100,00"));
    r.Acquisto.setText(QStringLiteral("Collaborazione"));
    return r;
}

class IstruttoriTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        frmIstruttori->Show();
    }
    TfrmIstruttori* w() const { return frmIstruttori; }
    QString pos() const { return w()->lblPosizione->text(); }
    // Unlike the courses fixture, the instructors file has no year, so every test writes to and
    // reads from the same file name.
    void archivio(const std::vector<TIstruttoreRec>& records) {
        RecordFile<TIstruttoreRec> f(path(QStringLiteral("Istruttori.pro")));
        for (const auto& r : records) f.append(r);
        f.close();
    }
    void onWindow(const QString& name, std::function<void(QDialog&)> act) { onModalWindow(script, name, act); }
    // Double-clicks a list row, which is how a list window hands its picked record to its caller.
    static void doubleClick(QListView* list, int row) { doubleClickRow(list, row); }
};
