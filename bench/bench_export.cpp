// The members export of a 100,000-member archive, side by side in one run with what it cannot
// beat: a plain read of the archive plus a plain write of as many bytes as "Iscritti.xls" holds.
// FillAndExport is the window's grid filled from the archive and the "Esporta" command, with the
// script answering the two questions (export: yes; open the file: no). SideBySide runs the two in
// turn and gives the ratio of their medians, the figure to read on a busy machine.
// On 300,000 members, FillTwiceAndExportOnce is the run to watch with /usr/bin/time -v (the grid
// filled, filled again and exported), and MemberIndexMemory gives the heap the member picker's
// searched-fields index keeps after its window is closed.
#include "benchmain.h"
#include "core/folder.h"
#include "core/recordfile.h"
#include "members/frmexpanagrafica.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittorec.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int members = 100000;   // of the timed runs

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The members archive of the program folder, of that many members.
void makeArchive(int count) {
    RecordFile<TIscrittoRec> f(IscrittiFile());
    TIscrittoRec r{};
    r.Attivita.setText(QStringLiteral("Nuoto libero"));
    r.DataRil.setText(QStringLiteral("01/01/2024"));
    r.DataScade.setText(QStringLiteral("31/12/2024"));
    r.ComuneNasc.setText(QStringLiteral("Forlì"));
    r.ProvNasc.setText(QStringLiteral("FC"));
    r.CapRes.setText(QStringLiteral("47121"));
    r.ComuneRes.setText(QStringLiteral("Forlì"));
    r.ProvRes.setText(QStringLiteral("FC"));
    r.IndirizzoRes.setText(QStringLiteral("Via Giuseppe Garibaldi 12"));
    r.Recapito.setText(QStringLiteral("3331234567"));
    r.Email.setText(QStringLiteral("iscritto@example.org"));
    r.CodFisc.setText(QStringLiteral("RSSMRA80A01H501U"));
    r.Note.setText(QStringLiteral("Iscritto di prova per la misura dell'esportazione & del caricamento <griglia>"));
    r.Annullata.setText(QStringLiteral("No"));
    for (int i = 0; i < count; ++i) {
        r.Tesserato.setText(QStringLiteral("Iscritto numero %1").arg(i));
        r.NumTessera.setText(QString::number(i));
        f.append(r);
    }
    f.close();
    // The archive at rest, as an operator's is: none of it still waiting to be written out.
    const int fd = ::open(QFile::encodeName(IscrittiFile()).constData(), O_RDONLY);
    ::fsync(fd);
    ::close(fd);
}

const QString& archive() {
    static QString path = [] {
        setProgramFolder(folder().path());
        makeArchive(members);
        return IscrittiFile();
    }();
    setProgramFolder(folder().path());
    return path;
}

// 300,000 members in a folder of their own.
void useLargeArchive() {
    static QTemporaryDir dir;
    static const bool made = [] {
        setProgramFolder(dir.path());
        makeArchive(300000);
        return true;
    }();
    setProgramFolder(dir.path());
}

void answerExportQuestions() {
    ui::Script s;
    s.answer = [](const ui::Shown& shown) { return shown.text.startsWith(QStringLiteral("L'esportazione")); };
    ui::installScript(s);
}

qint64 exportedBytes() { return QFileInfo(programFile(QStringLiteral("Iscritti.xls"))).size(); }

void FillAndExport(benchmark::State& state) {
    archive();
    answerExportQuestions();
    TfrmExpAnagrafica window;
    window.show();   // the grid's view is reset with every fill, as on screen
    for (auto _ : state) {
        window.CaricaGriglia();
        window.cmdEsporta->click();
    }
    if (window.grdRecords->rowCount() != members) state.SkipWithError("the grid does not hold every member");
    state.counters["xls_MB"] = double(exportedBytes()) / 1e6;
    state.SetItemsProcessed(state.iterations() * members);
}

// What no export can beat: the archive read whole and as many bytes as the spreadsheet holds
// written whole.
class PlainCopy {
public:
    PlainCopy()
        : source_(archive().toLocal8Bit()), target_(QFile::encodeName(folder().filePath(QStringLiteral("plain.xls")))),
          buffer_(1 << 20, 'x') {
        answerExportQuestions();
        TfrmExpAnagrafica window;
        window.CaricaGriglia();
        window.cmdEsporta->click();
        toWrite_ = exportedBytes();
    }
    void run() {
        FILE* in = std::fopen(source_.constData(), "rb");
        long sum = 0;
        size_t n;
        while ((n = std::fread(buffer_.data(), 1, buffer_.size(), in)) > 0) sum += buffer_[n - 1];
        std::fclose(in);
        FILE* out = std::fopen(target_.constData(), "wb");
        for (qint64 left = toWrite_; left > 0; left -= qint64(buffer_.size()))
            std::fwrite(buffer_.data(), 1, size_t(std::min<qint64>(left, qint64(buffer_.size()))), out);
        std::fclose(out);
        benchmark::DoNotOptimize(sum);
    }

private:
    QByteArray source_, target_;
    std::vector<char> buffer_;
    qint64 toWrite_ = 0;
};

void PlainReadAndWrite(benchmark::State& state) {
    PlainCopy plain;
    for (auto _ : state) plain.run();
    state.SetItemsProcessed(state.iterations() * members);
}

// The two in turn within each iteration, so a change in the machine's load falls on both alike; the
// counters are the median of each, in milliseconds, and their ratio.
void SideBySide(benchmark::State& state) {
    PlainCopy plain;
    answerExportQuestions();
    TfrmExpAnagrafica window;
    window.show();
    std::vector<double> exportMs, plainMs;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        window.CaricaGriglia();
        window.cmdEsporta->click();
        exportMs.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        plain.run();
        plainMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    state.counters["export_ms"] = median(exportMs);
    state.counters["plain_ms"] = median(plainMs);
    state.counters["ratio"] = median(exportMs) / median(plainMs);
}
void FillTwiceAndExportOnce(benchmark::State& state) {
    useLargeArchive();
    answerExportQuestions();
    for (auto _ : state) {
        TfrmExpAnagrafica window;
        window.show();
        window.CaricaGriglia();
        window.CaricaGriglia();
        window.cmdEsporta->click();
        if (window.grdRecords->rowCount() != 300000) state.SkipWithError("the grid does not hold every member");
    }
    state.counters["xls_MB"] = double(exportedBytes()) / 1e6;
}

size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The picker's "Cerca" with a filter every member matches, its window then closed: what the heap
// still holds is the index kept for the next search.
void MemberIndexMemory(benchmark::State& state) {
    useLargeArchive();
    ui::installScript({});
    int found = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        {
            TfrmTrovaAnagrafica picker;
            picker.show();
            picker.txtTesserato->setText(QStringLiteral("iscritto"));
            picker.btnCerca->click();
            found = picker.lineCount();
        }
        state.counters["index_MB"] = double(heapInUse() - before) / 1e6;
    }
    if (found != 300000) state.SkipWithError("the picker does not list every member");
}
}  // namespace

BENCHMARK(FillAndExport)->Unit(benchmark::kMillisecond)->MinTime(3);
// One fill and one export, as an operator does: the run to watch with /usr/bin/time -v.
BENCHMARK(FillAndExport)->Name("FillAndExportOnce")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlainReadAndWrite)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(SideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6);
BENCHMARK(FillTwiceAndExportOnce)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MemberIndexMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
