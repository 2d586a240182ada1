/*
 * Checks the listing of a folder tree, which reports bare file names through a callback, one call
 * per file found. The fixture's List collects those names in the order they are told and expects
 * the listing to succeed; a failure is tested by calling GetAllFileName directly. Each test builds
 * its tree in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/store/AssetPath.h"

namespace floe::test {
namespace {

class AssetPathTest : public ::testing::Test {
protected:
    std::vector<std::string> List(const std::string& folder) {
        std::vector<std::string> names;
        Status listed = AssetPath::GetAllFileName(folder, [&](const std::string& name) { names.push_back(name); });
        EXPECT_TRUE(listed.Ok()) << (listed.Ok() ? "" : listed.ErrorMessage());
        return names;
    }
    TemporaryFolder temp;
};

TEST_F(AssetPathTest, DeeperFilesComeFirstAndEveryCopyOfANameIsReported) {
    WriteFile(temp.path / "a.json", "{}");
    WriteFile(temp.path / "x" / "b.json", "{}");
    EXPECT_EQ(List(temp.path.string()), (std::vector<std::string>{"b.json", "a.json"}));

    WriteFile(temp.path / "y" / "b.json", "{}");
    auto names = List(temp.path.string());
    // Names come without their folders, so two files called b.json can't be told apart; only their
    // number and their place before a.json are checked.
    EXPECT_EQ(std::count(names.begin(), names.end(), "b.json"), 2);
    EXPECT_EQ(names.back(), "a.json");
}

TEST_F(AssetPathTest, SvnFoldersAreSkippedWithEverythingUnderThem) {
    WriteFile(temp.path / "a.json", "{}");
    WriteFile(temp.path / ".svn" / "entries", "");
    // The folder name only ends in ".svn", and that is enough to skip it, nested folders included.
    WriteFile(temp.path / "x.svn" / "deep" / "c.json", "");
    EXPECT_EQ(List(temp.path.string()), std::vector<std::string>{"a.json"});
}

TEST_F(AssetPathTest, BackslashesNameTheSameFolder) {
    WriteFile(temp.path / "x" / "b.json", "{}");
    std::string slashed = (temp.path / "x").string();
    std::string backslashed = slashed;
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(AssetPath::GetPlatformPath(backslashed), slashed);
    EXPECT_EQ(List(backslashed), List(slashed));
}

TEST_F(AssetPathTest, AMissingFolderFailsTheListing) {
    int told = 0;
    Status missing = AssetPath::GetAllFileName((temp.path / "none").string(), [&](const std::string&) { ++told; });
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("none"), std::string::npos) << "it names the folder";
    // The failure comes before any name is told, so a caller has no partial list to undo.
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace floe::test
