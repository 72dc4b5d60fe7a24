#pragma once
// The per-member summaries: for the member and the interval of one of the members window's summary
// panels, the records of another yearly archive that carry the member's tax code, one line each in
// file order, with their total (a sum of amounts or a count of lines). One window written once;
// each summary is a row of values and the few readers of its record.
#include "common/listwindow.h"
#include "courses/corsorec.h"
#include "deadlines/scadenzarec.h"
#include "subscriptions/abbonamentorec.h"
#include "subscriptions/ingressorec.h"
#include "training/allenamentorec.h"

#include <QDate>
#include <optional>

class QLabel;
class QToolButton;

// What sets one summary apart, besides its record.
struct ValoriRiepilogo {
    QString name;                 // the window's objectName, "frmRiepAbbonamenti"
    QString caption;
    QString suffisso;             // of the members window's panel controls, "Abb"
    QString estensione;           // of the yearly file, ".abb"
    bool somma;                   // amounts summed; otherwise the lines are counted
    QString titoloTotale;         // infTotKmPercorsi
    QString titoloStampa;         // followed by the member in the printed title
    QString prefissoIntervallo;   // of the printed interval line
    QString prefissoTotale;       // of the printed total line
    QString argomento;            // of the help
    QString elenco;               // what the help says the summary lists, "gli abbonamenti sottoscritti"
    QString archivio;             // the window where those records are kept, "Archivio abbonamenti"
    QString sezione;              // the members window's section of the summary, "Abbonamenti"
};

// How one summary reads its record: every reader gives a text as stored.
template <class Rec>
struct LettoreRiepilogo {
    QString (*membro)(const Rec&);    // where the tax code is sought
    QString (*data)(const Rec&);      // the date placed in the interval
    QString (*importo)(const Rec&);   // the amount summed (only where amounts are summed)
    QString (*linea)(const Rec&);     // the list line
};

class RiepilogoIscritto : public ListWindow {
    Q_OBJECT
public:
    QLabel *lblTipologia, *titTipologia;
    QLabel *infIntervallo, *lblIntervallo;
    QLabel *infTotKmPercorsi, *lblTotale;
    QLabel *lblConta, *lblFile;
    QToolButton* imgGuida;
    QPushButton* btnEsci;

    void btnStampaClick() override;
    void btnEsciClick() { Close(); }
    void imgGuidaClick();

protected:
    RiepilogoIscritto(QWidget* owner, ValoriRiepilogo valori);
    void FormShow() override;
    void FormClose() override;
    QStringList extraLines() const override;

    // The member and the interval of the panel, as the members window holds them.
    struct Selezione {
        QString codice;   // as typed: lower-cased, never trimmed
        bool dato;        // a tax code was given: without one every record is the member's
        std::optional<QDate> inizio, fine;
    };
    // What a record adds when it is listed: its amount (1 where lines are counted); nothing when
    // it is not the member's, lies outside the interval or cannot be read.
    std::optional<double> valoreDi(const Selezione& s, const QString& membro, const QString& data,
                                   const QString& importo) const;
    // Lists the member's records of the interval; their total, or nothing when the file cannot be read.
    virtual std::optional<double> riempi(const QString& path, const Selezione& s) = 0;

private:
    QWidget* creaIntestazione();
    QWidget* riquadro(const QString& name, QLabel*& titolo, const QString& testoTitolo, QLabel*& valore,
                      const QString& testoValore);
    void mostraTotale(double totale);

    ValoriRiepilogo valori_;
};

// A summary over the records of type Rec, a class of its own with its own remembered find text.
template <class Self, class Rec>
class RiepilogoIscrittoOf : public RiepilogoIscritto {
protected:
    RiepilogoIscrittoOf(QWidget* owner, ValoriRiepilogo valori, LettoreRiepilogo<Rec> lettore)
        : RiepilogoIscritto(owner, std::move(valori)), lettore_(lettore) {}

    QString& lastSearch() override {
        static QString text;
        return text;
    }

    std::optional<double> riempi(const QString& path, const Selezione& s) override {
        double totale = 0;
        auto tiene = [&](const Rec& r) {
            const auto v = valoreDi(s, lettore_.membro(r), lettore_.data(r),
                                    lettore_.importo ? lettore_.importo(r) : QString());
            if (v) totale += *v;
            return v.has_value();
        };
        if (!fillFromFile<Rec>(path, tiene, lettore_.linea)) return std::nullopt;
        return totale;
    }

private:
    LettoreRiepilogo<Rec> lettore_;
};

class TfrmRiepScadenze : public RiepilogoIscrittoOf<TfrmRiepScadenze, TScadenzaRec> {
    Q_OBJECT
public:
    explicit TfrmRiepScadenze(QWidget* owner = nullptr);
};

class TfrmRiepAbbonamenti : public RiepilogoIscrittoOf<TfrmRiepAbbonamenti, TAbbonamentoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepAbbonamenti(QWidget* owner = nullptr);
};

class TfrmRiepIngressi : public RiepilogoIscrittoOf<TfrmRiepIngressi, TIngressoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepIngressi(QWidget* owner = nullptr);
};

class TfrmRiepCorsi : public RiepilogoIscrittoOf<TfrmRiepCorsi, TCorsoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepCorsi(QWidget* owner = nullptr);
};

class TfrmRiepAllenamenti : public RiepilogoIscrittoOf<TfrmRiepAllenamenti, TAllenamentoRec> {
    Q_OBJECT
public:
    explicit TfrmRiepAllenamenti(QWidget* owner = nullptr);
};

// Opens a summary window of the class given, owned by `owner`, and frees it when it closes.
template <class W>
void MostraRiepilogo(QWidget* owner) {
    W dlg(owner);
    dlg.ShowModal();
}
