/*
 * Shared setup for tests of windows that read the members file. `socio` builds a complete member
 * record, `archivio` appends members to "Iscritti.pro" through `RecordFile`, and `SetUp` starts
 * the program's windows in the test folder.
 */
#pragma once
// Members written straight into "Iscritti.pro", and the members window started, for the tests of
// the windows that read the members file.
#include "core/recordfile.h"
#include "members/frmiscritti.h"
#include "members/iscrittorec.h"
#include "testsupport.h"

#include <QDialog>
#include <QListView>
#include <QTest>
#include <vector>

inline TIscrittoRec socio(const QString& nome, const QString& scade = QStringLiteral("31/12/2024"),
                          const QString& note = {}) {
    TIscrittoRec r{};
    r.Tesserato.setText(nome);
    // The card number is built from the name, for example "Bianchi" gives "T-BIA", so it differs
    // between members with different first letters.
    r.NumTessera.setText(QStringLiteral("T-") + nome.left(3).toUpper());
    r.DataRil.setText(QStringLiteral("01/01/2024"));
    r.DataScade.setText(scade);
    r.Preavviso.setText(QStringLiteral("0"));
    r.Recapito.setText(QStringLiteral("3331234567"));
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Note.setText(note);
    r.Annullata.setText(QStringLiteral("No"));
    return r;
}

class MembersTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
    }
    void archivio(const std::vector<TIscrittoRec>& members) {
        // Records are appended in the order given, so the first member is position 1.
        RecordFile<TIscrittoRec> f(path(QStringLiteral("Iscritti.pro")));
        for (const auto& m : members) f.append(m);
        f.close();
    }
    void onWindow(const QString& name, std::function<void(QDialog&)> act) { onModalWindow(script, name, act); }
    static void doubleClick(QListView* list, int row) { doubleClickRow(list, row); }
};
