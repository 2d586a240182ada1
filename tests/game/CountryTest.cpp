/*
 * Checks the country data from two sides: the shipped list and flag sheet against each other, and
 * the list parser and name lookup against small lists written by the tests. Flags go from a code
 * to a PictureRef and from there to a slice of the sheet, whose name and size are compared. Names
 * go through the shared JsonManager, which keeps its name map after the first lookup, so a test
 * that changes the list or the location puts a new manager in its place before asking again.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/render/PictureLibrary.h"
#include "game/core/CountryFlag.h"
#include "game/core/CountryList.h"
#include "game/core/JsonManager.h"

namespace floe::test {
namespace {

// The shipped country list and flag sheet.
class ShippedCountryTest : public GameFixture {
protected:
    ShippedCountryTest() { Resources::SetRoot(FLOE_SOURCE_DATA); }
    // The reference is resolved in two steps: its path picks the picture and its slice picks the
    // part of that picture.
    const PictureSlice* SliceOf(const PictureRef& ref) { return PictureLibrary::Get(ref.path)->FindSlice(ref.slice); }
};

// Matches upper-case codes only, which is enough for the codes of the shipped list; the flag
// lookup itself also takes "tw" or "hK".
bool SharesTheFlag(const std::string& code) { return code == "TW" || code == "HK" || code == "MO"; }

TEST_F(ShippedCountryTest, EveryListedCountryHasItsOwnFlagOfOneSize) {
    CountryFlag flags;
    auto list = JsonManager::Instance().CountryList();
    ASSERT_TRUE(list.Ok()) << list.ErrorMessage();
    ASSERT_GT((*list)->countrylist.size(), 200u);
    // Checked ahead of the loop so that a sheet that did not load is reported as such, not as a
    // fault of the first country.
    ASSERT_FALSE(PictureLibrary::Get(CountryFlag::SHEET)->IsPlaceholder());
    for (const Country& country : (*list)->countrylist) {
        EXPECT_EQ(country.flag, country.code);
        auto sprite = flags.GetSpriteByCountryCode(country.code);
        ASSERT_TRUE(sprite) << country.code;
        const PictureSlice* slice = SliceOf(*sprite);
        ASSERT_NE(slice, nullptr) << country.code;
        // The three sharing codes resolve to the slice named "CN", so only their size is compared.
        if (!SharesTheFlag(country.code)) {
            EXPECT_EQ(slice->name, country.code);
        }
        EXPECT_EQ(slice->rect.width, 64) << country.code;
        EXPECT_EQ(slice->rect.height, 48) << country.code;
    }
}

TEST_F(ShippedCountryTest, TaiwanHongKongAndMacaoShowTheFlagAtPosition57) {
    CountryFlag flags;
    // The position is used as an index on the next line, so the list must be longer than it.
    ASSERT_GT(flags.Sprites().size(), CountryFlag::SHARED_FLAG);
    const PictureRef& shared = flags.Sprites()[CountryFlag::SHARED_FLAG];
    EXPECT_EQ(SliceOf(shared)->name, "CN");
    for (const char* code : {"TW", "HK", "MO", "tw", "hK"})
        EXPECT_EQ(flags.GetSpriteByCountryCode(code), shared) << code;
    // China's own code must lead to the very same reference, which ties the fixed position to the
    // slice found by name. If the order of the sheet's slices changed, this or the name check
    // above would fail.
    EXPECT_EQ(flags.GetSpriteByCountryCode("CN"), shared);
}

TEST_F(ShippedCountryTest, CodesAreUpperCasedAndUnknownOnesHaveNoFlag) {
    CountryFlag flags;
    const std::pair<const char*, const char*> sameFlag[] = {{"cn", "CN"}, {"de", "DE"}, {"Us", "US"}, {"gB", "GB"}};
    for (const auto& [written, upper] : sameFlag) {
        auto flag = flags.GetSpriteByCountryCode(written);
        ASSERT_TRUE(flag) << written;
        EXPECT_EQ(flag, flags.GetSpriteByCountryCode(upper)) << written;
        EXPECT_EQ(SliceOf(*flag)->name, upper);
    }
    // "XK" and "ZZ" are well formed but have no flag, "C" and "CNN" have the wrong length, and
    // "57" and "#0" show that a position is not taken for a code.
    for (const char* code : {"", "ZZ", "XK", "C", "CNN", "57", "#0"})
        EXPECT_FALSE(flags.GetSpriteByCountryCode(code)) << code;
}

// A list of our own in a resource folder of its own.
class CountryListTest : public EngineGameFixture {
protected:
    // Writes the list where the resource path Country/Country-CN leads under the new root. Call it
    // before the first lookup, since names already mapped stay as they are.
    void UseList(const std::string& text) {
        WriteFile(temp.path / "res" / "Country" / "Country-CN.json", text);
        Resources::SetRoot(temp.path / "res");
    }
};

TEST_F(CountryListTest, ReadsTheFourMembersOfEveryCountryInFileOrder) {
    // Germany stands before Angola here, so a parser that sorted by name or code would fail. The
    // second code is lower case while its flag is upper case, which shows that neither is altered
    // or derived from the other.
    auto list = CountryList::Parse(R"({"countrylist": [
        {"name": "Germany", "code": "DE", "cn_name": "德国", "flag": "DE"},
        {"name": "Angola", "code": "ao", "cn_name": "安哥拉", "flag": "AO"}]})");
    ASSERT_TRUE(list.Ok()) << list.ErrorMessage();
    ASSERT_EQ(list->countrylist.size(), 2u);
    const Country& angola = list->countrylist[1];
    EXPECT_EQ(list->countrylist[0].code, "DE");
    EXPECT_EQ(angola.name, "Angola");
    EXPECT_EQ(angola.code, "ao") << "kept as written";
    EXPECT_EQ(angola.cn_name, "安哥拉");
    EXPECT_EQ(angola.flag, "AO");
    EXPECT_TRUE(CountryList::Parse(R"({"countrylist": []})").Ok());
}

TEST_F(CountryListTest, RefusesAnyFaultNamingIt) {
    const std::string de = R"({"name": "Germany", "code": "DE", "cn_name": "德国", "flag": "DE"})";
    // Each text has one fault, and `fault` is a part of the message it must give. Countries are
    // counted from 0, so "FR" placed after a valid Germany is reported as country 1.
    struct Case {
        std::string text;
        std::string fault;
    } cases[] = {
        {"{", "not valid JSON"},
        {"[]", "\"countrylist\" alone"},
        {R"({"countries": []})", "\"countrylist\" alone"},
        {R"({"countrylist": [], "version": 1})", "\"countrylist\" alone"},
        {R"({"countrylist": {}})", "must be an array"},
        {R"({"countrylist": [)" + de + R"(, "FR"]})", "country 1: expected an object"},
        {R"({"countrylist": [{"name": "Germany", "code": "DE", "cn_name": "德国"}]})",
         "country 0: \"flag\" is missing"},
        {R"({"countrylist": [{"name": 7, "code": "DE", "cn_name": "德国", "flag": "DE"}]})", "\"name\" must be a text"},
        {R"({"countrylist": [{"name": "Germany", "code": "DE", "cn_name": "德国", "flag": "DE", "x": 1}]})",
         "other than"},
        {R"({"countrylist": [{"name": "Germany", "code": "DEU", "cn_name": "德国", "flag": "DE"}]})", "two letters"},
        {R"({"countrylist": [{"name": "Germany", "code": "D1", "cn_name": "德国", "flag": "DE"}]})", "two letters"},
        {R"({"countrylist": [)" + de + "," + de + "]}", "country 1: code \"DE\" is listed twice"},
    };
    for (const auto& c : cases) {
        auto list = CountryList::Parse(c.text);
        ASSERT_FALSE(list.Ok()) << c.text;
        EXPECT_NE(list.ErrorMessage().find(c.fault), std::string::npos) << c.text << " gave " << list.ErrorMessage();
    }
}

TEST_F(CountryListTest, NamesByExactCodeInTheLanguageOfTheLocationFixedAtFirstUse) {
    UseList(R"({"countrylist": [{"name": "Germany", "code": "DE", "cn_name": "德国", "flag": "DE"}]})");
    auto& json = JsonManager::Instance();
    // This first lookup builds the name map with the location not set to China, which fixes the
    // language for the lookups that follow.
    EXPECT_EQ(json.GetCountryNameByCode("DE"), "Germany");
    EXPECT_EQ(json.GetCountryNameByCode("de"), "") << "names match the code as written";
    EXPECT_EQ(json.GetCountryNameByCode("FR"), "");
    EXPECT_EQ(json.GetCountryNameByCode(""), "");
    RunTimeControl::Instance()->build.isLocationChina = true;
    EXPECT_EQ(json.GetCountryNameByCode("DE"), "Germany") << "the map is made once";

    // Only a new manager drops the map. The next lookup reads the list again with isLocationChina
    // set and so takes `cn_name`.
    JsonManager::Instance() = JsonManager();
    EXPECT_EQ(JsonManager::Instance().GetCountryNameByCode("DE"), "德国");
    // RunTimeControl is shared, so the location is put back.
    RunTimeControl::Instance()->build.isLocationChina = false;
}

TEST_F(CountryListTest, ABadOrMissingListGivesItsErrorAndNoNames) {
    // The entry lacks `cn_name` and `flag`. Its name and code are fine, yet the whole list is
    // refused, so "DE" has no name either.
    UseList(R"({"countrylist": [{"name": "Germany", "code": "DE"}]})");
    auto bad = JsonManager::Instance().CountryList();
    ASSERT_FALSE(bad.Ok());
    EXPECT_NE(bad.ErrorMessage().find("Country/Country-CN"), std::string::npos) << bad.ErrorMessage();
    EXPECT_EQ(JsonManager::Instance().GetCountryNameByCode("DE"), "");

    Resources::SetRoot(FLOE_TEST_DATA);  // no country data at all
    // Replaced so that the failure below comes from the new root and not from a result kept for
    // the bad list.
    JsonManager::Instance() = JsonManager();
    EXPECT_FALSE(JsonManager::Instance().CountryList().Ok());
    CountryFlag flags;
    EXPECT_TRUE(flags.Sprites().empty());
    EXPECT_FALSE(flags.GetSpriteByCountryCode("CN"));
}

}  // namespace
}  // namespace floe::test
