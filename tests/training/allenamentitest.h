/*
 * Sets up an archive and reads it back through the same record file the window uses, so a test can
 * lay out cards, act on the window and compare what was stored. SetUp fixes the clock before the
 * windows start, then points the window at the 2024 file and year before activating it, so every
 * date check and every write in a test sees the same day and the same file. Dialogs that open
 * modally are handled through onWindow, which must be called before the click that opens them.
 */
#pragma once
// The training-card window on the archive of 2024, opened in a temporary program folder on
// 5 March 2024, with cards written straight into the yearly file.
#include "core/recordfile.h"
#include "testsupport.h"
#include "training/allenamentorec.h"
#include "training/frmallenamenti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <vector>

// A card that passes the window's save checks, with all twelve muscle flags set to the no word, so
// a test changes only the fields it looks at.
inline TAllenamentoRec scheda(const QString& nome, const QString& inizio = QStringLiteral("10/01/2024"),
                              const QString& fine = QStringLiteral("30/06/2024")) {
    TAllenamentoRec r{};
    r.Allenamento.setText(nome);
    r.Tipologia.setText(QStringLiteral("Forza"));
    r.Data.setText(inizio);
    r.DataFine.setText(fine);
    r.Tesserato.setText(QStringLiteral("Rossi Mario"));
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    for (auto* flag : {&r.Addominali, &r.Adduttori, &r.Bicipiti, &r.Femorali, &r.Dorsali, &r.Glutei, &r.Pettorali,
                       &r.Polpacci, &r.Quadricipiti, &r.Spalle, &r.Trapezio, &r.Tricipiti})
        flag->setText(FlagNo());
    return r;
}

class AllenamentiTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Fixed before startWindows, so no window can read the real time first.
        ui::fixClock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        startWindows();
        // The label holds the file the window reads and appends to; the year label is what the
        // start-date check compares against.
        w()->lblFile->setText(path(QStringLiteral("2024.all")));
        w()->lblAnno->setText(QStringLiteral("2024"));
        activate(w());
    }
    TfrmAllenamenti* w() const { return frmAllenamenti; }
    QString pos() const { return w()->lblPosizione->text(); }
    // Appends the records in order and closes the file before the window reads it, so the first
    // record is at position 1, the second at 2, and so on.
    void archivio(const std::vector<TAllenamentoRec>& records, const QString& anno = QStringLiteral("2024")) {
        RecordFile<TAllenamentoRec> f(path(anno + QStringLiteral(".all")));
        for (const auto& r : records) f.append(r);
        f.close();
    }
    // Reopens the 2024 file and reads every record by index, in file order.
    std::vector<TAllenamentoRec> letti() {
        RecordFile<TAllenamentoRec> f(path(QStringLiteral("2024.all")));
        std::vector<TAllenamentoRec> all;
        for (qint64 i = 0; i < f.count(); ++i) all.push_back(f.read(i));
        return all;
    }
    // The fields a save requires, of a card of the open year.
    void minimo(const QString& nome = QStringLiteral("Tonificazione")) {
        w()->txtAllenamento->setText(nome);
        w()->txtData->setText(QStringLiteral("10/01/2024"));
        w()->txtDataFine->setText(QStringLiteral("30/06/2024"));
        w()->txtTesserato->setText(QStringLiteral("Rossi Mario"));
        w()->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
    }
    // Passes the action to onModalWindow with the fixture's script, so it runs on the next dialog
    // of that name.
    void onWindow(const QString& name, std::function<void(QDialog&)> act) { onModalWindow(script, name, act); }
};
