#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

// The object of type W named `name` among root's descendants (the first made,
// when there are several). A window keeps its controls to itself: the tests and
// the benchmarks reach them by the names they were given. A missing one throws,
// which fails the running test with the name rather than crashing it.
template <class W>
W* Find(const QObject& root, const char* name) {
    W* found = root.findChild<W*>(QLatin1String(name));
    if (found == nullptr)
        throw std::logic_error(std::string("no ") + W::staticMetaObject.className() + " named " +
                               name + " in " + root.metaObject()->className());
    return found;
}
