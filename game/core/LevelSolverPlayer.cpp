#include "LevelSolverPlayer.h"

#include <algorithm>
#include <map>

#include "HeadlessRun.h"
#include "Hero.h"
#include "RunReport.h"
#include "engine/app/App.h"
#include "engine/app/AppOptions.h"
#include "engine/app/AppSession.h"
#include "engine/input/Input.h"

namespace floe {
namespace {

constexpr int PLAYER_FINGER = 1 << 23;  // ids of the touches the player makes
constexpr long START_RETRY = 6;         // frames before a start touch is made again

// Kinds other than "left" and "right" mean the two-finger touch.
Key SideOf(const std::string& kind) { return kind == "left" ? Key::LEFT : kind == "right" ? Key::RIGHT : Key::SPACE; }

std::string KindOf(char action) {
    return action == ColumnRules::UP ? "right" : action == ColumnRules::DOWN ? "left" : "two";
}

// Feeds taps to the input module the way a replayed script does: fingers down in the tap's
// frame, up in the next.
class TapFeeder {
public:
    struct Tap {
        long frame;
        std::string kind;
        int id;  // its fingers' ids from here on
    };

    explicit TapFeeder(Input& input) : input(input) {}
    void Add(Tap tap) { pending.push_back(std::move(tap)); }
    // Before frame `frame` runs.
    void Feed(long frame) {
        // A tap is pressed in its own frame, kept, then released and erased one frame later.
        // Frames are matched exactly, so Feed must be called for each frame in turn; a skipped one
        // could leave a tap never pressed or a finger held down.
        for (auto it = pending.begin(); it != pending.end();) {
            auto spots = Input::KeyTouchPositions(SideOf(it->kind));
            if (it->frame == frame) {
                for (size_t s = 0; s < spots.size(); ++s) input.FingerDown(it->id + int(s), spots[s]);
                ++it;
            } else if (it->frame + 1 == frame) {
                for (size_t s = 0; s < spots.size(); ++s) input.FingerUp(it->id + int(s), spots[s]);
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    Input& input;
    std::vector<Tap> pending;
};

}  // namespace

LevelSolverPlayer::Run LevelSolverPlayer::Play(const LevelSolverPlan& plan) { return Go(Mode::PLAN, &plan, nullptr); }

LevelSolverPlayer::Run LevelSolverPlayer::Replay(const std::string& scriptText) {
    return Go(Mode::SCRIPT, nullptr, &scriptText);
}

LevelSolverPlayer::Run LevelSolverPlayer::AutoPlay() { return Go(Mode::AUTO, nullptr, nullptr); }

LevelSolverPlayer::Run LevelSolverPlayer::Go(Mode mode, const LevelSolverPlan* plan, const std::string* script) {
    Run run;
    AppOptions defaults;
    AppSession session(defaults.width, defaults.height);
    if (script) {
        auto events = InputScript::Parse(*script);
        if (!events) {
            run.report = {{"result", "unfinished"}};
            run.problem = events.ErrorMessage();
            return run;
        }
        session.ReplayInput(std::move(*events));
    }
    if (Status chosen = HeadlessRun::ChooseLevel(level); !chosen) {
        run.report = {{"result", "unfinished"}};
        run.problem = chosen.ErrorMessage();
        return run;
    }
    RunReport report(level);
    if (mode == Mode::AUTO) HeadlessRun::AutoPlay(session.GetEngine());
    if (Status loaded = session.LoadScene(HeadlessRun::GAME_SCENE); !loaded) {
        run.report = {{"result", "unfinished"}};
        run.problem = loaded.ErrorMessage();
        return run;
    }

    std::map<int, std::string> actionsOn;
    if (plan)
        for (const LevelSolverStep& step : plan->steps) actionsOn[step.column] = step.actions;
    TapFeeder feeder(session.GetInput());
    int nextId = PLAYER_FINGER;
    long nextFree = 1;  // the first frame a new gesture is taken
    auto tap = [&](long frame, const std::string& kind) {
        run.taps.push_back({frame, kind});
        feeder.Add({frame, kind, nextId});
        nextId += 2;
        nextFree = frame + (kind == "two" ? TWO_GAP : TAP_GAP);
    };
    Engine& engine = session.GetEngine();
    long lastStart = -START_RETRY;
    int watched = -1;
    for (long n = 0; n < App::MAX_HEADLESS_FRAMES; ++n) {
        long frame = engine.Clock().FrameCount() + 1;
        feeder.Feed(frame);
        session.Step();
        Hero* hero = Hero::Existing();
        if (hero) run.lastColumn = hero->CurrentIndex();
        if (RunReport::RunEnded()) break;
        if (mode != Mode::PLAN || !hero) continue;
        if (!hero->IsGameBegin()) {
            // The first touch starts the run once the hero stands on its pillar (the guide's
            // introduction may hold the start back for a while).
            if (hero->BlInit() && frame + 1 >= lastStart + START_RETRY && frame + 1 >= nextFree) {
                lastStart = frame + 1;
                tap(frame + 1, "right");
            }
            continue;
        }
        if (hero->CurrentIndex() == watched) continue;
        watched = hero->CurrentIndex();  // landed in this frame
        auto it = actionsOn.find(watched + Hero::forewardNum);
        if (it == actionsOn.end()) continue;
        long at = std::max(frame + 1, nextFree);
        for (char action : it->second) {
            if (at > frame + LAST_TAP && run.problem.empty())
                run.problem = "column " + std::to_string(it->first) + ": its actions \"" + it->second +
                              "\" do not fit in the hero's hop from column " + std::to_string(watched);
            tap(at, KindOf(action));
            at = nextFree;
        }
    }
    engine.ApplicationQuit();
    run.report = report.Json();
    return run;
}

std::string LevelSolverPlayer::ScriptText(const std::vector<Tap>& taps) {
    nlohmann::json events = nlohmann::json::array();
    for (const Tap& t : taps) events.push_back({{"frame", t.frame}, {"kind", t.kind}});
    // One event a line, so a script reads (and compares) column by column.
    std::string text = "{\"events\": [\n";
    // The last event goes without a comma, as JSON demands; with no taps the text is still a valid
    // object with an empty array.
    for (size_t i = 0; i < events.size(); ++i) text += "  " + events[i].dump() + (i + 1 < events.size() ? ",\n" : "\n");
    return text + "]}\n";
}

}  // namespace floe
