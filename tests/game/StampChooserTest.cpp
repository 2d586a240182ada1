// The stamp chooser of the result screen and the detail view of a stamp, in the game scene
// with the stamp templates in place: the slots it lays out, the card it sets, its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StampSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/screens/StampItem.h"

namespace floe::test {
namespace {

// The numbers 1 to count, as a player holding the lowest stamps would have them; a count of 0
// gives an empty set.
std::set<int> FirstStamps(int count) {
    std::set<int> numbers;
    for (int n = 1; n <= count; ++n) numbers.insert(n);
    return numbers;
}

// Each test first calls Open, which loads the scene and presses through to the chooser; the
// helpers then look their objects up by path on each call and keep no pointers. They need a loaded
// scene, since Result dereferences the existing result screen.
class StampChooserTest : public StampSceneFixture {
protected:
    GameObject* Chooser() { return Result().Object().FindChild("Stamps"); }
    GameObject* Grid() { return Chooser()->FindChild("StampList/GridElement"); }
    // Counts from 0 in the grid's child order; an index past the last child is refused by at()
    // instead of reading beyond the list.
    GameObject* Slot(size_t i) { return Grid()->Children().at(i).get(); }
    GameObject* Detail() { return Chooser()->FindChild("StampDetail"); }
    // The chooser opened by the result screen's stamp button.
    ::testing::AssertionResult Open(const std::set<int>& collected) {
        // The pages must be in place before the chooser opens, as the slots are checked against
        // them. A failed load is passed on with its own message.
        if (auto loaded = LoadWithPages(StampPages(collected)); !loaded) return loaded;
        Result().StampImage();
        Step();
        if (!Chooser()->ActiveInHierarchy()) return ::testing::AssertionFailure() << "the chooser stays hidden";
        return ::testing::AssertionSuccess();
    }
    static std::string Picture(GameObject* o, const char* path) {
        Image* image = o->ChildComponent<Image>(path);
        return image ? image->picture.Ref().ToString() : "<none>";
    }
    static Color Tint(GameObject* o, const char* path) { return o->ChildComponent<Image>(path)->GetColor(); }
    static std::string Caption(GameObject* o, const char* path) { return o->ChildComponent<Text>(path)->GetText(); }
    // Reads the object's own flag only, so it can be true under a hidden parent. Open asks for
    // ActiveInHierarchy instead, because there the chooser must really be on screen.
    static bool Shown(GameObject* o, const char* path) { return o->FindChild(path)->ActiveSelf(); }
    std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (const auto& child : Grid()->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(StampChooserTest, ThreeCollectedStampsGiveThreeSlotsAndTwelveEmptyOnes) {
    ASSERT_TRUE(Open({1, 2, 9}));
    // Three collected names first, then the resize appends locked ones up to 15, which makes the
    // twelve empty slots.
    std::vector<std::string> expected(3, "StampSlot");
    expected.resize(15, "StampSlotLock");
    EXPECT_EQ(SlotNames(), expected);

    // Collected stamps come first in number order, so index 2 holds stamp 9. The expected captions
    // fit four stamps to a group: 9 is the first of group 3, hence 03-01 and background 3, and 20
    // is the fourth of group 5, hence 05-04.
    GameObject* third = Slot(2);
    EXPECT_TRUE(Shown(third, "Content"));
    EXPECT_EQ(Picture(third, "Content/Image"), "Stamps/9");
    EXPECT_EQ(Picture(third, "Content/ImageBG"), "Stamps/stamp_bg3");
    EXPECT_EQ(Caption(third, "Content/name"), "FLOE(03-01)");
    EXPECT_EQ(third->GetComponent<Image>()->picture.Ref().ToString(), "Pictures/Result/stamp_slot");
    ASSERT_TRUE(third->GetComponent<StampItem>()->stampModel.has_value());
    EXPECT_EQ(third->GetComponent<StampItem>()->stampModel->number, 9);

    // Both expected pictures equal the slot's index plus 2 (3 gives 5, 14 gives 16), so they
    // follow the place in the grid and not the lowest uncollected number, which is 3 here.
    EXPECT_EQ(Picture(Slot(3), "Content/Image"), "Stamps/5") << "the first empty slot";
    EXPECT_EQ(Picture(Slot(14), "Content/Image"), "Stamps/16");
}

TEST_F(StampChooserTest, TwentyCollectedStampsGiveTwentySlotsAndNoEmptyOne) {
    // Twenty is more than the 15 places filled in the test above, so the grid has to grow and add
    // no locked slot.
    ASSERT_TRUE(Open(FirstStamps(20)));
    EXPECT_EQ(SlotNames(), std::vector<std::string>(20, "StampSlot"));
    EXPECT_EQ(Caption(Slot(19), "Content/name"), "FLOE(05-04)");
}

TEST_F(StampChooserTest, TappingACollectedStampPutsItOnTheCardAndClosesTheChooser) {
    ASSERT_TRUE(Open({1, 2, 9}));
    // The refused tap comes first, while the chooser is still open: a tap that counts would close
    // it and store an index, and neither could then be told apart.
    StampItem* first = Slot(0)->GetComponent<StampItem>();
    first->stampModel->locked = 0;  // a slot whose stamp is not collected does nothing
    first->ClickOnResult();
    EXPECT_TRUE(Chooser()->ActiveSelf());
    EXPECT_EQ(PrefsManager::GetStampIndex(), 0);

    // Clicking the button rather than calling the handler also tests that the slot's button is
    // connected to it. Index 1 holds stamp 2, the number expected in the preferences and on the
    // card.
    Slot(1)->GetComponent<Button>()->Click();
    EXPECT_FALSE(Chooser()->ActiveSelf());
    EXPECT_EQ(PrefsManager::GetStampIndex(), 2);
    EXPECT_EQ(Picture(&Result().Object(), "PauseView/ShareContent/Bg/Stamp/Content/Image"), "Stamps/2");
}

TEST_F(StampChooserTest, TheCloseButtonHidesTheChooser) {
    ASSERT_TRUE(Open({1}));
    Chooser()->FindChild("Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(Chooser()->ActiveSelf());
}

TEST_F(StampChooserTest, TheDetailViewShowsACollectedStampLargeWithItsCode) {
    ASSERT_TRUE(Open({1, 2, 9}));
    EXPECT_FALSE(Detail()->ActiveSelf());
    Slot(1)->FindChild("Detail")->GetComponent<Button>()->Click();  // the slot's own detail button
    ASSERT_TRUE(Detail()->ActiveSelf());
    EXPECT_TRUE(Shown(Detail(), "Image1/Stamp/TextCode"));
    EXPECT_TRUE(Shown(Detail(), "Image1/Stamp/TextTime"));
    // This text carries the hint for a missing stamp, so it stays hidden while code and time are
    // shown.
    EXPECT_FALSE(Shown(Detail(), "Image1/Text"));
    EXPECT_EQ(Caption(Detail(), "Image1/Stamp/TextCode"), "FLOE(01-02)");
    EXPECT_EQ(Picture(Detail(), "Image1/Stamp/Image"), "Stamps/Large/2");
    EXPECT_EQ(Picture(Detail(), "Image1/Stamp"), "Stamps/Large/stamp_bg_large1");
    EXPECT_EQ(Tint(Detail(), "Image1/Stamp/Image"), StampItem::stampNormalColor);
    EXPECT_EQ(Tint(Detail(), "Image1/Stamp"), StampItem::stampNormalColor);

    Detail()->FindChild("Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(Detail()->ActiveSelf());
    EXPECT_TRUE(Chooser()->ActiveSelf()) << "only the detail view closes";
}

TEST_F(StampChooserTest, TheDetailViewShowsAMissingStampAsASilhouetteWithItsHint) {
    ASSERT_TRUE(Open({1}));
    StampItem* item = Slot(0)->GetComponent<StampItem>();
    // The slot of stamp 1 is handed the model of stamp 27, which this player has not collected. It
    // must be replaced before Click, which fills the detail view from it.
    item->stampModel = *StampsManager::Instance().GetStampModel(27);
    item->Click();
    ASSERT_TRUE(Detail()->ActiveSelf());
    EXPECT_FALSE(Shown(Detail(), "Image1/Stamp/TextCode"));
    EXPECT_FALSE(Shown(Detail(), "Image1/Stamp/TextTime"));
    EXPECT_TRUE(Shown(Detail(), "Image1/Text"));
    EXPECT_EQ(Caption(Detail(), "Image1/Text"), item->stampModel->achieveDes);
    // Without this, an empty hint would match an empty caption and the comparison above would
    // prove nothing.
    EXPECT_FALSE(item->stampModel->achieveDes.empty());
    EXPECT_EQ(Picture(Detail(), "Image1/Stamp/Image"), "Stamps/Large/27");
    // Only the stamp's picture is darkened to a silhouette; the backing behind it keeps the normal
    // colour.
    EXPECT_EQ(Tint(Detail(), "Image1/Stamp/Image"), StampItem::stampBGLockColor);
    EXPECT_EQ(Tint(Detail(), "Image1/Stamp"), StampItem::normalColor);
}

}  // namespace
}  // namespace floe::test
