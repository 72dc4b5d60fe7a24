#pragma once
// The controls that a shared dialog writes into, by window key. Each resident window adds its own
// keys when it is created (one line per key), so a dialog knows only the keys of windows that
// exist; an entry whose window has been destroyed counts as an unknown key.
#include <QPointer>
#include <QString>
#include <map>

template <class Target>
class WindowKeys {
public:
    void add(const QString& key, Target* target) { targets_[key] = target; }
    // Keys are compared exactly and case-sensitively.
    Target* find(const QString& key) const {
        auto it = targets_.find(key);
        return it == targets_.end() ? nullptr : it->second.data();
    }

private:
    std::map<QString, QPointer<Target>> targets_;
};
