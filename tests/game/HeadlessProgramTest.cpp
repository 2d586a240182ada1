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
    // Returns the path as a string because the same spelling comes back in the program's messages:
    // it is passed to --level, then looked for in the reason and in the report's "level".
    std::string LevelFile(const std::string& name, const std::string& text) {
        const auto file = temp.path / name;
        WriteFile(file, text);
        return file.string();
    }
    // Arguments after --report are optional so that both ways of running can be compared. With "-"
    // the report is expected on standard output, so Outcome::out can be parsed as JSON as it
    // stands.
    GameProgram::Outcome Play(const std::string& level, bool report) {
        std::vector<std::string> arguments = {"--headless", "--level", level, "--autoplay", "--data-dir", DataDir()};
        if (report) arguments.insert(arguments.end(), {"--report", "-"});
        return game.Run(arguments);
    }
    std::string DataDir() { return (temp.path / "data").string(); }

    // Must stay declared before `game`: members are initialised in order of declaration, and the
    // log path given to `game` is built from temp.path.
    TemporaryFolder temp;
    GameProgram game{temp.path / "floe-stderr.log"};
};

// A refused level used to leave an empty scene running to the frame limit, reported
// "unfinished" with exit status 0.
TEST_F(HeadlessProgramTest, ALevelFileTheReaderRefusesEndsTheStartWithItsReason) {
    // Each text breaks one rule only. The first has five columns, enough for the minimum of four,
    // but no column of kind 12, the end platform. The second has its end platform but only three
    // columns. The third is cut off in the middle of the array.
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
        // Searched for as a part of the message, not compared whole, so the program may put words
        // before or after it.
        const std::string reason = "level file " + file + ": " + c.fault;

        GameProgram::Outcome reported = Play(file, true);
        EXPECT_EQ(reported.status, 2) << c.label;
        // The last argument turns exceptions off: output that is not JSON gives a discarded value,
        // which is not an object, so the next line fails and prints the raw output instead of
        // throwing.
        auto report = nlohmann::json::parse(reported.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << c.label << ": " << reported.out;
        EXPECT_EQ(report.value("result", ""), "refused") << c.label;
        EXPECT_EQ(report.value("level", ""), file) << c.label;
        EXPECT_NE(report.value("error", "").find(reason), std::string::npos) << report.value("error", "");
        EXPECT_NE(game.Log().find(reason), std::string::npos) << c.label << ": " << game.Log();
        EXPECT_EQ(game.Log().find("headless run stopped"), std::string::npos) << c.label << ": no frames run";

        // The same file again without --report: the exit status and the logged reason must not
        // depend on a report being asked for.
        GameProgram::Outcome silent = Play(file, false);
        EXPECT_EQ(silent.status, 2) << c.label;
        EXPECT_EQ(silent.out, "") << c.label << ": no report asked for";
        EXPECT_NE(game.Log().find(reason), std::string::npos) << c.label << ": " << game.Log();
    }
}

// The game hands its own options to the engine's command line: the help lists them, with
// their environment variables, after the engine's.
TEST_F(HeadlessProgramTest, TheHelpListsTheGamesOptions) {
    // Asking for help ends with status 2, like a refused level, and the text is read from the log
    // rather than from the standard output.
    GameProgram::Outcome help = game.Run({"--help"});
    EXPECT_EQ(help.status, 2);
    const std::string text = game.Log();
    // Whole lines with their spacing and line ends, so a changed column width or wording in the
    // help fails here too.
    for (const char* line : {
             "  --headless               no window, no sound device; frames of exactly 1/45 s\n",
             "  --level NAME             play one level (\"10\" ... \"81\", \"guide\")\n",
             "  --autoplay               the bear plays by itself\n",
             "  --report FILE|-          print a JSON report of the run\n",
             "  --server URL             game server (FLOE_SERVER)\n",
             "  --signing-key-file FILE  request signing key (FLOE_SIGNING_KEY_FILE)\n",
             "  --ca-file FILE           trusted certificate authority (FLOE_CA_FILE)\n",
             "  --signin                 sign in to the game server; with --report, print the account\n",
             "  --build NAME             build configuration (data/build/NAME.json)\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
    // One option of each group stands for the order. If --fullscreen were missing, find would give
    // npos, the largest value, and the comparison would fail.
    EXPECT_LT(text.find("--fullscreen"), text.find("--level")) << text;
}

}  // namespace
}  // namespace floe::test
