/*
 * Builds the program's resident windows into their global pointers and deletes them again.
 * creationOrder pairs each window with a creator that stores a new instance in its global and a
 * destroyer that deletes it and nulls the pointer. createWindows builds only the front entry, the
 * login window, at once. It queues the other creators and shows the login window, asking for the
 * queue to be built after its first paint. registerModules hands the main menu getters that read
 * those globals.
 */
#include "app/windows.h"

#include "courses/frmcorsi.h"
#include "courses/frmistruttori.h"
#include "courses/frmmenucorsi.h"
#include "courses/frmstatcorsi.h"
#include "deadlines/frmscadenzario.h"
#include "members/frmiscritti.h"
#include "members/frmtessera.h"
#include "receipts/frmmenuricevute.h"
#include "receipts/frmricevute.h"
#include "receipts/frmstatistiche.h"
#include "sales/frmmenupreventivi.h"
#include "sales/frmpreventivi.h"
#include "sales/frmservizi.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmstatabbonamenti.h"
#include "subscriptions/frmstatingressi.h"
#include "training/frmallenamenti.h"
#include "training/frmmenuallenamenti.h"
#include "training/frmstatallenamenti.h"

#include <functional>
#include <vector>

namespace {
struct Entry {
    std::function<QWidget*()> create;
    std::function<void()> destroy;
};

template <class T>
Entry window(T*& instance) {
    // Both lambdas capture the global pointer itself by reference, so create writes into it and
    // destroy resets it; deleting a pointer still null does nothing, so destroying a window never
    // created is harmless.
    return {[&instance]() -> QWidget* { return instance = new T(); },
            [&instance] {
                delete instance;
                instance = nullptr;
            }};
}

// The resident windows in their creation order; on-demand dialogs are created at each use.
std::vector<Entry> creationOrder() {
    // The front entry must stay the login window: createWindows builds order.front() at once and
    // shows frmPassword.
    return {
        window(frmPassword),
        window(frmAvvio),
        window(frmCambiaPassword),
        window(frmIscritti),
        window(frmTessera),
        window(frmScadenzario),
        window(frmMenuRicevute),
        window(frmRicevute),
        window(frmStatistiche),
        window(frmMenuPreventivi),
        window(frmPreventivi),
        window(frmServizi),
        window(frmMenuAbbonamenti),
        window(frmAbbonamenti),
        window(frmStatAbbonamenti),
        window(frmMenuIngressi),
        window(frmIngressi),
        window(frmStatIngressi),
        window(frmIstruttori),
        window(frmMenuCorsi),
        window(frmCorsi),
        window(frmStatCorsi),
        window(frmMenuAllenamenti),
        window(frmAllenamenti),
        window(frmStatAllenamenti),
    };
}

// The main menu's tiles: a getter of each module's resident window, in the order of TfrmAvvio::Module.
// A module joins the menu by replacing its nullptr; a tile without a window stays disabled.
void registerModules() {
    // Each getter reads its global when called, not when registered, so it yields the window once
    // that window has been created.
    TfrmAvvio::moduleWindows() = {
        [] { return static_cast<Form*>(frmIscritti); },
        [] { return static_cast<Form*>(frmTessera); },
        [] { return static_cast<Form*>(frmScadenzario); },
        [] { return static_cast<Form*>(frmMenuAbbonamenti); },
        [] { return static_cast<Form*>(frmMenuIngressi); },
        [] { return static_cast<Form*>(frmMenuPreventivi); },
        [] { return static_cast<Form*>(frmMenuRicevute); },
        [] { return static_cast<Form*>(frmMenuCorsi); },
        [] { return static_cast<Form*>(frmIstruttori); },
        [] { return static_cast<Form*>(frmMenuAllenamenti); },
    };
}
}  // namespace

// The login window comes first in the creation order: it is built and painted before the others.
void createWindows() {
    registerModules();
    auto order = creationOrder();
    // Only the login window is built now; moving the remaining creators out leaves this local
    // order with its destroyers only, and destroyWindows makes a fresh order for them.
    order.front().create();
    std::vector<std::function<QWidget*()>> rest;
    for (auto it = order.begin() + 1; it != order.end(); ++it) rest.push_back(std::move(it->create));
    setPendingWindows(std::move(rest));
    frmPassword->Show();
    buildPendingWindowsAfterFirstPaint(frmPassword);
}

void destroyWindows() {
    // Queued creators are dropped first, then every window is deleted in reverse creation order,
    // so the login window goes last.
    setPendingWindows({});
    auto order = creationOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) it->destroy();
}
