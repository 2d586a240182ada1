// The desktop's stand-in for the social apps: where the pictures folder is, a new copy of the
// card for every share, and the web share pages with the text encoded into them.
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "ScopedEnvironment.h"
#include "engine/device/UserDirs.h"
#include "game/online/DesktopSharing.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;

// A value counts only in double quotes and only if it is absolute or starts with $HOME as a whole
// word: "$HOMEX/Bilder" is not read as the home folder plus "X/Bilder". A trailing slash is
// dropped, so "$HOME/" gives the home folder itself. Spaces around the key and the equals sign are
// allowed, and other entries and comments are passed over.
TEST(UserDirsTest, ThePicturesEntryIsReadAsTheDesktopWritesIt) {
    const fs::path home = "/home/ann";
    struct Case {
        const char* file;
        std::optional<fs::path> pictures;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_PICTURES_DIR = \"$HOME/Photos/2024\"  \n",
         home / "Photos/2024"},
        {"XDG_PICTURES_DIR=\"/srv/pictures\"\n", fs::path("/srv/pictures")},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", home},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", home},
        {"XDG_PICTURES_DIR=$HOME/Bilder\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEX/Bilder\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(UserDirs::ReadEntry(c.file, "XDG_PICTURES_DIR", home), c.pictures) << c.file;
}

TEST(UserDirsTest, TheFolderComesFromUserDirsElseItIsPicturesInTheHomeFolder) {
    TemporaryFolder temp;
    Environment env;
    // HOME and the configuration folder both point into the temporary folder, so the settings of
    // whoever runs the test play no part.
    env.Set("HOME", temp.path.string());
    env.Set("XDG_CONFIG_HOME", (temp.path / "config").string());
    EXPECT_EQ(*UserDirs::PicturesFolder(), temp.path / "Pictures") << "no user-dirs.dirs";
    WriteFile(temp.path / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(*UserDirs::PicturesFolder(), temp.path / "Bilder");
    WriteFile(temp.path / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(*UserDirs::PicturesFolder(), temp.path / "Pictures") << "the home folder itself means none";
    // With the variable unset, the file in .config under HOME is read. The earlier file in config/
    // still exists but no longer counts, so the answer changes from Pictures to Fotos.
    env.Set("XDG_CONFIG_HOME", std::nullopt);
    WriteFile(temp.path / ".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(*UserDirs::PicturesFolder(), temp.path / "Fotos") << "the default configuration folder";
    // Without HOME there is nothing to build even the fallback folder from, so the call gives an
    // error instead of a path.
    env.Set("HOME", std::nullopt);
    EXPECT_FALSE(UserDirs::PicturesFolder().Ok());
}

TEST(DesktopSharingTest, EachShareSavesANewCopyAndNeverWritesOverAnOlderFile) {
    TemporaryFolder temp;
    WriteFile(temp.path / "card.png", "first card");
    // Nothing creates this folder beforehand, so the first SaveCopy has to.
    const fs::path folder = temp.path / "Pictures/Floe";
    auto first = DesktopSharing::SaveCopy(temp.path / "card.png", folder);
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    // The same source file gets new contents between the shares. The first copy must still read
    // "first card" afterwards, which a link to the source or a reused name would break.
    WriteFile(temp.path / "card.png", "second card");
    auto second = DesktopSharing::SaveCopy(temp.path / "card.png", folder);
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), folder);
    EXPECT_EQ(first->extension(), ".png");
    EXPECT_EQ(ReadWholeFile(*first), "first card");
    EXPECT_EQ(ReadWholeFile(*second), "second card");
    EXPECT_FALSE(DesktopSharing::SaveCopy(temp.path / "missing.png", folder).Ok());
}

TEST(DesktopSharingTest, WebTargetsGetTheirHttpsPageWithTheTextEncoded) {
    const std::string text = "100% on 8? Yes & more #floe";
    // Each reserved character becomes a percent code: % is %25, a space %20 and not a plus sign, ?
    // is %3F, & is %26 and # is %23. Left as they are, & would end the text parameter and # would
    // start the fragment.
    const std::string encoded = "100%25%20on%208%3F%20Yes%20%26%20more%20%23floe";
    struct Case {
        ShareType type;
        // No page means that the app has no web address to share to, and WebAddress must then
        // return nothing.
        std::optional<std::string> page;  // the address before the text
    } cases[] = {
        {ShareType::Twitter, "https://twitter.com/intent/tweet?text="},
        {ShareType::Facebook, "https://www.facebook.com/sharer/sharer.php?u=https%3A%2F%2Fgleamtide.com%2Ffloe&quote="},
        {ShareType::Tumblr, "https://www.tumblr.com/widgets/share/tool?posttype=text&content="},
        {ShareType::WhatsApp, "https://wa.me/?text="},
        {ShareType::Line, "https://line.me/R/share?text="},
        {ShareType::Instagram, std::nullopt},
        {ShareType::FacebookMessenger, std::nullopt},
        {ShareType::Wechat, std::nullopt},
        {ShareType::WechatMoment, std::nullopt},
    };
    for (const auto& c : cases) {
        auto address = DesktopSharing::WebAddress(c.type, text);
        // The encoded text comes last in every address, so the expected value is simply the prefix
        // plus `encoded`. Facebook's prefix already holds an encoded page address of its own,
        // which must not be encoded again.
        EXPECT_EQ(address, c.page ? std::optional<std::string>(*c.page + encoded) : std::nullopt)
            << ShareTypeName(c.type);
    }
}

}  // namespace
}  // namespace floe::test
