#pragma once
// The members window in a temporary program folder, and records of "Iscritti.pro" built by hand.
#include "members/frmiscritti.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {
using namespace Qt::StringLiterals;

// A record of "Iscritti.pro" built by hand from the layout: each field is a length byte followed
// by its capacity in bytes; everything not given is an empty field.
using Campo = FieldBytes;

QByteArray scheda(std::initializer_list<Campo> campi) { return handBuiltRecord(4670, campi); }

// Offsets and capacities of the fields the tests use.
Campo tesserato(QByteArray t) { return {0, 50, std::move(t)}; }
Campo numTessera(QByteArray t) { return {102, 50, std::move(t)}; }
Campo dataRil(QByteArray t) { return {153, 10, std::move(t)}; }
Campo dataScade(QByteArray t) { return {164, 10, std::move(t)}; }
Campo preavviso(QByteArray t) { return {353, 3, std::move(t)}; }
Campo codFisc(QByteArray t) { return {834, 16, std::move(t)}; }
Campo annullata(bool si) { return {3161, 2, si ? QByteArray("S\xec") : QByteArray("No")}; }

QByteArray membro(const QByteArray& nome, const QByteArray& codice) {
    return scheda({tesserato(nome), dataRil("01/02/2024"), dataScade("31/01/2025"), preavviso("7"), codFisc(codice),
                   annullata(false)});
}

class IscrittiTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        frmIscritti->Show();
    }
    TfrmIscritti* w() const { return frmIscritti; }
    void type(QWidget* field, const QString& text) { typeText(field, text); }
    // The smallest card that passes the save checks.
    void fillValid() {
        type(w()->txtTesserato, u"Rossi Mario"_s);
        w()->txtDataScade->setText(u"14/03/2025"_s);   // as the date picker writes it
        type(w()->txtCodFisc, u"RSSMRA80E02D704X"_s);
    }
    void archive(std::initializer_list<QByteArray> records) {
        QByteArray all;
        for (const auto& r : records) all += r;
        writeBytes(u"Iscritti.pro"_s, all);
    }
    QWidget* panel() const { return w()->findChild<QStackedWidget*>()->currentWidget(); }
    QString pos() const { return w()->lblPosizione->text(); }
};

}  // namespace
