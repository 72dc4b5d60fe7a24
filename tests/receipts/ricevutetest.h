#pragma once
// The receipt window in a temporary program folder over the archive "2024.ric", as the receipts
// menu opens it; receipts are built by hand with the document record builders.
#include "receipts/frmricevute.h"
#include "sales/documentotest.h"

class RicevuteTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        startWindows();
        w()->lblFile->setText(path(u"2024.ric"_s));
        w()->lblAnno->setText(u"2024"_s);
        activate(w());
    }
    TfrmRicevute* w() const { return frmRicevute; }
    QString pos() const { return w()->lblPosizione->text(); }
    void archivio(const QList<QByteArray>& records) {
        QByteArray all;
        for (const auto& r : records) all += r;
        writeBytes(u"2024.ric"_s, all);
    }
    QByteArray archivio() const { return bytes(u"2024.ric"_s); }
    std::vector<ui::Box> boxKinds() const {
        std::vector<ui::Box> k;
        for (const auto& b : ui::shownBoxes()) k.push_back(b.kind);
        return k;
    }
};
