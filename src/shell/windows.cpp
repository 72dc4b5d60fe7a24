/*
 * Keeps the resident windows' global pointers in one list. It creates them in that order, then
 * shows the password window, and destroys them in reverse order.
 */
#include "shell/windows.h"

#include "members/frmiscritti.h"
#include "members/frmtessera.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmpassword.h"

#include <functional>
#include <vector>

namespace {
struct Entry {
    std::function<void()> create;
    std::function<void()> destroy;
};

template <class T>
Entry window(T*& instance) {
    // Both lambdas hold a reference to the global pointer, so create writes the new window into it
    // and destroy sets it back to null.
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
    };
}
}  // namespace

void createWindows() {
    for (auto& e : creationOrder()) e.create();
    frmPassword->Show();
}

void destroyWindows() {
    auto order = creationOrder();
    // Reverse order, so each window goes before the ones created ahead of it.
    for (auto it = order.rbegin(); it != order.rend(); ++it) it->destroy();
}
