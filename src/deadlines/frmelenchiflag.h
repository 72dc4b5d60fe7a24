#pragma once
// The open year's deadlines by the value of one flag: the appointments awaiting confirmation, the
// payments due and the payments made. One list under three classes, so that each keeps its own
// remembered find text. A double click shows the listed deadline in the deadlines window.
#include "common/listwindow.h"
#include "deadlines/frmtrovascadenzario.h"
#include "deadlines/scadenzarec.h"

// Which records a list shows (those whose flag holds exactly the value: "Sì" or "No", case and
// accent included), and its texts.
struct FiltroFlag {
    ShortStr<2> TScadenzaRec::*flag;
    QString value;
    QString name;      // the window's objectName
    QString caption;
    QString title;     // of the printed list
};

// What the three lists share; each class gives only its filter.
namespace flaglist {
ListWindowSettings settings(const FiltroFlag& f);
// The window's caption, size, look and panel.
void layOut(ListWindow* w, const FiltroFlag& f);
// The open year's file.
QString file();
// Whether a record holds the list's value in its flag.
bool keeps(const FiltroFlag& f, const TScadenzaRec& r);
}  // namespace flaglist

template <class Self>
class ElencoFlagOf : public ListWindowOf<Self> {
public:
    void lstRecordsDblClick() override {
        MostraScadenzaElencata(*this);   // whatever its flag now
        this->Close();
    }

protected:
    explicit ElencoFlagOf(QWidget* owner, FiltroFlag f)
        : ListWindowOf<Self>(owner, f.name, flaglist::settings(f)), filtro_(std::move(f)) {
        this->setPlacement(Form::Placement::CentredOnScreen);
        flaglist::layOut(this, filtro_);
    }
    void FormShow() override {
        this->template showListOf<TScadenzaRec>(
            flaglist::file(), [this](const TScadenzaRec& r) { return flaglist::keeps(filtro_, r); }, LineaScadenza);
    }

private:
    FiltroFlag filtro_;
};

// The appointments awaiting confirmation.
class TfrmDaConfermare : public ElencoFlagOf<TfrmDaConfermare> {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* owner = nullptr);
};

// The payments still due (the name is the program's own: it lists what is not yet paid).
class TfrmConfermati : public ElencoFlagOf<TfrmConfermati> {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* owner = nullptr);
};

// The payments made.
class TfrmNonConfermati : public ElencoFlagOf<TfrmNonConfermati> {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* owner = nullptr);
};
