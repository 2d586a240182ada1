/*
 * Counts the player's steps at the game server, resending a count that fails. Stat filters
 * repeats, Count waits a frame and files the step in `dic` under a new serial, and Send passes
 * that serial along as the request's flag. StatCallback uses the returned flag to find the entry,
 * then erases it or sends again.
 */
#include "StatManager.h"

#include <charconv>

#include "HttpServiceStat.h"
#include "OnlineSettings.h"
#include "engine/core/Engine.h"
#include "game/core/StatLink.h"
#include "game/store/PrefsManager.h"

namespace floe {

namespace {
class StatRoute final : public StatLink {
public:
    void CountGame() override {
        StatManager::Instance()->Stat(PrefsManager::CanRename() ? StatManager::STEP_GAME_NO_RENAME
                                                                : StatManager::STEP_GAME_RENAMED);
    }
};
}  // namespace

void StatManager::Link() {
    static StatRoute route;
    StatLink::Register(&route, nullptr);
}

// Looks for a component already in the scene before adding one to HttpCommon's object, so that a
// second one is not made.
StatManager* StatManager::Instance() {
    if (StatManager* s = Existing()) return s;
    if (StatManager* found = Engine::Current().FindComponent<StatManager>()) return found;
    return HttpCommon::Instance()->Object().AddComponent<StatManager>();
}

void StatManager::Awake() { Count(STEP_START); }

void StatManager::Stat(int step) {
    // These two steps count once per component; other steps count at each call.
    if (step == STEP_SELECT_COUNTRY) {
        if (statSelectCountry) return;
        statSelectCountry = true;
    } else if (step == STEP_ENTER_HOME) {
        if (statHome) return;
        statHome = true;
    }
    Count(step);
}

void StatManager::Count(int step) {
    // Steps are the game server's figures: with none configured (an offline game) there is
    // nobody to count them for, and three failed sends of each would only fill the log.
    if (OnlineSettings::Current().serverUrl.empty()) return;
    Sequence later;
    later.WaitFrames(1).Then([this, step] {
        ++serial;
        dic[serial] = StatInfo{step, 1};
        Send(step, serial);
    });
    Engine::Current().Calls().Run(std::move(later), this);
}

void StatManager::Send(int step, int number) {
    Handle<StatManager> self(this);
    HttpServiceStat().Request(
        [self](const Http::HttpModel& result, const HttpCommon::Flag& flag) {
            if (StatManager* s = self.Get()) s->StatCallback(result, flag);
        },
        step, std::to_string(number));
}

void StatManager::StatCallback(const Http::HttpModel& result, const HttpCommon::Flag& flag) {
    if (!flag) return;
    int number = 0;
    // The whole flag must be a number: "12x" stops before the end and is ignored.
    auto [end, ec] = std::from_chars(flag->data(), flag->data() + flag->size(), number);
    if (ec != std::errc() || end != flag->data() + flag->size()) return;
    auto it = dic.find(number);
    if (it == dic.end()) return;
    // The count starts at 1 for the first send, so MAX_SENDS includes it and is not the number of
    // repeats.
    if (result.status || it->second.count >= MAX_SENDS) {
        dic.erase(it);
        return;
    }
    ++it->second.count;
    // The same serial is used again, so the next reply finds this entry and its raised count.
    Send(it->second.step, number);
}

}  // namespace floe
