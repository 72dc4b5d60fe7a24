/*
 * Builds a sheet that holds one document twice and fills it from a window's controls. copiaA lists
 * every object of the client's copy in millimetres. copiaB derives each twin for the issuer's copy
 * by moving it 140 mm to the right, unless the object sets its own name, left edge, width or text.
 * repDuplice turns both lists into one page band, placing every box before any other object.
 * testiDuplice reads the values by name without the copy suffix, and fillTwoCopies writes them
 * into both copies. DupliceDialog asks source_ for the window each time it needs values and sets
 * the logo on both copies.
 */
#include "sales/duplice.h"

#include "core/routines.h"
#include "platform/controls.h"
#include "shell/frmlogo.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using report::Align;
using report::mm;

namespace {
enum class Tipo { Linea, Riquadro, Figura, Testo };
enum class Fondo { Nessuno, Colore, Bianco };   // Colore: alice blue in copy A, beige in copy B

// NaN marks "not set" for the copy B edge and width. It is tested with std::isnan, since NaN never
// compares equal to itself.
constexpr double nessuno = std::numeric_limits<double>::quiet_NaN();
// The default shift of copy B. For example, lineTop_A at x 10 becomes lineTop_B at x 150.
constexpr double scartoCopiaB = 140;

// One object of copy A, in millimetres from the corner of the sheet, and how its twin in copy B
// differs: its own name for a fixed object, its own left edge, width or text.
struct Oggetto {
    Tipo tipo;
    QString nome;
    double x, y, w, h;
    QString nomeB = {};   // empty: the name with "_B" for "_A"
    // The font size in points; it is used only by texts.
    double punti = 0;
    bool grassetto = false;
    Align allinea = Align::Left;
    // Centres a text vertically in its box, as riga sets it.
    bool centroV = false;
    Fondo fondo = Fondo::Nessuno;
    QString testo = {};
    QString testoB = {};   // empty: the same text
    double xB = nessuno, wB = nessuno;
    bool soloA = false;   // no twin in copy B

    // Gives the twin its own name and, where given, its own left edge and width. Arguments left as
    // NaN keep the shifted x and the copy A width.
    Oggetto& b(const QString& nome, double x = nessuno, double w = nessuno) {
        nomeB = nome;
        xB = x;
        wB = w;
        return *this;
    }
    // Keeps the derived "_B" name but sets the edge and/or width. For example, txtViaCliente_A
    // moves to 215.9 rather than to 76 + 140 = 216.
    Oggetto& largoB(double x, double w) { return b(QString(), x, w); }
    Oggetto& conTestoB(const QString& t) {
        testoB = t;
        return *this;
    }
    Oggetto& senzaCopiaB() {
        soloA = true;
        return *this;
    }
};

// w and h give the far end: the line runs from (x, y) to (x + w, y + h), so h 0 draws a horizontal
// line and w 0 a vertical one.
Oggetto linea(const QString& nome, double x, double y, double w, double h) { return {Tipo::Linea, nome, x, y, w, h}; }
Oggetto riquadro(const QString& nome, double x, double y, double w, double h, Fondo fondo) {
    Oggetto o{Tipo::Riquadro, nome, x, y, w, h};
    o.fondo = fondo;
    return o;
}
Oggetto testo(const QString& nome, double x, double y, double w, double h, double punti, const QString& fisso = {},
              Align allinea = Align::Left, bool grassetto = false) {
    Oggetto o{Tipo::Testo, nome, x, y, w, h};
    o.punti = punti;
    o.testo = fisso;
    o.allinea = allinea;
    o.grassetto = grassetto;
    return o;
}
// A one-line text in the middle of its box's height.
Oggetto riga(const QString& nome, double x, double y, double w, double h, double punti) {
    Oggetto o = testo(nome, x, y, w, h, punti);
    o.centroV = true;
    return o;
}

// Pads to two digits: 7 becomes "07", matching the names of the window's row fields.
QString numero(int n) { return u"%1"_s.arg(n, 2, 10, QChar(u'0')); }
// Rows start 3 mm apart with text 3.2 mm high. Row 1 starts at 88 mm and row 30 at 175 mm, inside
// the product box that spans 87 to 178.8 mm.
double rigaTop(int n) { return 88 + 3 * (n - 1); }

// The PDF writes the ordinal as "4°"; print and preview spell it out.
QString notaIva(DupliceOutput output) {
    return u"Somma non soggetta a IVA ai sensi del "_s + (output == DupliceOutput::Pdf ? u"4°"_s : u"quarto"_s) +
           u" comma dell'art. 4 del D.P.R. 633/72 e successive modifiche e integrazioni."_s;
}

DupliceKind::NoteWidths larghezzeNote(const DupliceKind& kind, DupliceOutput output) {
    switch (output) {
    case DupliceOutput::Print: return kind.printNotes;
    case DupliceOutput::Preview: return kind.previewNotes;
    case DupliceOutput::Pdf: return kind.pdfNotes;
    }
    // Reached only for a value outside the three listed outputs.
    return kind.printNotes;
}

// Copy A from its top to its bottom.
std::vector<Oggetto> copiaA(const DupliceKind& kind, DupliceOutput output) {
    std::vector<Oggetto> t = {
        linea(u"lineTop_A"_s, 10, 10, 135, 0),
        linea(u"lineLeft_A"_s, 10, 10, 0, 188),
        linea(u"lineRight_A"_s, 145, 10, 0, 188),
        {Tipo::Figura, u"imgLogo_A"_s, 12, 12, 60, 38},
        riquadro(u"shpNumRic_A"_s, 74, 12, 69, 11, Fondo::Colore),
        testo(u"txtNumRic_A"_s, 76, 13, 65, 4, 9, {}, Align::Left, true),
        testo(u"txtData_A"_s, 76, 17.4, 65, 4, 9),
        riquadro(u"icoBollo_A"_s, 74, 25, 69, 21, Fondo::Nessuno).b(u"Shape3"_s),
        testo(u"Memo1"_s, 74.5, 26, 65, 3.2, 7, u"Spettabile"_s).b(u"Memo19"_s),
        riga(u"txtCliente_A"_s, 75.9, 30, 65, 4.8, 8),
        riga(u"txtViaCliente_A"_s, 76, 35, 65, 4.8, 8).largoB(215.9, nessuno),
        riga(u"txtCittaCliente_A"_s, 76, 40, 65, 4.8, 8).largoB(215.9, nessuno),
        riquadro(u"Shape1"_s, 74, 47, 69, 7, Fondo::Bianco).b(u"Shape6"_s),
        riga(u"txtCodFiscCliente_A"_s, 76, 48.3, 65, 4.8, 7).largoB(215.9, nessuno),
        riga(u"txtDitta_A"_s, 12, 51, 60, 4, 7),
        riga(u"txtRiferimenti_A"_s, 74, 54.4, 69, 4.4, 7),
        riga(u"txtViaDitta_A"_s, 12, 55, 60, 4, 7),
        riga(u"txtPagamento_A"_s, 74, 58.4, 69, 4.4, 7),
        riga(u"txtCittaDitta_A"_s, 12, 59, 60, 4, 7),
        riga(u"txtCodFiscDitta_A"_s, 12, 63, 60, 4, 6),
        riga(u"txtBanca_A"_s, 74, 63, 69, 4.4, 7),
        riga(u"txtLibero01_A"_s, 12, 67, 60, 3.5, 6),
        riquadro(u"shpCopia_A"_s, 74, 68, 69, 6, Fondo::Colore).b(u"Shape5"_s),
        testo(u"titCopia_A"_s, 75, 69, 67.1, 3.8, 8, u"COPIA PER IL CLIENTE"_s, Align::Centre, true)
            .b(u"Memo18"_s)
            .conTestoB(u"COPIA PER LA DITTA EMITTENTE"_s),
        riga(u"txtLibero02_A"_s, 12, 71, 60, 3.5, 6),
        riquadro(u"shpDatiContratto_A"_s, 12, 75.8, 131, 4.6, Fondo::Bianco).b(u"Shape4"_s),
        testo(u"txtNote_A"_s, 13, 76.6, 129, 3, 7),
        riquadro(u"Shape2"_s, 12, 82, 131, 5, Fondo::Colore).b(u"Shape7"_s),
        linea(u"Line1"_s, 120.5, 82, 0, 96.8).b(u"Line2"_s, 254.5),
        testo(u"Memo2"_s, 13, 83, 106.2, 3.2, 7, u"PRODOTTI E SERVIZI FORNITI"_s, Align::Centre).b(u"Memo24"_s, 153, 100.2),
        testo(u"Memo3"_s, 122, 83, 19.8, 3.2, 7, u"IMPORTO"_s, Align::Centre).b(u"Memo25"_s, 256, 25.8),
        riquadro(u"shpDatiImmobile_A"_s, 12, 87, 130.8, 91.8, Fondo::Bianco).b(u"Shape8"_s, nessuno, 131),
    };
    // The stamp box spans 136.8 to 177.8 mm. From row 17, which starts at 136 mm, descriptions are
    // narrowed to 49.6 mm and moved to x 69.6 to clear it. These three objects exist only in copy
    // A, so copy B keeps full-width rows.
    if (kind.stampBox) {
        t.push_back(riquadro(u"Shape14"_s, 13, 136.8, 55, 41, Fondo::Bianco).senzaCopiaB());
        t.push_back(testo(u"Memo9"_s, 16, 153.6, 49.1, 3.8, 8, u"BOLLO VIGENTE"_s, Align::Centre).senzaCopiaB());
        t.push_back(testo(u"Memo10"_s, 16, 158, 49.1, 3.8, 8, u"(ove previsto)"_s, Align::Centre).senzaCopiaB());
    }
    for (int n = 1; n <= 30; ++n) {
        const bool besideStamp = kind.stampBox && n >= 17;
        t.push_back(testo(u"txtDesc"_s + numero(n) + u"_A"_s, besideStamp ? 69.6 : 13, rigaTop(n),
                          besideStamp ? 49.6 : 106.2, 3.2, 7)
                        .largoB(153, 100));
        t.push_back(testo(u"txtPrezzo"_s + numero(n) + u"_A"_s, 122, rigaTop(n), 19.8, 3.2, 7, {}, Align::Right)
                        .largoB(256, 26));
    }
    // The widths of the VAT note in the two copies depend on where the sheet goes.
    const DupliceKind::NoteWidths note = larghezzeNote(kind, output);
    const std::vector<Oggetto> piede = {
        riquadro(u"Shape11"_s, 12, 180, 64, 3.4, Fondo::Colore).b(u"Shape12"_s),
        riquadro(u"shpQuietanza_A"_s, 78, 180, 65, 16, Fondo::Colore).b(u"Shape10"_s),
        testo(u"Memo100"_s, 13, 180.2, 61.8, 2.8, 6, kind.signatureCaption, Align::Centre).b(u"Memo101"_s),
        testo(u"titTotImporti_A"_s, 79, 180.8, 37, 3.2, 7, u"TOTALE CORRISPETTIVI:"_s).b(u"Memo27"_s),
        testo(u"txtTotCorrispettivi_A"_s, 117, 180.8, 24.5, 3.2, 7, {}, Align::Right),
        riquadro(u"shpFirma_A"_s, 12, 183.5, 64, 12.5, Fondo::Bianco).b(u"Shape9"_s),
        testo(u"titPercIstat_A"_s, 79, 184.6, 37, 3.2, 7, u"Acconti da detrarre:"_s).b(u"Memo29"_s),
        testo(u"txtAcconti_A"_s, 117, 184.6, 24.5, 3.2, 7, {}, Align::Right),
        testo(u"titIstat_A"_s, 79, 188.4, 37, 3.2, 7, u"Imposta di bollo:"_s).b(u"Memo30"_s),
        testo(u"txtTassa_A"_s, 117, 188.4, 24.5, 3.2, 7, {}, Align::Right),
        testo(u"titTotale_A"_s, 79, 192.2, 37, 3.2, 7, kind.totalCaption, Align::Left, true).b(u"Memo31"_s),
        testo(u"txtTotale_A"_s, 117, 192.2, 24.5, 3.2, 7, {}, Align::Right, true),
        linea(u"Line3"_s, 14.6, 193.8, 58.6, 0).b(u"Line4"_s),
        linea(u"lineBottom_A"_s, 10, 198, 135, 0),
        testo(u"txtBollo_A"_s, 10, 198.4, note.a, 3.4, 6.5, notaIva(output)).b(u"Memo7"_s, 150, note.b),
    };
    t.insert(t.end(), piede.begin(), piede.end());
    return t;
}

// With no own name, the last two characters are replaced, so "txtTotale_A" becomes "txtTotale_B".
// Any object whose name does not end in "_A" therefore needs b() or senzaCopiaB().
Oggetto copiaB(const Oggetto& a) {
    Oggetto o = a;
    o.nome = a.nomeB.isEmpty() ? a.nome.chopped(2) + u"_B"_s : a.nomeB;
    o.x = std::isnan(a.xB) ? a.x + scartoCopiaB : a.xB;
    if (!std::isnan(a.wB)) o.w = a.wB;
    if (!a.testoB.isEmpty()) o.testo = a.testoB;
    return o;
}

const QColor aliceBlue(0xF0, 0xF8, 0xFF);
const QColor beige(0xF5, 0xF5, 0xDC);

// Coordinates are converted from millimetres. A Colore box takes the copy's colour, a Bianco box
// white, and a Nessuno box an invalid QColor. Lines run corner to corner of the rectangle.
void aggiungi(report::Band& page, const Oggetto& o, const QColor& colore) {
    const QRectF r(mm(o.x), mm(o.y), mm(o.w), mm(o.h));
    switch (o.tipo) {
    case Tipo::Linea: page.addLine(o.nome, r.topLeft(), r.bottomRight()); break;
    case Tipo::Riquadro:
        page.addShape(o.nome, r,
                      o.fondo == Fondo::Colore  ? colore
                      : o.fondo == Fondo::Bianco ? QColor(Qt::white)
                                                 : QColor(),
                      Qt::black);
        break;
    case Tipo::Figura: page.addPicture(o.nome, r).centred = false; break;
    case Tipo::Testo: {
        report::Memo& m = page.addMemo(o.nome, r, o.testo, report::Font{u"Arial"_s, o.punti, o.grassetto}, o.allinea);
        m.centredVertically = o.centroV;
        break;
    }
    }
}
}  // namespace

// The sheet has zero margins and one band 210 mm high that holds both copies.
report::Report repDuplice(const DupliceKind& kind, DupliceOutput output) {
    report::Report rep(kind.reportName);
    rep.orientation = report::Orientation::Landscape;
    rep.marginsMm = {};
    report::Band& page = rep.addBand(u"Page"_s, mm(210));
    std::vector<std::pair<Oggetto, QColor>> tutti;
    for (const Oggetto& a : copiaA(kind, output)) tutti.emplace_back(a, aliceBlue);
    // The count is taken before twins are appended, so the loop visits only copy A. Indexing
    // rather than a range loop is needed because emplace_back can reallocate the vector.
    const size_t n = tutti.size();
    for (size_t i = 0; i < n; ++i)
        if (!tutti[i].first.soloA) tutti.emplace_back(copiaB(tutti[i].first), beige);
    // The boxes first: every line, picture and text lies on them.
    for (const auto& [o, colore] : tutti)
        if (o.tipo == Tipo::Riquadro) aggiungi(page, o, colore);
    for (const auto& [o, colore] : tutti)
        if (o.tipo != Tipo::Riquadro) aggiungi(page, o, colore);
    return rep;
}

// Builds the values by name without the copy suffix: 13 fixed entries, 3 free fields, 60 row
// fields and 4 totals. Composite values keep their fixed words even when the controls are empty.
// For example, CAP "00100", city "Roma" and province "RM" give "00100 Roma RM".
std::vector<std::pair<QString, QString>> testiDuplice(const QWidget& window, const QString& numberCaption) {
    auto t = [&window](const char* nome) { return controlTextOf(&window, QString::fromLatin1(nome)); };
    auto luogo = [&t](const char* cap, const char* citta, const char* prov) {
        return t(cap) + u' ' + t(citta) + u' ' + t(prov);
    };
    auto codici = [&t](const char* codFisc, const char* iva) {
        return u"C.F. "_s + t(codFisc) + u"   P.Iva: "_s + t(iva);
    };
    std::vector<std::pair<QString, QString>> v = {
        {u"txtNumRic"_s, numberCaption + t("txtNumRic")},
        {u"txtData"_s, u"Data emissione:  "_s + t("txtData")},
        {u"txtCliente"_s, t("txtCliente")},
        {u"txtViaCliente"_s, t("txtViaCliente")},
        {u"txtCittaCliente"_s, luogo("txtCapCliente", "txtCittaCliente", "txtProvCliente")},
        {u"txtCodFiscCliente"_s, codici("txtCodFiscCliente", "txtIvaCliente")},
        {u"txtRiferimenti"_s, u"Rif. "_s + t("txtRiferimenti")},
        {u"txtPagamento"_s, u"Pagamento: "_s + t("txtPagamento")},
        {u"txtBanca"_s, u"Banca: "_s + t("txtBanca")},
        {u"txtDitta"_s, t("txtDitta")},
        {u"txtViaDitta"_s, t("txtViaDitta")},
        {u"txtCittaDitta"_s, luogo("txtCapDitta", "txtCittaDitta", "txtProvDitta")},
        {u"txtCodFiscDitta"_s, codici("txtCodFiscDitta", "txtIvaDitta")},
    };
    for (const char* nome : {"txtLibero01", "txtLibero02", "txtNote"}) v.emplace_back(QString::fromLatin1(nome), t(nome));
    // Row names are built as QString, so controlTextOf is called directly rather than through t,
    // which takes char names.
    for (int n = 1; n <= 30; ++n)
        for (const QString& campo : {u"txtDesc"_s + numero(n), u"txtPrezzo"_s + numero(n)})
            v.emplace_back(campo, controlTextOf(&window, campo));
    for (const char* nome : {"txtTotCorrispettivi", "txtAcconti", "txtTassa", "txtTotale"})
        v.emplace_back(QString::fromLatin1(nome), t(nome));
    return v;
}

namespace {
// A logo picture that is not in the report is skipped.
void compila(report::Report& rep, const std::vector<std::pair<QString, QString>>& testi, const QImage& logo) {
    fillTwoCopies(rep, testi);
    for (const QString& nome : {u"imgLogo_A"_s, u"imgLogo_B"_s})
        if (report::Picture* p = rep.findPicture(nome)) p->image = logo;
}
}  // namespace

void CompilaDuplice(report::Report& rep, const QWidget& window, const QString& numberCaption, const QImage& logo) {
    compila(rep, testiDuplice(window, numberCaption), logo);
}

DupliceDialog::DupliceDialog(QWidget* owner, const QString& name, DupliceOutput output, const DupliceKind& kind,
                             std::function<const QWidget*()> source)
    : TwoCopyDialog(owner, name, output, repDuplice(kind, output), kind.pdfFile),
      numberCaption_(kind.numberCaption),
      source_(std::move(source)) {
    imgLogo = TfrmLogo::defaultLogo();
}

// The logo may have changed since the last document.
void DupliceDialog::FormShow() { imgLogo = TfrmLogo::storedLogo(); }

std::vector<std::pair<QString, QString>> DupliceDialog::sheetValues() const {
    // If source_ yields no window, the list is empty.
    const QWidget* w = source_();
    return w ? testiDuplice(*w, numberCaption_) : std::vector<std::pair<QString, QString>>{};
}

void DupliceDialog::fillDocument(const std::vector<std::pair<QString, QString>>& values) {
    // The values go into the dialog's own report, with the logo read at the last showing.
    compila(repDocumento, values, imgLogo);
}
