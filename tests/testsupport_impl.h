/*
 * Looks up a child widget by type and object name, and fails the test without stopping it when
 * none is found.
 */
#pragma once
#include <QWidget>

template <class T>
T* child(QWidget* parent, const char* name) {
    T* w = parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(w, nullptr) << "no control named " << name;
    return w;
}
