/*
 * Checks ItemRing by running it beside a plain model that keeps the views in a vector in screen
 * order. A step moves the ring, gives the recycled view its new position and moves it to the other
 * end of the model, after which the two are compared. A second test fixes the exact view and
 * position for a short walk both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ItemRing.h"

namespace floe::test {
namespace {

// Plays a ring of views over a list: `shown[view]` is the position each view shows and
// `order` the views from the first end to the last, as their places on screen would be.
struct RingModel {
    explicit RingModel(int views) : shown(size_t(views)) {
        ring.Reset(views);
        for (int v = 0; v < views; ++v) {
            shown[size_t(v)] = v;
            order.push_back(v);
        }
    }
    void Forward() {
        // The model drops its own front view, whatever view the ring names. If the ring picked
        // another, that view would stand in the order twice with one position, and Fault() would
        // report it.
        ItemRing::Recycled r = ring.Forward();
        shown[size_t(r.view)] = r.position;
        order.erase(order.begin());
        order.push_back(r.view);
    }
    void Back() {
        ItemRing::Recycled r = ring.Back();
        shown[size_t(r.view)] = r.position;
        order.pop_back();
        order.insert(order.begin(), r.view);
    }
    // Empty when the views show consecutive positions in screen order and the ring agrees.
    std::string Fault() const {
        // Both ends are read without a check, so a model needs at least one view.
        if (ring.First() != order.front()) return "first end is view " + std::to_string(ring.First());
        if (ring.Last() != order.back()) return "last end is view " + std::to_string(ring.Last());
        for (size_t i = 0; i < order.size(); ++i)
            if (shown[size_t(order[i])] != ring.FirstPosition() + int(i))
                return "view " + std::to_string(order[i]) + " shows " + std::to_string(shown[size_t(order[i])]);
        if (ring.LastPosition() != ring.FirstPosition() + ring.Views() - 1) return "ends are not a ring apart";
        return {};
    }
    ItemRing ring;
    std::vector<int> shown;
    std::vector<int> order;
};

TEST(UiItemRingTest, ViewsKeepShowingConsecutivePositionsGoingBothWaysFarPastTheEnds) {
    RingModel m(5);
    for (int i = 0; i < 23; ++i) {
        m.Forward();
        ASSERT_EQ(m.Fault(), "") << "after forward step " << i;
    }
    EXPECT_EQ(m.ring.FirstPosition(), 23);
    EXPECT_EQ(m.ring.First(), 23 % 5) << "the ends wrap round the views";
    for (int i = 0; i < 40; ++i) {
        m.Back();
        ASSERT_EQ(m.Fault(), "") << "after back step " << i;
    }
    EXPECT_EQ(m.ring.FirstPosition(), -17) << "going back past the list's start is the caller's to stop";
    // View p mod 5 shows position p, so the last position, -17 + 4 = -13, belongs to view 2. In
    // C++ the result of % keeps the sign of the dividend, hence the added 5: -13 % 5 is -3, and -3
    // + 5 is 2.
    EXPECT_EQ(m.ring.Last(), ((4 - 17) % 5 + 5) % 5);
}

TEST(UiItemRingTest, TheRecycledViewIsTheOneAtTheEndLeftBehind) {
    struct Case {
        bool forward;
        int view, position;
    } steps[] = {{true, 0, 4}, {true, 1, 5}, {false, 1, 1}, {false, 0, 0}, {false, 3, -1}};
    ItemRing ring;
    ring.Reset(4);
    // The steps build on each other: after two forward, views 2, 3, 0, 1 show positions 2 to 5, so
    // going back takes view 1 first, then 0, then 3.
    for (const Case& c : steps) {
        ItemRing::Recycled r = c.forward ? ring.Forward() : ring.Back();
        EXPECT_EQ(r.view, c.view) << (c.forward ? "forward" : "back") << " to " << c.position;
        EXPECT_EQ(r.position, c.position);
    }
}

}  // namespace
}  // namespace floe::test
