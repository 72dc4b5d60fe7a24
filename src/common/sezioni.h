#pragma once
// What the card windows of zero-terminated records share (courses, training cards): the sections,
// one panel at a time, each shown by its button or the icon beside it (the rectangle behind the
// active section's button is crimson, the others white, and showing a section puts the focus on
// its first field; a save check that brings a panel forward colours its section the same way);
// the warnings of memos longer than their fields.
#include "common/archive.h"

#include <QColor>
#include <QString>
#include <vector>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QWidget;

struct Sezione {
    QAbstractButton* btn;
    QAbstractButton* ico;
    QWidget* pan;
    QWidget* bkg;     // the rectangle behind the button
    QWidget* first;   // the field that takes the focus
};

class Sezioni {
public:
    // The panels go into `stack`, in order; buttons and icons show their section.
    Sezioni(QStackedWidget* stack, std::vector<Sezione> sezioni);

    void mostra(int i);
    int corrente() const;
    const Sezione& operator[](int i) const { return sezioni_[size_t(i)]; }

private:
    void colora(int attiva);

    QStackedWidget* stack_;
    std::vector<Sezione> sezioni_;
};

// The colour behind the active section's button.
QColor coloreSezioneAttiva();

// A memo whose text may be longer than its record field: its name in the warning, its limit and
// the section panel brought forward with it.
struct CapienzaMemo {
    QPlainTextEdit* memo;
    QString nome;
    int limite;
    QWidget* sezione;
};

// The characters a memo stores: a line break takes two (CR LF).
int caratteriMemo(const QPlainTextEdit* memo);
// One step of a save for each memo: a memo over its limit gets its warning, its section comes
// forward and it takes the focus; the save goes on and stores the memo cut to its field.
std::vector<SaveCheck> avvisiCapienza(const std::vector<CapienzaMemo>& memo);

