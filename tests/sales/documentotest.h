#pragma once
// The quote window in a temporary program folder over the archive "2025.pre", and quotes built by
// hand from the layout of the document record.
#include "sales/frmpreventivi.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// A field of a hand-built record: a length byte followed by its capacity in bytes.
struct Campo {
    int offset;
    int capacity;
    QByteArray text;   // Windows-1252
};

inline Campo numRic(QByteArray t) { return {0, 30, std::move(t)}; }
inline Campo data(QByteArray t) { return {31, 20, std::move(t)}; }
inline Campo ditta(QByteArray t) { return {52, 50, std::move(t)}; }
inline Campo provDitta(QByteArray t) { return {218, 2, std::move(t)}; }
inline Campo libero02(QByteArray t) { return {334, 50, std::move(t)}; }
inline Campo cliente(QByteArray t) { return {385, 50, std::move(t)}; }
inline Campo cittaCliente(QByteArray t) { return {500, 50, std::move(t)}; }
inline Campo provCliente(QByteArray t) { return {551, 2, std::move(t)}; }
inline Campo codFiscCliente(QByteArray t) { return {585, 30, std::move(t)}; }
inline Campo riferimenti(QByteArray t) { return {616, 50, std::move(t)}; }
inline Campo pagamento(QByteArray t) { return {667, 50, std::move(t)}; }
inline Campo banca(QByteArray t) { return {718, 50, std::move(t)}; }
inline Campo note(QByteArray t) { return {769, 250, std::move(t)}; }
inline Campo desc(int n, QByteArray t) { return {1020 + 56 * (n - 1), 55, std::move(t)}; }
inline Campo prezzo(int n, QByteArray t) { return {2700 + 11 * (n - 1), 10, std::move(t)}; }
inline Campo totCorrispettivi(QByteArray t) { return {3030, 10, std::move(t)}; }
inline Campo acconti(QByteArray t) { return {3041, 10, std::move(t)}; }
inline Campo tassa(QByteArray t) { return {3052, 10, std::move(t)}; }
inline Campo totale(QByteArray t) { return {3063, 10, std::move(t)}; }
inline Campo saldata(bool si) { return {3074, 2, si ? QByteArray("S\xec") : QByteArray("No")}; }

// A record of 3,077 bytes; fields not given are empty, the flag is "No" unless given.
inline QByteArray documento(std::initializer_list<Campo> campi) {
    QByteArray r(3077, '\0');
    r[3074] = 2;
    r[3075] = 'N';
    r[3076] = 'o';
    for (const Campo& c : campi) {
        EXPECT_LE(c.text.size(), c.capacity);
        r[c.offset] = char(c.text.size());
        r.replace(c.offset + 1, c.capacity, c.text + QByteArray(c.capacity - c.text.size(), '\0'));
    }
    return r;
}

class DocumentoTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        w()->lblFile->setText(path(u"2025.pre"_s));   // as the quotes menu writes it
        activate(w());
    }
    TfrmPreventivi* w() const { return frmPreventivi; }
    QString pos() const { return w()->lblPosizione->text(); }
    void archivio(std::initializer_list<QByteArray> records) {
        QByteArray all;
        for (const auto& r : records) all += r;
        writeBytes(u"2025.pre"_s, all);
    }
    QByteArray archivio() const { return bytes(u"2025.pre"_s); }
    // Runs `act` on every modal window of the given name, whatever opens it.
    void onWindow(const QString& name, std::function<void(QDialog&)> act) {
        script.onModal = [name, act](QDialog& d) {
            if (d.objectName() == name) act(d);
        };
        ui::installScript(script);
    }
    std::vector<ui::Box> boxKinds() const {
        std::vector<ui::Box> k;
        for (const auto& b : ui::shownBoxes()) k.push_back(b.kind);
        return k;
    }
};

// Compares two records and names the first differing offset.
inline void expectSameBytes(const QByteArray& written, const QByteArray& expected) {
    ASSERT_EQ(written.size(), expected.size());
    for (qsizetype i = 0; i < written.size(); ++i)
        ASSERT_EQ(written[i], expected[i]) << "first difference at offset " << i;
}
