/*
 * Fills a drop-down menu from files in the level folder, then opens, uses and closes it with taps.
 * Filling puts one name in the caption and the template entry, and adds an entry for each further
 * file. Opening runs over several frames as the grid's spacing grows, so tests must step until it
 * has finished before tapping an entry. The fixture records each reported text change, which
 * separates a choice from a mere closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScrollViewFixture.h"
#include "engine/render/Text.h"
#include "engine/ui/GridLayout.h"
#include "game/core/GameConfig.h"
#include "game/screens/MenuGroup.h"

namespace floe::test {
namespace {

// The file menu: a 300x60 caption at y 810..870 with its list hanging below it.
class MenuGroupTest : public ScrollViewFixture {
protected:
    MenuGroupTest() {
        root = Load("FileMenu");
        menu = root ? root->ChildComponent<MenuGroup>("Menu") : nullptr;
        if (menu) menu->onTextChange.AddListener([this](const std::string& text) { changes.push_back(text); });
        Step();
    }
    // The name is appended to the folder path as it stands. Files stay between calls, so a later
    // call adds to what is already there.
    void LevelFiles(const std::vector<std::string>& names) {
        auto folder = GameConfig::JsonSavePath();
        ASSERT_TRUE(folder.Ok());
        for (const std::string& name : names) WriteFile(*folder + name, "{}");
    }
    GameObject* List() { return root->FindChild("Menu/List"); }
    GameObject* Grid() { return root->FindChild("Menu/List/Grid"); }
    std::string Caption() { return root->ChildComponent<Text>("Menu/Caption")->GetText(); }
    // Every child of the grid counts, the template included, so the size is one more than the
    // entries added.
    std::vector<std::string> Entries() {
        std::vector<std::string> texts;
        for (const auto& entry : Grid()->Children()) texts.push_back(entry->ChildComponent<Text>("Text")->GetText());
        return texts;
    }

    GameObject* root = nullptr;
    MenuGroup* menu = nullptr;
    std::vector<std::string> changes;
};

TEST_F(MenuGroupTest, FillingListsTheFolderWithoutMetaFilesTheFirstInTheCaption) {
    // An empty caption means it is not checked: with two files either may come first. The second
    // case finds the first one's files still there, and "b.v2.json" is listed as "b".
    struct Case {
        std::vector<std::string> files;
        std::string caption;
        size_t entries;
    } cases[] = {
        {{"a.json", "a.json.meta"}, "a", 1},
        {{"a.json", "a.json.meta", "b.v2.json", "b.v2.json.meta"}, "", 2},
    };
    for (const Case& c : cases) {
        LevelFiles(c.files);
        // Cleared so that the caption comes from the folder; a name given here would stay.
        menu->defaltName.clear();
        ASSERT_TRUE(menu->SetMusic().Ok());
        std::vector<std::string> shown = Entries();
        ASSERT_EQ(shown.size(), c.entries) << c.files.size();
        EXPECT_EQ(shown.front(), Caption()) << "the template shows the caption's name";
        if (!c.caption.empty()) EXPECT_EQ(Caption(), c.caption);
        for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s << ": cut at its first \".\"";
    }
    // Still two after filling twice, so the second filling did not pile its entries on top of the
    // first's.
    EXPECT_EQ(menu->HaveChildLen(), 2) << "the template and the one entry added";
}

TEST_F(MenuGroupTest, AGivenDefaultNameStaysAndAMissingFolderFails) {
    LevelFiles({"a.json", "b.json"});
    menu->defaltName = "start";
    ASSERT_TRUE(menu->SetMusic().Ok());
    EXPECT_EQ(Caption(), "start");
    // Two files give the template showing "start" and one added entry, not three in all.
    EXPECT_EQ(Entries().size(), 2u) << "the first file is not listed even when the name was given";
    menu->targetPath = "no-such-folder";
    EXPECT_FALSE(menu->SetMusic().Ok());
}

TEST_F(MenuGroupTest, ThePointerOpensTheMenuChoosesAnEntryAndClosesIt) {
    LevelFiles({"a.json", "b.json", "c.json"});
    ASSERT_TRUE(menu->SetMusic().Ok());
    menu->AddListen();
    auto* layout = Grid()->GetComponent<GridLayout>();
    EXPECT_EQ(menu->Oldpos(), -60);
    EXPECT_FALSE(List()->ActiveSelf());

    Tap(Middle(*root->FindChild("Menu")));
    EXPECT_TRUE(List()->ActiveSelf());
    EXPECT_TRUE(menu->IsMove());
    // The bound of 20 frames makes an opening that never ends fail the checks below instead of
    // hanging.
    for (int frame = 0; frame < 20 && menu->IsMove(); ++frame) Step();
    EXPECT_FALSE(menu->IsUp()) << "open";
    // Eight steps of 8 from -60 would give 4, but the spacing comes to rest at 6.
    EXPECT_EQ(layout->spacing.y, 6);
    // From -60 by 8 a frame, the spacing passes 0 on the eighth frame; the area grew each.
    EXPECT_EQ(List()->GetComponent<UiRect>()->sizeDelta.y, 8 * 30);

    GameObject* third = Grid()->Children()[2].get();
    // Read from the entry before the tap, so the test does not depend on the order in which the
    // files were listed.
    std::string name = third->ChildComponent<Text>("Text")->GetText();
    Tap(Middle(*third));
    EXPECT_EQ(Caption(), name);
    // Exactly one change: filling the menu set the caption too, but reported nothing.
    EXPECT_EQ(changes, std::vector<std::string>{name});
    EXPECT_TRUE(menu->IsUp());
    EXPECT_FALSE(List()->ActiveSelf());
    EXPECT_EQ(layout->spacing.y, -60) << "closed spacing back";

    Tap(Middle(*root->FindChild("Menu")));
    Step(20);
    Tap(Middle(*root->FindChild("Menu")));
    EXPECT_TRUE(menu->IsUp()) << "the caption closes an open menu";
    EXPECT_FALSE(List()->ActiveSelf());
    // Closing by the caption chooses nothing, so the count is still the one from the entry.
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace floe::test
