#include "common/export.h"

#include "core/folder.h"
#include "core/routines.h"
#include "core/win1252.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"
#include "platform/shell.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {
const char* const beginning[] = {
    R"(<html xmlns:o="urn:schemas-microsoft-com:office:office" xmlns:x="urn:schemas-microsoft-com:office:excel" xmlns="http://www.w3.org/TR/REC-html40">)",
    "<head>",
    R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    nullptr,   // the sheet name
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
};

const QString& questionBefore() {
    static const QString t = QStringLiteral(
        "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
        "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
    return t;
}
const QString& questionAfter() {
    static const QString t =
        QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
    return t;
}
const QString& failure() {
    static const QString t = QStringLiteral(
        "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già aperto.");
    return t;
}
}  // namespace

namespace {
// Bytes are gathered and written a chunk at a time; the first write that falls short makes the
// whole export fail. Room is made once for the longest a piece can become, then bytes are put
// straight into the chunk.
class SheetOutput {
public:
    explicit SheetOutput(ReplacingFile& file) : file_(file), buffer_(new char[chunk]) {}

    void literal(std::string_view s) {
        std::memcpy(room(s.size()), s.data(), s.size());
        used_ += s.size();
    }
    // Texts in Windows-1252 with the characters that mean something in HTML escaped, trimmed of
    // blanks and controls at both ends.
    void text(QStringView t) {
        t = TrimView(t);
        char* d = room(size_t(t.size()) * longestEscape);
        for (QChar c : t) d = put(d, c.isSurrogate() ? U'\uFFFD' : c.unicode());
        used_ = size_t(d - buffer_.get());
    }
    void text(QByteArrayView utf8) {
        utf8 = TrimView(utf8);
        char* d = room(size_t(utf8.size()) * longestEscape);
        for (qsizetype i = 0; i < utf8.size();) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            if (b < 0x80 && !special(b)) {   // most bytes: plain ASCII, copied as they are
                *d++ = char(b);
                ++i;
            } else {
                d = put(d, nextCodePoint(utf8, i));
            }
        }
        used_ = size_t(d - buffer_.get());
    }
    bool finish() {
        flush();
        return ok_;
    }

private:
    static constexpr size_t chunk = 1024 * 1024;
    static constexpr size_t longestEscape = 6;   // &quot;

    static bool special(unsigned char b) { return b == '&' || b == '<' || b == '>' || b == '"'; }
    static char32_t nextCodePoint(QByteArrayView b, qsizetype& i) {
        const auto lead = static_cast<unsigned char>(b[i++]);
        if (lead < 0x80) return lead;
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t c = lead & (0x3F >> extra);
        for (int k = 0; k < extra && i < b.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(b[i++]) & 0x3F);
        return c;
    }
    static char* copy(char* d, std::string_view s) {
        std::memcpy(d, s.data(), s.size());
        return d + s.size();
    }
    static char* put(char* d, char32_t c) {
        switch (c) {
        case '&': return copy(d, "&amp;");
        case '<': return copy(d, "&lt;");
        case '>': return copy(d, "&gt;");
        case '"': return copy(d, "&quot;");
        default: *d = c < 0x80 ? char(c) : win1252Byte(c); return d + 1;
        }
    }
    // Where the next bytes go, with room for at least that many: the chunk is written first when
    // they would not fit, and grown for a piece larger than any chunk.
    char* room(size_t bytes) {
        if (capacity_ - used_ < bytes) {
            flush();
            if (capacity_ < bytes) {
                buffer_.reset(new char[bytes]);
                capacity_ = bytes;
            }
        }
        return buffer_.get() + used_;
    }
    void flush() {
        if (ok_ && used_ > 0) ok_ = file_.write(buffer_.get(), qint64(used_));
        used_ = 0;
    }
    ReplacingFile& file_;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = chunk;
    size_t used_ = 0;
    bool ok_ = true;
};

// Every cell is marked as text also for the spreadsheet programs that ignore x:str, so a code like
// "007" or a text like "=1+1" arrives as stored.
#define CELL_START R"(<td sdnum="1040;0;@" style="text-align: left;)"
constexpr std::string_view cellStart = CELL_START;
// Between two cells of a row, the end of one and the start of the next in one piece.
constexpr std::string_view cellOpen = CELL_START "\">";
constexpr std::string_view cellNext = "</td>" CELL_START "\">";
#undef CELL_START

void writeDocument(SheetOutput& out, const StringGrid& grid, const QString& sheetName,
                   const std::vector<ExportColumn>& columns) {
    for (const char* piece : beginning) {
        if (piece) {
            out.literal(piece);
            continue;
        }
        out.literal("<x:Name>");
        out.text(sheetName);
        out.literal("</x:Name>");
    }
    out.literal("<body><table x:str><tr>");
    for (const ExportColumn& c : columns) {
        out.literal(cellStart);
        out.literal(" font-weight: bold;\" width=");
        out.literal(std::to_string(c.width));
        out.literal(">");
        out.text(c.header);
        out.literal("</td>");
    }
    out.literal("</tr>");
    const StringGridModel& model = *grid.grid();
    const int rows = model.rowCount();
    const int n = int(columns.size());
    for (int r = 0; r < rows; ++r) {
        const GridRowView row = model.row(r);
        if (n == 0) {
            out.literal("<tr></tr>");
            continue;
        }
        out.literal("<tr>");
        out.literal(cellOpen);
        out.text(row.cellUtf8(1));
        for (int c = 2; c <= n; ++c) {
            out.literal(cellNext);
            out.text(row.cellUtf8(c));
        }
        out.literal("</td></tr>");
    }
    out.literal("</table></body></html>");
}

// The file is written aside and put in place only when whole.
bool writeSheet(const QString& path, const StringGrid& grid, const QString& sheetName,
                const std::vector<ExportColumn>& columns) {
    ReplacingFile file(path);
    if (!file.open()) return false;
    SheetOutput out(file);
    writeDocument(out, grid, sheetName, columns);
    return out.finish() && file.commit();
}
}  // namespace

void EsportaExcel(const StringGrid& grid, const QString& fileName, const QString& sheetName,
                  const std::vector<ExportColumn>& columns) {
    if (!ui::question(questionBefore())) return;
    const QString path = programFile(fileName);
    if (!writeSheet(path, grid, sheetName, columns)) {
        ui::message(failure());
        return;
    }
    if (ui::question(questionAfter())) TMisc::Open(u'"' + path + u'"');
}
