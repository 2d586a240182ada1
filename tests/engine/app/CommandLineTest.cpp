/*
 * Checks how input from outside becomes data for a run: command-line arguments and environment
 * variables through AppOptions, and JSON input scripts through InputScript. Each Parse returns
 * either a value or an error message, so the tests look at Ok() before they read a field. PROGRAM
 * stands for the options of a program built on the engine; handed to Parse and Usage, it widens
 * what they know, and without it only the engine's own options remain. The tests change the
 * process environment and the screen size, both of which outlive a single call.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/AppOptions.h"
#include "engine/app/InputScript.h"
#include "engine/core/Screen.h"

namespace floe {
namespace {

// What a program built on the engine adds to its command line.
const std::vector<CommandLineOption> PROGRAM = {
    {"--level", "NAME", "", "play one level"},
    {"--autoplay", "", "", "plays by itself"},
    {"--report", "FILE|-", "", "print a report"},
    {"--server", "URL", "FLOE_SERVER", "game server"},
};

// Engine options land in typed fields, the program's own in a lookup by name without the dashes:
// "--level 30" is read as Get("level") and stays the text "30", while "--frames 90" becomes a
// number. An option with an empty value name in PROGRAM, such as --autoplay, takes no value and is
// asked for with Has.
TEST(CommandLineTest, ReadsEngineAndGameOptions) {
    auto o = AppOptions::Parse({"--headless", "--scene", "Demo", "--frames", "90", "--screenshot", "out.png", "--level",
                                "30", "--autoplay", "--report", "-", "--seed", "7", "--size", "1280x720"},
                               PROGRAM);
    ASSERT_TRUE(o.Ok()) << o.ErrorMessage();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "Demo");
    EXPECT_EQ(o->frames, 90);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->Get("level"), "30");
    EXPECT_TRUE(o->Has("autoplay"));
    // A lone "-" is accepted as a value, although a word such as "--headless" in the same place is
    // refused as one.
    EXPECT_EQ(o->Get("report"), "-");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->width, 1280);
    EXPECT_EQ(o->height, 720);
}

TEST(CommandLineTest, EnvironmentFillsSettingsAndTheCommandLineWins) {
    // The third argument makes setenv replace a value already present, so a variable from the
    // developer's shell can't change the result.
    setenv("FLOE_SERVER", "https://env.example:8443", 1);
    setenv("FLOE_DATA_DIR", "/tmp/env-data", 1);
    auto fromEnv = AppOptions::Parse({}, PROGRAM);
    ASSERT_TRUE(fromEnv.Ok());
    EXPECT_EQ(fromEnv->Get("server"), "https://env.example:8443");
    EXPECT_EQ(fromEnv->dataDir, "/tmp/env-data");
    auto overridden = AppOptions::Parse({"--server", "https://127.0.0.1:9000", "--data-dir", "/tmp/mine"}, PROGRAM);
    ASSERT_TRUE(overridden.Ok());
    EXPECT_EQ(overridden->Get("server"), "https://127.0.0.1:9000");
    EXPECT_EQ(overridden->dataDir, "/tmp/mine");
    // The environment is shared by the whole process, so a variable left set would fill the
    // options of later Parse calls.
    unsetenv("FLOE_SERVER");
    unsetenv("FLOE_DATA_DIR");
}

TEST(CommandLineTest, RefusesBadInputWithAReason) {
    // The first three cases share one message: a missing, a non-numeric and a negative frame count
    // are not told apart. An option where a value belongs is not swallowed, so "--scene
    // --headless" fails at --scene.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--size", "big"}, "--size needs WIDTHxHEIGHT"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--level"}, "--level needs a value"},
    };
    for (const auto& [args, message] : cases) {
        auto o = AppOptions::Parse(args, PROGRAM);
        ASSERT_FALSE(o.Ok()) << args[0];
        // Looks for the message as a part of the error, so the text around it may change freely.
        EXPECT_NE(o.ErrorMessage().find(message), std::string::npos) << o.ErrorMessage();
    }
}

// The engine knows none of the program's options: unknown without the program's list, and its
// help lists them only when handed them, each with its environment variable.
TEST(CommandLineTest, TheProgramsOptionsComeOnlyFromTheProgram) {
    auto without = AppOptions::Parse({"--level", "30"});
    ASSERT_FALSE(without.Ok());
    EXPECT_NE(without.ErrorMessage().find("unknown option --level"), std::string::npos) << without.ErrorMessage();
    EXPECT_EQ(AppOptions::Usage().find("--level"), std::string::npos);

    const std::string usage = AppOptions::Usage(PROGRAM);
    // The strings pin the layout too: two spaces, then the option with its value name padded to 25
    // characters, then the description. "--level NAME" has 12 characters and gets 13 spaces.
    EXPECT_NE(usage.find("  --headless               no window"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --level NAME             play one level\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --autoplay               plays by itself\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("  --server URL             game server (FLOE_SERVER)\n"), std::string::npos) << usage;
    auto help = AppOptions::Parse({"--help"}, PROGRAM);
    ASSERT_FALSE(help.Ok());
    // Help comes back through the error path, with the whole usage text as its message, so a
    // caller has to handle it where it handles failures.
    EXPECT_EQ(help.ErrorMessage(), usage);
}

TEST(InputScriptTest, TapsBecomeTouchesHeldForOneFrame) {
    // The taps below give no coordinates, only a side, so the checks need a known width: 1920 puts
    // the border between the halves at 960.
    Screen::Set(1920, 1080);
    auto events = InputScript::Parse(R"({"events": [{"frame": 5, "kind": "two"}, {"frame": 3, "kind": "right"},
                                                    {"frame": 9, "kind": "key-down", "key": "LEFT"}]})");
    ASSERT_TRUE(events.Ok()) << events.ErrorMessage();
    // Four events from the two-finger tap, two from the right tap and one from the key press,
    // which has no release of its own.
    ASSERT_EQ(events->size(), 7u);
    // Sorted by frame: the right tap first, down at 3 and up at 4.
    EXPECT_EQ((*events)[0].frame, 3);
    EXPECT_EQ((*events)[0].kind, InputScript::Event::Kind::FINGER_DOWN);
    EXPECT_GT((*events)[0].position.x, 960);
    EXPECT_EQ((*events)[1].frame, 4);
    EXPECT_EQ((*events)[1].kind, InputScript::Event::Kind::FINGER_UP);
    EXPECT_EQ((*events)[1].id, (*events)[0].id);
    // Two fingers: two downs at 5 on both halves, two ups at 6.
    EXPECT_EQ((*events)[2].frame, 5);
    EXPECT_EQ((*events)[3].frame, 5);
    // Taking the smaller and the larger x leaves open which of the two fingers comes first.
    EXPECT_LT(std::min((*events)[2].position.x, (*events)[3].position.x), 960);
    EXPECT_GT(std::max((*events)[2].position.x, (*events)[3].position.x), 960);
    EXPECT_NE((*events)[2].id, (*events)[3].id);
    EXPECT_EQ((*events)[6].key, Key::LEFT);
}

TEST(InputScriptTest, BadScriptsNameTheEvent) {
    // The scripts come both as an object with "events" and as a bare array. Frame 0 gets the same
    // message as a missing frame, so 1 is the lowest number to use, and events are counted from 0:
    // the bad "jump" in second place is event 1.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not valid JSON"},
        {R"({"events": 3})", "expected {\"events\""},
        {R"([{"kind": "left"}])", "event 0: needs \"frame\""},
        {R"([{"frame": 0, "kind": "left"}])", "event 0: needs \"frame\""},
        {R"([{"frame": 1, "kind": "left"}, {"frame": 2, "kind": "jump"}])", "event 1: unknown kind \"jump\""},
        {R"([{"frame": 1, "kind": "key-down", "key": "Q"}])", "unknown key \"Q\""},
        {R"([{"frame": 1, "kind": "finger-down", "id": 1}])", "needs \"id\", \"x\" and \"y\""},
    };
    for (const auto& [text, message] : cases) {
        auto events = InputScript::Parse(text);
        ASSERT_FALSE(events.Ok()) << text;
        EXPECT_NE(events.ErrorMessage().find(message), std::string::npos) << events.ErrorMessage();
    }
}

}  // namespace
}  // namespace floe
