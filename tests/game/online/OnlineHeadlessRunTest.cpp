// The floe program playing a level by itself against floe-server (the game's own levels): it
// signs in first, uploads the run before it exits, and the server's personal ranking shows the
// energy its report says was gathered; a run the server refused goes out with the next one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../GameProgram.h"
#include "OnlineFixture.h"
#include "common/GameServiceKeys.h"
#include "game/online/HttpPersonRanking.h"

namespace floe::test {
namespace {

// Serves both as the folder the server checks runs against and as the source LevelsWithout()
// copies from.
const std::string GAME_LEVELS = std::string(FLOE_SOURCE_DATA) + "/levelsV8";

// Play() starts the floe program and reads its report, while Ranking() asks the same server
// through the fixture's own client. A test can so compare what the program claims with what the
// server stored.
class HeadlessRunTest : public OnlineFixture {
protected:
    // The fixture's default is the small test levels. The program plays the game's own, so the
    // server needs those to accept its runs.
    HeadlessRunTest() : OnlineFixture(GAME_LEVELS) {}

    struct Played {
        int status = -1;
        nlohmann::json report;
    };
    // One autoplayed run of `level` by the install in the data folder `player`.
    Played Play(const std::string& level, const std::string& player, const std::string& caFile) {
        // The data folder is the identity of the install: the same `player` signs the same account
        // in again, another name makes another account. The server's address is read at each call
        // because RestartServer() may have moved it to a new port. The report "-" arrives on
        // standard output, which is parsed below.
        GameProgram::Outcome o = game.Run({"--headless", "--level", level, "--autoplay", "--server", server->Url(),
                                           "--signing-key-file", server->KeyFile(), "--ca-file", caFile, "--data-dir",
                                           (temp.path / player).string(), "--report", "-"});
        // Parsing with exceptions off turns output that is not JSON into a discarded value, so a
        // test can still print it beside the exit status and the log.
        return {o.status, nlohmann::json::parse(o.out, nullptr, false)};
    }
    Played Play(const std::string& level, const std::string& player) {
        return Play(level, player, TestCertificates::Get().caFile);
    }
    // Empty when the report has no sign-in or the sign-in has no uid, as after a failed one.
    static std::string Uid(const Played& run) {
        return run.report.value("signIn", nlohmann::json::object()).value("uid", "");
    }
    // The -1 for a missing field keeps a broken report apart from a run that gathered nothing.
    static int Energy(const Played& run) { return run.report.value("energy", -1); }

    // The first page of the personal ranking as the server gives it to `uid`.
    std::optional<Http::PersonRankingModel> Ranking(const std::string& uid) {
        // Filled by the callback during a later frame, which is why StepUntil() has to run before
        // it is read. A timeout, a refused request and a reply without data all end as nullopt.
        std::optional<Http::PersonRankingResult> got;
        HttpPersonRanking().Request({{"uid", uid}, {"page", "1"}},
                                    [&](const Http::PersonRankingResult& r) { got = r; });
        if (!StepUntil([&] { return got.has_value(); }) || !got->status || !got->data) return std::nullopt;
        return got->data;
    }
    // The level files of the game without `level`: a server with them refuses its runs. The
    // tutorial's file sits beside the folder, as in the game's data.
    std::string LevelsWithout(const std::string& level) {
        // The level files go one folder deeper, as without-10/levelsV8 for level "10", so that the
        // tutorial can lie beside them as without-10/guide.
        const std::filesystem::path folder = temp.path / ("without-" + level) / "levelsV8";
        std::filesystem::create_directories(folder);
        // The whole file name is compared, so leaving out "10" still copies a file named "100".
        // copy_file throws when its target exists, so a test can call this once for a given level.
        for (const auto& file : std::filesystem::directory_iterator(GAME_LEVELS))
            if (file.path().filename() != level)
                std::filesystem::copy_file(file.path(), folder / file.path().filename());
        const std::filesystem::path guide = std::filesystem::path(FLOE_SOURCE_DATA) / "guide";
        std::filesystem::copy(guide, folder.parent_path() / "guide", std::filesystem::copy_options::recursive);
        return folder.string();
    }

    // Built from the fixture's temp folder, which is a base member and therefore ready before this
    // one.
    GameProgram game{temp.path / "floe-stderr.log"};
};

TEST_F(HeadlessRunTest, ARunsEnergyReachesThePersonalRankingAndTheNextRunAddsToIt) {
    Played first = Play("10", "player");
    ASSERT_EQ(first.status, 0) << first.report << game.Log();
    EXPECT_EQ(first.report.value("result", ""), "success");
    const std::string uid = Uid(first);
    ASSERT_FALSE(uid.empty()) << first.report;
    // The energy under signIn is the account's before this run is uploaded, while serverEnergy is
    // the total after it. If the first run gathers 12 and the second 5, the first report shows "0"
    // and 12, the second "12" and 17. The sign-in gives a string, serverEnergy a number.
    EXPECT_EQ(first.report["signIn"].value("energy", ""), "0") << "a new account";
    ASSERT_GT(Energy(first), 0) << "the level has crystals on the autoplayed path";
    EXPECT_EQ(first.report.value("upload", ""), "accepted");
    EXPECT_EQ(first.report.value("serverEnergy", -1), Energy(first));

    auto ranking = Ranking(uid);
    ASSERT_TRUE(ranking) << server->LogText();
    EXPECT_EQ(ranking->user.energy, std::to_string(Energy(first)));
    EXPECT_EQ(ranking->user.sort, 1);
    ASSERT_EQ(ranking->list.size(), 1u);
    // The list carries the uid as a number and the report as a string, so it is converted before
    // comparing.
    EXPECT_EQ(std::to_string(ranking->list[0].uid), uid);

    Played second = Play("11", "player");
    ASSERT_EQ(second.status, 0) << second.report << game.Log();
    EXPECT_EQ(Uid(second), uid) << "the same install signs the same player in";
    EXPECT_EQ(second.report["signIn"].value("energy", ""), std::to_string(Energy(first)));
    const int total = Energy(first) + Energy(second);
    EXPECT_EQ(second.report.value("serverEnergy", -1), total);

    // Another player with less energy ranks below.
    Played other = Play("10", "someone-else");
    ASSERT_EQ(other.status, 0) << other.report << game.Log();
    ASSERT_NE(Uid(other), uid);
    ranking = Ranking(uid);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->user.energy, std::to_string(total));
    ASSERT_EQ(ranking->list.size(), 2u);
    EXPECT_EQ(std::to_string(ranking->list[0].uid), uid);
    EXPECT_EQ(ranking->list[0].energy, std::to_string(total));
    EXPECT_EQ(std::to_string(ranking->list[1].uid), Uid(other));
    EXPECT_EQ(ranking->list[1].sort, 2);

    // What a player sees of it from the command line.
    GameProgram::Outcome account = game.Run({"--headless", "--signin", "--server", server->Url(), "--signing-key-file",
                                             server->KeyFile(), "--ca-file", TestCertificates::Get().caFile,
                                             "--data-dir", (temp.path / "someone-else").string(), "--report", "-"});
    ASSERT_EQ(account.status, 0) << game.Log();
    // Pairs in braces become a JSON object here. The whole object is compared, so a further field
    // would fail the test, as would an energy given as a number.
    EXPECT_EQ(nlohmann::json::parse(account.out, nullptr, false)["ranking"],
              (nlohmann::json{{"sort", 2}, {"energy", std::to_string(Energy(other))}}))
        << account.out;
}

TEST_F(HeadlessRunTest, TheSignInReportShowsTheAchievementsAndScoresTheRunsUploadReported) {
    Played run = Play("10", "player");
    ASSERT_EQ(run.status, 0) << run.report << game.Log();
    ASSERT_EQ(run.report.value("upload", ""), "accepted");
    // The check of the 10-cube achievement below expects it reached without looking at the energy
    // again, so a run with less has to stop here.
    ASSERT_GE(Energy(run), 10) << "the run reaches the first crystal band";

    GameProgram::Outcome signIn = game.Run({"--headless", "--signin", "--server", server->Url(), "--signing-key-file",
                                            server->KeyFile(), "--ca-file", TestCertificates::Get().caFile,
                                            "--data-dir", (temp.path / "player").string(), "--report", "-"});
    ASSERT_EQ(signIn.status, 0) << game.Log();
    const nlohmann::json report = nlohmann::json::parse(signIn.out, nullptr, false);
    ASSERT_TRUE(report.contains("achievements")) << signIn.out;
    const nlohmann::json& achievements = report["achievements"];
    // With the sizes equal, an achievement left out of the report cannot slip through the loop,
    // which visits only the reported ones.
    ASSERT_EQ(achievements.size(), GameServiceKeys::Achievements().size()) << achievements;
    for (const auto& achievement : achievements) {
        const std::string key = achievement.value("key", "");
        // The crystal bands from the upload; the level's own from the result, which saved it at 100 %.
        const bool reached = key == "achievement_10_ice_cubes" ||
                             (key == "achievement_100_ice_cubes" && Energy(run) >= 100) ||
                             key == "achievement_inspiring_pianoeasy";
        // The default is the opposite of what is expected, so an entry without a `reached` field
        // fails in both cases.
        EXPECT_EQ(achievement.value("reached", !reached), reached) << key;
    }
    EXPECT_EQ(report["leaderboards"][GameServiceKeys::LEADERBOARD_ICE_CUBE],
              (nlohmann::json{{"score", Energy(run)}, {"rank", 1}}));
    EXPECT_EQ(report["leaderboards"][GameServiceKeys::LEADERBOARD_ATTEMPT].value("score", -1), 1)
        << "the result's save reports the attempt";
    for (const char* board : GameServiceKeys::LEADERBOARDS)
        EXPECT_TRUE(report["leaderboards"][board].contains("rank")) << board << ": " << report["leaderboards"];
}

TEST_F(HeadlessRunTest, ARunTheServerRefusedIsSentWithTheNextRunAndCountedOnce) {
    // The server is restarted before the program starts, since Play() passes on the address of the
    // server running at that moment.
    RestartServer(LevelsWithout("10"));
    Played refused = Play("10", "player");
    // The exit status covers the upload as well: the level itself ended in success, yet the
    // program returns 1.
    EXPECT_EQ(refused.status, 1) << "the run did not reach the server";
    EXPECT_EQ(refused.report.value("result", ""), "success");
    EXPECT_EQ(refused.report.value("upload", ""), "failed");
    EXPECT_NE(refused.report.value("uploadError", "").find("refused the upload 3 times"), std::string::npos)
        << refused.report;
    EXPECT_NE(game.Log().find("code 4.1"), std::string::npos) << "the log says why";
    const std::string uid = Uid(refused);
    ASSERT_FALSE(uid.empty()) << game.Log();

    // The server keeps its database and the player its data folder, so the account is the same and
    // the unsent run is still there to send.
    RestartServer(GAME_LEVELS);
    Played next = Play("11", "player");
    ASSERT_EQ(next.status, 0) << next.report << game.Log();
    ASSERT_EQ(Uid(next), uid);
    // Signing in comes before the stored run is sent, so this energy is still the old one.
    EXPECT_EQ(next.report["signIn"].value("energy", ""), "0") << "nothing was counted while refused";
    // If the refused run gathered 12 and this one 5, the server must now say 17. A third run with
    // 8 must bring 25; 37 would mean the refused run was sent and counted again.
    const int total = Energy(refused) + Energy(next);
    EXPECT_EQ(next.report.value("serverEnergy", -1), total) << "both runs arrived";

    Played third = Play("20", "player");
    ASSERT_EQ(third.status, 0) << game.Log();
    EXPECT_EQ(third.report.value("serverEnergy", -1), total + Energy(third)) << "the refused run counted once";
    auto ranking = Ranking(uid);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->user.energy, std::to_string(total + Energy(third)));
}

TEST_F(HeadlessRunTest, ATutorialRunIsSentAsTheTutorialThoughTheSignInOfAPlayerWithEnergyTurnsItOff) {
    // This server refuses every run named level 10, the level a tutorial run falls back to.
    RestartServer(LevelsWithout("10"));
    // Gives the account energy, which is the condition for the next sign-in to turn the tutorial
    // off.
    Played level = Play("11", "player");
    ASSERT_EQ(level.status, 0) << level.report << game.Log();
    ASSERT_GT(Energy(level), 0);

    Played guide = Play("guide", "player");
    ASSERT_EQ(guide.status, 0) << guide.report << game.Log();
    EXPECT_EQ(guide.report["signIn"].value("energy", ""), std::to_string(Energy(level)));
    // Had the run been sent as level 10, this server would have refused it, so being accepted
    // shows it went out as the tutorial.
    EXPECT_EQ(guide.report.value("upload", ""), "accepted");
    EXPECT_EQ(guide.report.value("serverEnergy", -1), Energy(level) + Energy(guide));
}

TEST_F(HeadlessRunTest, WithoutAnAccountTheRunStillPlaysAndSaysItWasNotSent) {
    // The other authority's file does not vouch for this server's certificate, so the program's
    // sign-in fails while the fixture's own client can still reach the server.
    Played run = Play("10", "untrusted", TestCertificates::Get().otherCaFile);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.report["signIn"].contains("error")) << run.report;
    EXPECT_EQ(run.report.value("result", ""), "success") << "the run played once the sign-in had failed";
    EXPECT_GT(Energy(run), 0);
    EXPECT_EQ(run.report.value("upload", ""), "failed");
    EXPECT_FALSE(run.report.contains("serverEnergy"));
    // No account came back to ask for, so user 1 stands in. The list holds other players' entries
    // too, so an empty one means that nobody's energy was counted.
    auto ranking = Ranking("1");
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->list.empty()) << "the server counted nothing";
}

}  // namespace
}  // namespace floe::test
