#pragma once

#include <QRect>
#include <vector>

namespace widgets {

// A window laid out in fixed pixels for its original texts, laid out anew for
// longer ones, as translations bring: each column of the design widens as far as
// its widest content needs, and whatever lies right of a column moves right by
// as much as it grew. While everything fits, every place stays as designed.
class GrowingColumns {
public:
    // A column of the design, from x = left and width wide, whose contents need
    // `needed` pixels. The columns are added from left to right.
    void Add(int left, int width, int needed);

    // Where the design's x lies once the columns ending at or left of it grew.
    int X(int x) const;
    // A control of the design, moved as its left edge and widened as the
    // columns inside it grew.
    QRect Place(const QRect& design) const;
    // How much the whole design grew.
    int Growth() const;

private:
    struct Shift {
        int from;
        int by;
    };
    std::vector<Shift> FShifts;
};

}  // namespace widgets
