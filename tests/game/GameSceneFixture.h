// The game scene "Main-unlimited" played headless on a level written by the test: the real
// scene and templates from data/, the level from a file of the test's own, physics in 0.02 s
// steps and frames of exactly 1/45 s.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "common/rules/PieceKind.h"
#include "engine/app/AppSession.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/GameComponents.h"
#include "game/core/Hero.h"
#include "game/core/Platform.h"
#include "game/core/PlatformPool.h"

namespace floe::test {

// One entry of a level column.
struct Entry {
    Entry(int id = IDS::BINGMIAN, int height = 0, int offsety = 0, std::string added = "")
        : id(id), height(height), offsety(offsety), added(std::move(added)) {}
    int id;
    int height;
    int offsety;
    std::string added;
};
using Columns = std::vector<std::vector<Entry>>;

inline std::string LevelJson(const Columns& columns) {
    nlohmann::json up = nlohmann::json::array();
    for (const auto& column : columns) {
        nlohmann::json entries = nlohmann::json::array();
        for (const Entry& e : column)
            entries.push_back({{"id", e.id}, {"height", e.height}, {"offsety", e.offsety}, {"added", e.added}});
        up.push_back(entries);
    }
    return nlohmann::json{{"up", up}}.dump();
}

// Columns 0 to 2 plain pillars at 0 (2 is the start), then `middle`, then `tail` plain pillars
// at `tailHeight` and the end platform.
inline Columns Course(Columns middle, int tail = 3, int tailHeight = 0) {
    Columns c(3, std::vector<Entry>{Entry{}});
    for (auto& column : middle) c.push_back(std::move(column));
    for (int i = 0; i < tail; ++i) c.push_back({Entry{IDS::BINGMIAN, tailHeight}});
    c.push_back({Entry{IDS::END}});
    return c;
}

// `n` plain pillars at `height`.
inline Columns Plain(int n, int height = 0) {
    return Columns(size_t(n), std::vector<Entry>{Entry{IDS::BINGMIAN, height}});
}

inline Columns Join(Columns a, const Columns& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GameSceneFixture : public GameFixture {
protected:
    GameSceneFixture() {
        Resources::SetRoot(FLOE_SOURCE_DATA);
        RegisterGameComponents(ComponentRegistry::Global());
        session = std::make_unique<AppSession>(640, 360);
    }
    ~GameSceneFixture() override { session.reset(); }

    // Loads the game scene on a level of these columns; false (with the reason) when it fails.
    ::testing::AssertionResult Play(const Columns& columns) {
        auto file = temp.path / "level.json";
        WriteFile(file, LevelJson(columns));
        JsonManager::Instance().SetLevelFile(file.string());
        RunTimeControl::Instance()->SetGuide(false);
        Status loaded = session->LoadScene("Main-unlimited");
        if (!loaded) return ::testing::AssertionFailure() << loaded.ErrorMessage();
        Step(2);
        if (!Pool() || !TheHero()) return ::testing::AssertionFailure() << "no pool or hero in the scene";
        return ::testing::AssertionSuccess();
    }

    void Step(int frames = 1) { session->Step(frames); }
    // Steps until `done` holds, at most `frames` frames; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, int frames = 45 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    Hero* TheHero() const { return Hero::Existing(); }
    PlatformPool* Pool() const { return PlatformPool::Existing(); }
    const std::vector<Platform*>& Column(int i) const { return Pool()->Platforms().at(size_t(i)); }
    // The first piece of kind `id` in column i, or nullptr.
    Platform* Piece(int i, int id) const {
        for (Platform* p : Column(i))
            if (p->platformType == id) return p;
        return nullptr;
    }

    // Lets the hero settle on its pillar and starts the run (the first hop).
    ::testing::AssertionResult StartRun() {
        if (!StepUntil([&] { return TheHero()->BlInit(); }, 90))
            return ::testing::AssertionFailure() << "the hero never stood on its pillar";
        TheHero()->StartGame();
        if (!TheHero()->IsGameBegin()) return ::testing::AssertionFailure() << "the run did not start";
        return ::testing::AssertionSuccess();
    }
    // Steps until the hero has landed on `column` (or the run is over).
    bool WalkTo(int column, int frames = 45 * 60) {
        return StepUntil([&] { return TheHero()->IsGameOver() || TheHero()->CurrentIndex() >= column; }, frames) &&
               TheHero()->CurrentIndex() == column && !TheHero()->IsGameOver();
    }
    // Steps until the run is over.
    bool RunToEnd(int frames = 45 * 600) {
        return StepUntil([&] { return TheHero()->IsGameOver(); }, frames);
    }
    float HeroY() const { return TheHero()->GetTransform().Position().y; }
    float HeroX() const { return TheHero()->GetTransform().Position().x; }
    // The world y of the walking surface of height step h.
    float Surface(int h) const { return Pool()->Holder()->GetTransform().Position().y + 0.95f + float(h); }
    // The world x of column i (its first entry).
    float ColumnX(int i) const { return Pool()->Holder()->GetTransform().Position().x + float(i) * 1.28f; }

    std::unique_ptr<AppSession> session;
};

}  // namespace floe::test
