// The local analytics log: start, background and back, quit and the signed-in user as JSON
// lines, bounded by rotation, and never a token or secret in it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "game/online/AnalyticsStat.h"

namespace floe::test {
namespace {

namespace fs = std::filesystem;

// The helpers read the log back from disk at each call, so they see what has been written up to
// that moment and not what the object holds in memory.
class AnalyticsStatTest : public EngineGameFixture {
protected:
    std::vector<nlohmann::json> Lines(const fs::path& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // Each line is parsed by itself, and parse throws on broken text, so a line cut in half or
        // spread over two fails the test. A file that can't be opened gives an empty list.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& line : Lines(AnalyticsStat::LogPath())) events.push_back(line.at("event"));
        return events;
    }
};

TEST_F(AnalyticsStatTest, TheGamesUseIsLoggedFromStartToQuit) {
    AnalyticsStat* analytics = AnalyticsStat::Instance();
    EXPECT_TRUE(analytics->Stat());
    Step(2);
    engine.ApplicationPause(true);
    engine.ApplicationPause(false);
    analytics->SetUser("7", "Ann");
    engine.ApplicationQuit();
    // The whole list is compared, so an extra event, such as one for each of the two frames
    // stepped, would fail too.
    EXPECT_EQ(Events(), (std::vector<std::string>{"start", "pause", "resume", "user", "quit"}));
    auto lines = Lines(AnalyticsStat::LogPath());
    EXPECT_EQ(lines[0].at("channel"), "GooglePlay");
    EXPECT_EQ(lines[0].at("version"), Device::Version());
    // Index 3 is the "user" event in the order checked above.
    EXPECT_EQ(lines[3].at("userId"), "7");
    EXPECT_EQ(lines[3].at("userName"), "Ann");
    EXPECT_EQ(analytics->Object().OwnerScene(), &engine.KeptScene()) << "kept across scene loads";
}

TEST_F(AnalyticsStatTest, NoTokenOrSecretReachesTheLog) {
    // Signing in first puts a real token into the app's data before anything is logged, so there
    // is something that could leak.
    UserModel user;
    user.uid = "7";
    user.name = "Ann";
    user.token = "token-0123456789abcdef";
    AppData::Instance().SignIn(user);
    AnalyticsStat* analytics = AnalyticsStat::Instance();
    Step(2);
    analytics->SetUser(user.uid, user.name);
    engine.ApplicationQuit();
    const std::string log = ReadWholeFile(AnalyticsStat::LogPath());
    // The searches below would also succeed on an empty log, so it must hold something first.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.find(user.token), std::string::npos);
    EXPECT_EQ(log.find(*Device::InstallSecret()), std::string::npos);
    // Not even a field named "token" may appear, whatever its value.
    EXPECT_EQ(log.find("token"), std::string::npos);
}

TEST_F(AnalyticsStatTest, TheLogRotatesSoAtMostTwoBoundedFilesAreKept) {
    AnalyticsStat* analytics = AnalyticsStat::Instance();
    // The 200-letter name makes 1200 lines come to more than 240,000 bytes, enough to force the
    // rotation.
    const std::string longName(200, 'n');
    const fs::path older = AnalyticsStat::LogPath().parent_path() / AnalyticsStat::OLDER_LOG_FILE;
    for (int i = 0; i < 1200; ++i) analytics->SetUser(std::to_string(i), longName);
    EXPECT_LE(fs::file_size(AnalyticsStat::LogPath()), AnalyticsStat::MAX_BYTES);
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(older), AnalyticsStat::MAX_BYTES);
    EXPECT_EQ(Lines(AnalyticsStat::LogPath()).back().at("userId"), "1199") << "the newest line is kept";
    const auto olderLines = Lines(older);
    const auto newer = Lines(AnalyticsStat::LogPath());
    // Users are numbered in writing order, so if the older file ends with 800 the newer must begin
    // with 801: no line is lost or written twice at the change.
    EXPECT_EQ(std::stoi(olderLines.back().at("userId").get<std::string>()) + 1,
              std::stoi(newer.front().at("userId").get<std::string>()))
        << "the older file ends where the newer begins";
}

}  // namespace
}  // namespace floe::test
