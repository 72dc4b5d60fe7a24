#pragma once
// The check dialogs (tax code, VAT number, card number, IBAN) driven as the operator does: prefill,
// typing, "Controlla", and what it showed.
#include "core/routines.h"
#include "testsupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {
// What one press of "Controlla" did: the box shown and whether the dialog stayed open.
struct Outcome {
    ui::Shown box{ui::Box::Plain, {}};
    bool open = false;
    QString edit;
};

struct CheckCase {
    QString prefill;   // written by the caller before the dialog is shown
    QString typed;     // typed into the edit while it is shown
    ui::Box kind;
    QString message;
    bool staysOpen;
};
}  // namespace

class CheckDialogTest : public ProgramTest {
protected:
    template <class Dialog>
    Outcome run(const CheckCase& c, QLineEdit* Dialog::*edit) {
        Outcome out;
        script.onModal = [&](QDialog& d) {
            auto& dlg = static_cast<Dialog&>(d);
            if (!c.typed.isEmpty()) typeText(dlg.*edit, c.typed);
            out.edit = (dlg.*edit)->text();
            dlg.btnControlla->click();
            out.open = dlg.isVisible();
            if (!ui::shownBoxes().empty()) out.box = ui::shownBoxes().back();
        };
        ui::installScript(script);
        Dialog dlg;
        (dlg.*edit)->setText(c.prefill);
        dlg.ShowModal();
        EXPECT_EQ(ui::shownBoxes().size(), 1u);
        return out;
    }

    // Each case: the one box shown, its exact text, and whether the dialog stayed open.
    template <class Dialog, size_t N>
    void checkAll(const CheckCase (&cases)[N], QLineEdit* Dialog::*edit) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE((c.prefill + "|" + c.typed).toStdString());
            Outcome out = run(c, edit);
            EXPECT_EQ(out.box.kind, c.kind);
            EXPECT_EQ(out.box.text, c.message);
            EXPECT_EQ(out.open, c.staysOpen);
            EXPECT_EQ(out.edit, UpperCase(Trim(out.edit)));
        }
    }
};
