#pragma once
// Dates composed of a day, a month picked by its Italian name and a year, as the archive windows
// with day and month combos store them, and the two save checks those windows share: the month
// must be one of the names, the composed date must exist. Each window supplies its own words.
#include "common/archive.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

// The month's number 1..12 for its name ("Gennaio".."Dicembre"), in any letter case, blanks around
// ignored; nothing for any other text.
std::optional<int> NumeroMese(const QString& nome);
// "Gennaio".."Dicembre" for 1..12; empty for any other number.
QString NomeMese(int numero);
// "dd/mm/yyyy" from the trimmed day, the month's two-digit number and the trimmed year; empty when
// the month is no month name.
QString DataComposta(const QString& giorno, const QString& mese, const QString& anno);

// Fails while the month control's text is no month name.
SaveCheck ControlloMese(QWidget* mese, const QString& messaggio, ui::Box kind = ui::Box::Warning);

// The date a composed-date check is about: its controls, and the label that keeps the date composed.
struct DataDaComporre {
    QWidget* giorno;
    QWidget* mese;
    QWidget* anno;
    QLabel* data;
};
// Composes the date into its label and fails while that date does not exist; the message is
// made from the date, and the focus goes to the day.
SaveCheck ControlloDataComposta(const DataDaComporre& d, std::function<QString(const QString& data)> messaggio,
                                ui::Box kind = ui::Box::Plain);
// "Attenzione: la data <data> non esiste." + paragraph break + the window's own second line.
std::function<QString(const QString& data)> DataInesistente(const QString& secondaRiga);

// The month and the year a date text counts in: by the program's date rule when the text reads as
// a date (so "1/3/2024" and "01/03/24" count in March), else by the places of "dd/mm/yyyy", the
// month in characters 4 and 5 and the year in 7 to 10 (so "15/13/2024" still counts in its year).
struct MeseAnno {
    int mese = 0;   // 1..12; 0 when the text gives no month of the year
    QString anno;   // as the text gives it; empty when it gives none
};
MeseAnno MeseAnnoDi(const QString& data);
// The same of a date field's Windows-1252 bytes as the record holds them.
MeseAnno MeseAnnoDiCampo(QByteArrayView data);
