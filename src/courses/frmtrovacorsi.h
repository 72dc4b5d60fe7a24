#pragma once
#include "common/listwindow.h"
#include "common/searchwindow.h"

class QLineEdit;
struct TCorsoRec;

// Course list line: name in 40, "  Tipo: ", type in 30, "  Da: ", start, "  A: ", end, "  Scopo: ",
// purpose.
QString LineaCorso(const TCorsoRec& r);

// Shows the course kept with the list's selected line in the courses window, provided the open
// year's file still gives that line there; the section shown and the focus stay as they are.
void MostraCorsoElencato(const ListWindow& list);

// The multi-filter search of the open year's courses; a double click loads the course into the
// courses window when the key is "corsi".
class TfrmTrovaCorsi : public SearchWindowOf<TfrmTrovaCorsi> {
    Q_OBJECT
public:
    explicit TfrmTrovaCorsi(QWidget* owner = nullptr);

    QLineEdit *txtCorso, *txtTipologia, *txtFinalita, *txtLivello, *txtData, *txtDataFine, *txtResponsabile,
        *txtFrequentatori, *txtIstruttori, *txtEsercizi;

    void lstRecordsDblClick() override;

protected:
    void scan(const std::vector<GivenFilter>& given) override;
};

// The courses of the open year that end after today, started or not.
class TfrmCorsiAttivi : public ListWindowOf<TfrmCorsiAttivi> {
    Q_OBJECT
public:
    explicit TfrmCorsiAttivi(QWidget* owner = nullptr);

    void lstRecordsDblClick() override;

protected:
    void FormShow() override;
    void FormClose() override;
};
