#include "app/windows.h"

#include "courses/frmistruttori.h"
#include "members/frmiscritti.h"
#include "members/frmtessera.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmmenuabbonamenti.h"

#include <functional>
#include <vector>

namespace {
struct Entry {
    std::function<void()> create;
    std::function<void()> destroy;
};

template <class T>
Entry window(T*& instance) {
    return {[&instance] { instance = new T(); },
            [&instance] {
                delete instance;
                instance = nullptr;
            }};
}

// The resident windows in their creation order; on-demand dialogs are created at each use.
std::vector<Entry> creationOrder() {
    return {
        window(frmPassword),
        window(frmAvvio),
        window(frmCambiaPassword),
        window(frmIscritti),
        window(frmTessera),
        window(frmMenuAbbonamenti),
        window(frmAbbonamenti),
        window(frmIstruttori),
    };
}

// The main menu's tiles: a getter of each module's resident window, in the order of TfrmAvvio::Module.
// A module joins the menu by replacing its nullptr; a tile without a window stays disabled.
void registerModules() {
    TfrmAvvio::moduleWindows() = {
        [] { return static_cast<Form*>(frmIscritti); },
        [] { return static_cast<Form*>(frmTessera); },
        nullptr,   // Scadenze: frmScadenzario
        [] { return static_cast<Form*>(frmMenuAbbonamenti); },
        nullptr,   // Ingressi: frmMenuIngressi
        nullptr,   // Preventivi: frmMenuPreventivi
        nullptr,   // Ricevute: frmMenuRicevute
        nullptr,   // Corsi: frmMenuCorsi
        [] { return static_cast<Form*>(frmIstruttori); },
        nullptr,   // Allenamenti: frmMenuAllenamenti
    };
}
}  // namespace

void createWindows() {
    registerModules();
    for (auto& e : creationOrder()) e.create();
    frmPassword->Show();
}

void destroyWindows() {
    auto order = creationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) it->destroy();
}
