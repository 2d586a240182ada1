// Which of a fixed ring of item views shows which position of a longer list. The views sit
// in a row; `First` and `Last` are the views at its two ends, showing the list positions
// (from 0) `FirstPosition` and `LastPosition`. Moving on recycles the first view to show the
// position after the last; moving back recycles the last view to show the position before
// the first, which may lie before the list's start: the caller decides what that means.
#pragma once

namespace floe {

class ItemRing {
public:
    struct Recycled {
        int view;      // index of the view that jumped to the other end
        int position;  // the list position it shows now
    };

    void Reset(int views);
    Recycled Forward();
    Recycled Back();

    int Views() const { return views; }
    int First() const { return first; }
    int Last() const { return last; }
    int FirstPosition() const { return firstPosition; }
    int LastPosition() const { return lastPosition; }

private:
    int Wrap(int index) const { return (index % views + views) % views; }

    int views = 0;
    int first = 0, last = -1;
    int firstPosition = 0, lastPosition = -1;
};

}  // namespace floe
