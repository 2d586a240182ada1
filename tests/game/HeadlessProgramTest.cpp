// The floe program started headless as a player starts it, on level files of its own.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "GameProgram.h"
#include "LevelText.h"

namespace floe::test {
namespace {

class HeadlessProgramTest : public ::testing::Test {
protected:
    std::string LevelFile(const std::string& name, const std::string& text) {
        const auto file = temp.path / name;
        WriteFile(file, text);
        return file.string();
    }
    GameProgram::Outcome Play(const std::string& level, bool report) {
        std::vector<std::string> arguments = {"--headless", "--level", level, "--autoplay", "--data-dir", DataDir()};
        if (report) arguments.insert(arguments.end(), {"--report", "-"});
        return game.Run(arguments);
    }
    std::string DataDir() { return (temp.path / "data").string(); }

    TemporaryFolder temp;
    GameProgram game{temp.path / "floe-stderr.log"};
};

// A refused level used to leave an empty scene running to the frame limit, reported
// "unfinished" with exit status 0.
TEST_F(HeadlessProgramTest, ALevelFileTheReaderRefusesEndsTheStartWithItsReason) {
    struct Case {
        const char* label;
        std::string text;
        const char* fault;
    } cases[] = {
        {"no end platform", LevelText({{1}, {1}, {1}, {2}, {2}}), "no end platform"},
        {"three columns", LevelText({{1}, {1}, {12}}), "3 columns; a level needs at least 4"},
        {"bad JSON", R"({"up": [[{"id": 1}],)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const std::string file = LevelFile(std::string(c.label) + ".json", c.text);
        const std::string reason = "level file " + file + ": " + c.fault;

        GameProgram::Outcome reported = Play(file, true);
        EXPECT_EQ(reported.status, 2) << c.label;
        auto report = nlohmann::json::parse(reported.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << c.label << ": " << reported.out;
        EXPECT_EQ(report.value("result", ""), "refused") << c.label;
        EXPECT_EQ(report.value("level", ""), file) << c.label;
        EXPECT_NE(report.value("error", "").find(reason), std::string::npos) << report.value("error", "");
        EXPECT_NE(game.Log().find(reason), std::string::npos) << c.label << ": " << game.Log();
        EXPECT_EQ(game.Log().find("headless run stopped"), std::string::npos) << c.label << ": no frames run";

        GameProgram::Outcome silent = Play(file, false);
        EXPECT_EQ(silent.status, 2) << c.label;
        EXPECT_EQ(silent.out, "") << c.label << ": no report asked for";
        EXPECT_NE(game.Log().find(reason), std::string::npos) << c.label << ": " << game.Log();
    }
}

}  // namespace
}  // namespace floe::test
