/*
 * Helpers that let tests read files the way LibreOffice does. `convertWithLibreOffice` runs
 * soffice headless with a profile shared by the whole test run and returns the converted file's
 * path. The CSV result is parsed by `parseCsv` and the PDF result is turned to text by pdftotext.
 * `cellDifferences` lists where parsed cells differ from the expected rows.
 */
#include "libreoffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>

namespace {
// Comma, double quote, UTF-8, from the first line; texts as shown, formulas as their results.
const QString csvFilter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true");

// One profile for every conversion of the test run: LibreOffice builds it at its first start.
const QString& profileFolder() {
    // Static, so the profile folder lives until the test program ends and each later conversion
    // reuses the profile built at the first start.
    static QTemporaryDir dir;
    // soffice takes the profile location as a file URL, not as a path.
    static const QString url = QUrl::fromLocalFile(dir.path()).toString();
    return url;
}
}  // namespace

namespace {
// The file converted by LibreOffice into `outFolder` with the filter; the path of the result, or
// nothing (with the reason on the test's output).
std::optional<QString> convertWithLibreOffice(const QString& file, const QString& filter, const QString& extension,
                                              const QString& outFolder) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::cerr << "LibreOffice (soffice) is not installed: run scripts/setup.sh\n";
        return std::nullopt;
    }
    QProcess p;
    // Merged channels let `readAll` return both error and normal output as the reason for a
    // failure.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=") + profileFolder(), QStringLiteral("--headless"),
                      QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                      QStringLiteral("--outdir"), outFolder, file});
    // Ten minutes, since the first start also builds the profile.
    const bool finished = p.waitForFinished(600'000);
    // soffice names the result after the input's base name, so the expected path is built rather
    // than read from its output.
    const QString result = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + extension);
    // A finished process without the output file still counts as a failure.
    if (!finished || !QFileInfo::exists(result)) {
        std::cerr << "LibreOffice did not convert " << file.toStdString() << ": " << p.readAll().toStdString() << '\n';
        return std::nullopt;
    }
    return result;
}
}  // namespace

std::optional<std::vector<QStringList>> cellsSeenByLibreOffice(const QString& file) {
    // The CSV lives in a folder removed when this function returns, after it has been read.
    QTemporaryDir out;
    const auto csv = convertWithLibreOffice(file, csvFilter, QStringLiteral(".csv"), out.path());
    if (!csv) return std::nullopt;
    QFile f(*csv);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return parseCsv(f.readAll());
}

std::optional<QString> textSeenByLibreOffice(const QString& file, const QString& pdfFolder) {
    const auto pdf = convertWithLibreOffice(file, QStringLiteral("pdf"), QStringLiteral(".pdf"), pdfFolder);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdf || pdftotext.isEmpty()) return std::nullopt;
    QProcess p;
    // "-" sends the text to standard output instead of a file.
    p.start(pdftotext, {QStringLiteral("-layout"), *pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60'000)) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool libreOfficeInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(); }

// Splits the text character by character, tracking whether we are inside quotes. For example
// `a,"x""y"` gives the cells "a" and `x"y`, and commas or line ends inside quotes stay in the
// cell.
std::vector<QStringList> parseCsv(const QByteArray& csv) {
    const QString text = QString::fromUtf8(csv);
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // `any` marks a line with at least one character, so a final line end adds no empty row.
        any = true;
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

// Compares only the rows both sides have, after noting a difference in row count once. Rows and
// columns are reported counted from 1.
QStringList cellDifferences(const std::vector<QStringList>& seen, const std::vector<QStringList>& expected) {
    QStringList diffs;
    if (seen.size() != expected.size())
        diffs << QStringLiteral("%1 rows instead of %2").arg(seen.size()).arg(expected.size());
    for (size_t r = 0; r < std::min(seen.size(), expected.size()); ++r) {
        const qsizetype columns = std::max(seen[r].size(), expected[r].size());
        for (qsizetype c = 0; c < columns; ++c) {
            // `value` gives an empty string past the end of a row, so a missing cell equals an
            // empty expected cell.
            const QString got = seen[r].value(c), want = expected[r].value(c);
            if (got != want)
                diffs << QStringLiteral("row %1, column %2: \"%3\" instead of \"%4\"").arg(r + 1).arg(c + 1).arg(got, want);
        }
    }
    return diffs;
}
