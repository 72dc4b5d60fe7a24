#pragma once
// The deadlines in a grid, exported to a spreadsheet: the whole open year, the imminent
// deadlines, those of the calendar's day and those of its month. The last three come in order of
// date and time by their "Codice univoco".
#include "common/gridwindow.h"
#include "deadlines/scadenzarec.h"

#include <QDate>

// Month, day, hour and minutes, two digits each: the order of a year's deadlines.
QString CodiceUnivoco(const TScadenzaRec& r);

// What the four grids share: the columns (with each window's few differences) and the help.
class GrigliaScadenze : public GridWindowOf<TScadenzaRec> {
    Q_OBJECT
public:
    enum class Tipo { Archivio, Imminenti, Giornaliere, Mensili };

    void cmdGuidaClick() override;

protected:
    GrigliaScadenze(QWidget* owner, const QString& name, Tipo tipo, GridWindowSettings settings);
    // Shows the kept records of a year's file in order of date and time.
    void riempiOrdinata(const QString& anno, const std::function<bool(const TScadenzaRec&)>& keep);

private:
    Tipo tipo_;
};

// Every deadline of the year open in the deadlines window, in file order.
class TfrmExpScadenzario : public GrigliaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget* owner = nullptr);
    void CaricaGriglia() override;
};

// The deadlines of the current year whose notice period has begun and whose day has not passed.
class TfrmExpImminenti : public GrigliaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget* owner = nullptr);
    void CaricaGriglia() override { CaricaGiorno(today()); }
    void CaricaGiorno(const QDate& oggi);
};

// The deadlines of the day chosen in the deadlines window's calendar.
class TfrmExpGiornaliere : public GrigliaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget* owner = nullptr);
    void CaricaGriglia() override;
    void CaricaGiorno(const QDate& giorno);
};

// The deadlines of the month of the day chosen in the deadlines window's calendar.
class TfrmExpMensili : public GrigliaScadenze {
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget* owner = nullptr);
    void CaricaGriglia() override;
    void CaricaMese(const QDate& giorno);
};
