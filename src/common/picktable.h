#pragma once
// What a picker does with the record chosen, by window key: each resident window that takes
// records of a kind registers its own action under its key, so the picker serves every window
// without knowing it. Keys are compared exactly; an unknown key writes nothing.
#include <QString>
#include <functional>
#include <map>

template <class Rec>
class PickTable {
public:
    using Pick = std::function<void(const Rec& r, qint64 index)>;

    static void add(const QString& key, Pick pick) { table()[key] = std::move(pick); }
    static const Pick* find(const QString& key) {
        auto it = table().find(key);
        return it == table().end() ? nullptr : &it->second;
    }

private:
    static std::map<QString, Pick>& table() {
        static std::map<QString, Pick> t;
        return t;
    }
};
