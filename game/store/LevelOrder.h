// Where the level screen shows each track: tracks are added in catalogue order, except that
// track 2 goes first, track 6 to position 4 and track 7 to position 5, so eight tracks show
// as 2, 0, 1, 3, 6, 7, 4, 5. The level list and the level screen's music slices both follow it.
#pragma once

#include <algorithm>
#include <vector>

namespace floe {

class LevelOrder {
public:
    // The position at which track `index` is inserted into a list that holds `size` items.
    static size_t InsertPosition(int index, size_t size) {
        size_t wanted = index == 2 ? 0 : index == 6 ? 4 : index == 7 ? 5 : size;
        return std::min(wanted, size);
    }
    // Adds track `index`'s item to a list being built in catalogue order.
    template <class T>
    static void Place(std::vector<T>& list, int index, T item) {
        list.insert(list.begin() + std::ptrdiff_t(InsertPosition(index, list.size())), std::move(item));
    }
};

}  // namespace floe
