#include "widgets/GrowingColumns.h"

namespace widgets {

void GrowingColumns::Add(int left, int width, int needed) {
    if (needed > width) FShifts.push_back({left + width, needed - width});
}

int GrowingColumns::X(int x) const {
    int moved = x;
    for (const Shift& shift : FShifts)
        if (shift.from <= x) moved += shift.by;
    return moved;
}

QRect GrowingColumns::Place(const QRect& design) const {
    const int left = X(design.left());
    return {left, design.top(), X(design.left() + design.width()) - left, design.height()};
}

int GrowingColumns::Growth() const {
    int growth = 0;
    for (const Shift& shift : FShifts) growth += shift.by;
    return growth;
}

}  // namespace widgets
