#pragma once
#include "common/listwindow.h"
#include "common/searchwindow.h"

class QLineEdit;
struct TAllenamentoRec;

// Card list line: name in 40, "  Tipo: ", type in 26, "  Da: ", start, "  A: ", end, "  ", member,
// "  Tel. ", contact; the member's name always starts at character 108.
QString LineaAllenamento(const TAllenamentoRec& r);

// The multi-filter search of the open year's cards; a double click loads the card into the
// training-card window when the key is "allenamenti".
class TfrmTrovaAllenamenti : public SearchWindowOf<TfrmTrovaAllenamenti> {
    Q_OBJECT
public:
    explicit TfrmTrovaAllenamenti(QWidget* owner = nullptr);

    QLineEdit *txtAllenamento, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine, *txtTesserato,
        *txtCodFisc, *txtIstruttore, *txtEsercizi;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};

// The cards of the open year that end after today, started or not.
class TfrmAllenamentiAttivi : public ListWindowOf<TfrmAllenamentiAttivi> {
    Q_OBJECT
public:
    explicit TfrmAllenamentiAttivi(QWidget* owner = nullptr);

    void lstRecordsDblClick() override;

protected:
    void FormShow() override;
    void FormClose() override;
};
