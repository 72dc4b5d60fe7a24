#pragma once
// The summaries of the open year's receipts, written once for a month, a quarter and the whole
// year: the receipts of the period listed in file order, paid or not, with the four sums of their
// amounts. A summary states only what sets it apart (RiepilogoValues).
#include "common/listwindow.h"
#include "common/mesi.h"

#include <array>

class QComboBox;
class QToolButton;

struct RiepilogoValues {
    enum class Periodo { Mese, Trimestre, Anno };
    QString name;            // "frmRiepMensile"
    QString caption;
    Periodo periodo;
    QStringList voci;        // the periods to choose from; none for the year
    QString istruzione;      // beside the choice
    QString titoloIniziale;  // the title until a build meets a dated receipt
    QString titolo;          // followed by the period chosen, in small letters, and the year
};

class RiepilogoRicevute : public ListWindow {
    Q_OBJECT
public:
    QWidget* panSelezione;
    QComboBox* cboSelezione;
    QLabel *lblAnno, *lblApri;
    QPushButton* btnVisualizza;
    QToolButton *icoEsci, *icoGuida, *imgGuida;
    QLabel *lblTipologia, *titTipologia;
    QLabel *lblTotImponibile, *lblTotImposta, *lblTotEsente, *lblTotale;
    QLabel* panInfo;
    QPushButton* btnEsci;

    // Lists the receipts of the period and sums them.
    void Costruisci();
    void btnVisualizzaClick() { Costruisci(); }
    void btnEsciClick() { Close(); }
    void icoEsciClick() { Close(); }
    void imgGuidaClick();

protected:
    RiepilogoRicevute(QWidget* owner, RiepilogoValues values);
    void FormShow() override;
    void FormClose() override;
    QString reportTitle() const override;
    QStringList extraLines() const override;

private:
    QWidget* creaSelezione();
    QWidget* creaTitolo();
    QWidget* creaTotali();
    QString annoRiepilogo() const;
    bool nelPeriodo(const MeseAnno& p, const QString& anno, int scelta) const;
    void mostraTotali(const std::array<double, 4>& somme);

    RiepilogoValues values_;
};

template <class Derived>
class RiepilogoRicevuteOf : public RiepilogoRicevute {
protected:
    using RiepilogoRicevute::RiepilogoRicevute;
    QString& lastSearch() override {
        static QString text;
        return text;
    }
};
