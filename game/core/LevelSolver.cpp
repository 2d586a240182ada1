/*
 * Finds the actions that bring the hero from a start pillar to the end platform, or says why none
 * do. Outcomes lists, per column, the distinct states its actions can leave; Walk then takes the
 * columns as layers, keeps the best way to each state and follows parents back from the end. The
 * constructor prepares the column positions and the outcomes of the normal start, which Search
 * reuses, while SearchFrom works out its own for another pillar. Bans name hops by outcome index,
 * so the order of outcomes must be repeatable.
 */
#include "LevelSolver.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

#include "GameController.h"
#include "common/rules/PieceKind.h"

namespace floe {
namespace {

constexpr const char* RELIVE = "Relive";

// What a tutorial hint lets the player do on its column: the actions it waits for, and the one
// it still takes after them ('\0': none).
struct Hint {
    const char* name;
    const char* needs;
    char more;
};
constexpr Hint HINTS[] = {
    {"Up", "U", '\0'},       {"Down", "D", 'D'},       {"DoubleDown", "DD", 'D'},
    {"BrokenIce", "X", 'X'}, {"TrapBottom", "X", 'X'}, {"TrapTop", "X", 'X'},
};

// The first entry with a known hint name decides; further hints on the same column are ignored.
const Hint* HintOf(const std::vector<PlatInfo>& entries) {
    for (const PlatInfo& e : entries)
        for (const Hint& h : HINTS)
            if (e.added == h.name) return &h;
    return nullptr;
}

// Outcomes that meet a hop alike: where the hero stands, the icicles and the stars seen.
using OutcomeKey = std::tuple<int, std::vector<std::pair<int, int>>>;

OutcomeKey KeyOf(const RulesColumn& column, int height, uint32_t seen) {
    std::vector<std::pair<int, int>> parts;
    for (size_t i = 0; i < column.size(); ++i) {
        const RulesPiece& p = column[i];
        // Icicles carry -1 in place of an index, so they cannot be mistaken for a star. An icicle
        // at height 3 and a seen star at index 2, height 5, give {-1, 3} and {2, 5}.
        if (PieceKind::Of(p.kind).icicle) parts.push_back({-1, p.height});
        if (seen >> i & 1) parts.push_back({int(i), p.height});
    }
    return {height, parts};
}

std::string Heights(const std::set<int>& heights) {
    std::string text;
    for (int h : heights) text += (text.empty() ? "" : ", ") + std::to_string(h);
    return text;
}

}  // namespace

LevelSolver::LevelSolver(PlatGrid levelGrid, bool tutorial, int budget)
    : grid(std::move(levelGrid)), tutorial(tutorial), budget(budget) {
    columnX.resize(grid.size());
    for (size_t c = 0; c < grid.size(); ++c) {
        // An empty column has no piece to take x from, so its place is reckoned from the column
        // width.
        columnX[c] = grid[c].empty() ? float(c) * GameController::platformWidth : grid[c].front().position.x;
        for (const PlatInfo& e : grid[c])
            if (e.platformType == IDS::END) {
                // The end platform's own x replaces that of the column's first piece, as the
                // platform is set apart from the regular spacing.
                columnX[c] = e.position.x;
                if (endColumn < 0) endColumn = int(c);
            }
    }
    // Worked out once here, because it does not depend on the goal or the bans and each Search
    // from the start can share it.
    if (endColumn > GameController::startIndex) fromStart = Outcomes(GameController::startIndex);
}

std::vector<int> LevelSolver::ReliveColumns() const {
    std::vector<int> columns;
    for (size_t c = 0; c < grid.size(); ++c)
        for (const PlatInfo& e : grid[c])
            if (e.platformType == IDS::BINGMIAN && e.added == RELIVE) {
                columns.push_back(int(c));
                // One match is enough; without the break a column with two such pieces would be
                // listed twice.
                break;
            }
    return columns;
}

std::vector<std::string> LevelSolver::Sequences(int column) const {
    if (tutorial)
        if (const Hint* hint = HintOf(grid[size_t(column)])) {
            std::vector<std::string> sequences{hint->needs};
            // With a budget of 4, "DD" grows to "DDD" and "DDDD". The needed actions are offered
            // even when they alone exceed the budget.
            while (hint->more && int(sequences.back().size()) < budget)
                sequences.push_back(sequences.back() + hint->more);
            return sequences;
        }
    std::vector<std::string> sequences{""};
    // The list grows while it is walked, so sequences come out shortest first. A budget of 2 gives
    // 1 + 3 + 9 = 13 of them. Outcomes relies on this order to keep the shortest way to a state.
    for (size_t from = 0; from < sequences.size(); ++from) {
        if (int(sequences[from].size()) >= budget) continue;
        for (char a : {ColumnRules::UP, ColumnRules::DOWN, ColumnRules::TWO}) sequences.push_back(sequences[from] + a);
    }
    return sequences;
}

LevelSolver::Run LevelSolver::Outcomes(int startColumn) const {
    Run run;
    run.outcomes.resize(grid.size());
    run.deaths.resize(grid.size());
    // A relive rebuilds the columns after the pillar fresh and moves the offsets of the pillar
    // + 3 at once; the two columns between keep theirs unmoved, and the next has no window.
    const int offsetsFrom = startColumn == GameController::startIndex ? FIRST_OFFSET_COLUMN : startColumn + 3;
    // For a relive on column 10, offsets move from column 13 and actions begin at column 12, or at
    // FIRST_ACTION_COLUMN if that is later.
    const int actionsFrom = std::max(FIRST_ACTION_COLUMN, startColumn + 2);
    for (int c = startColumn; c <= endColumn; ++c) {
        RulesColumn built = PieceColumn::Of(grid[size_t(c)]);
        if (c >= offsetsFrom) ColumnRules::MoveOffsets(built);
        std::vector<std::string> sequences =
            c < actionsFrom || c == startColumn ? std::vector<std::string>{""} : Sequences(c);
        std::map<OutcomeKey, size_t> byKey;
        std::vector<RulesColumn> seenStates;
        const bool hinted = tutorial && HintOf(grid[size_t(c)]);
        for (const std::string& actions : sequences) {
            RulesColumn column = built;
            bool effective = true;
            // Act stands before the && so that it runs for each action, even after one that moved
            // nothing.
            for (char a : actions) effective = ColumnRules::Act(column, a) && effective;
            // An action that moves nothing only lengthens the plan; the guide's hints are the
            // exception, they wait for their action whatever it does.
            if (!effective && !hinted) continue;
            // Different sequences can end in the same column, such as an up and a down that cancel
            // out. The earlier one is kept, and it is never longer.
            if (std::find(seenStates.begin(), seenStates.end(), column) != seenStates.end()) continue;
            seenStates.push_back(column);
            std::string death = ColumnRules::LandingDeath(column);
            // No hop of this run lands on the start column, so a landing death there does not rule
            // it out.
            if (!death.empty() && c != startColumn) {
                run.deaths[size_t(c)].insert(death);
                continue;
            }
            Outcome o{actions, column, ColumnRules::StandHeight(column), ColumnRules::SeenStars(column)};
            OutcomeKey key = KeyOf(o.column, o.height, o.seen);
            auto it = byKey.find(key);
            if (it == byKey.end()) {
                // The size before the push is the index the new outcome will get. Walk's states
                // and the bans refer to outcomes by this index, so a shorter plan for the same key
                // replaces the old one in place.
                byKey[key] = run.outcomes[size_t(c)].size();
                run.outcomes[size_t(c)].push_back(std::move(o));
            } else if (o.actions.size() < run.outcomes[size_t(c)][it->second].actions.size()) {
                run.outcomes[size_t(c)][it->second] = std::move(o);
            }
        }
    }
    return run;
}

LevelSolverPlan LevelSolver::Search(Goal goal, const std::set<Ban>& bans) const {
    if (endColumn <= GameController::startIndex) return {false, {}, 0, 0, "no end platform after the start pillar"};
    return Walk(fromStart, GameController::startIndex, goal, bans);
}

LevelSolverPlan LevelSolver::SearchFrom(int startColumn, Goal goal, const std::set<Ban>& bans) const {
    // The normal start goes through Search to use the outcomes already worked out.
    if (startColumn == GameController::startIndex) return Search(goal, bans);
    if (startColumn < 0 || startColumn >= endColumn) return {false, {}, 0, 0, "no end platform after the pillar"};
    return Walk(Outcomes(startColumn), startColumn, goal, bans);
}

LevelSolverPlan LevelSolver::Walk(const Run& run, int startColumn, Goal goal, const std::set<Ban>& bans) const {
    struct Node {
        int actions = 0, stars = 0;
        std::pair<int, uint32_t> parent{-1, 0};
    };
    using State = std::pair<int, uint32_t>;  // outcome, its stars the hop onto it passed through
    // The swapped sides make more stars better while fewer actions are better. For FEWEST_ACTIONS,
    // 3 actions with 5 stars beat 4 actions with 9; for the other goal the second wins. Equal
    // nodes are not better, so the one found first stays.
    auto better = [goal](const Node& a, const Node& b) {
        return goal == Goal::FEWEST_ACTIONS ? std::tie(a.actions, b.stars) < std::tie(b.actions, a.stars)
                                            : std::tie(b.stars, a.actions) < std::tie(a.stars, b.actions);
    };
    std::vector<std::map<State, Node>> layers(1);
    if (run.outcomes[size_t(startColumn)].empty())
        return {false, {}, 0, 0, "the hero cannot stand on its first pillar"};
    // The start column is tried only without actions, so it has at most one outcome, at index 0.
    layers[0][{0, 0}] = Node{};
    for (int c = startColumn + 1; c <= endColumn; ++c) {
        const auto& from = run.outcomes[size_t(c - 1)];
        const auto& to = run.outcomes[size_t(c)];
        std::map<State, Node> layer;
        std::set<std::string> why;
        std::set<int> arriving;
        for (const auto& [state, node] : layers.back()) {
            const Outcome& a = from[size_t(state.first)];
            arriving.insert(a.height);
            for (size_t j = 0; j < to.size(); ++j) {
                const Outcome& b = to[j];
                if (bans.count({c, state.first, int(j)})) {
                    why.insert("the hop from step " + std::to_string(a.height) + " to " + std::to_string(b.height) +
                               " failed in the game");
                    continue;
                }
                // Steps 3 to 4 pass and 3 to 5 do not. The end platform is exempt from this limit.
                if (c != endColumn && std::abs(b.height - a.height) >= 2) {
                    why.insert(b.height > a.height ? "a wall of two steps or more (the hero hits its side)"
                                                   : "a drop of two steps or more (the landing kills)");
                    continue;
                }
                auto hop = ColumnRules::Hop(a.column, columnX[size_t(c - 1)], a.height, b.column, columnX[size_t(c)],
                                            b.height);
                if (hop.icicle) {
                    why.insert("an icicle in the hop from step " + std::to_string(a.height) + " to " +
                               std::to_string(b.height));
                    continue;
                }
                // A column's stars are counted when the hero leaves it, by joining those passed on
                // the way in with those passed on the way out, so a star met by both hops counts
                // once. Masks 011 and 110 join to 111; with 101 seen, that makes 2 stars.
                Node next{node.actions + int(b.actions.size()),
                          node.stars + std::popcount((state.second | hop.starsFrom) & a.seen), state};
                // The stars passed on arrival are part of the key because they affect what the
                // next hop can still add; merging on the outcome alone could drop the better way.
                State key{int(j), hop.starsTo & b.seen};
                // No hop leaves the end column, so its stars are counted on arrival.
                if (c == endColumn) next.stars += std::popcount(key.second);
                auto it = layer.find(key);
                if (it == layer.end() || better(next, it->second)) layer[key] = next;
            }
        }
        // No state got through, so the search ends with the causes gathered for this column. They
        // are held in a set, so a cause shared by many hops is told once.
        if (layer.empty()) {
            std::set<int> standable;
            for (const Outcome& o : to) standable.insert(o.height);
            std::string text = "column " + std::to_string(c) + ": the hero arrives from step " + Heights(arriving);
            text += standable.empty() ? "; it can stand nowhere there" : "; it can stand at step " + Heights(standable);
            for (const std::string& d : run.deaths[size_t(c)]) why.insert(d);
            for (const std::string& w : why) text += "; " + w;
            return {false, {}, 0, 0, text};
        }
        layers.push_back(std::move(layer));
    }
    // An empty layer has already returned above, so there is a first node to start from.
    auto best = layers.back().begin();
    for (auto it = layers.back().begin(); it != layers.back().end(); ++it)
        if (better(it->second, best->second)) best = it;
    LevelSolverPlan plan;
    plan.finished = true;
    plan.actions = best->second.actions;
    plan.stars = best->second.stars;
    State state = best->first;
    // Layer 0 is the start pillar and gets no step. The parents lead from the end backwards, hence
    // the reversal afterwards.
    for (int i = int(layers.size()) - 1; i >= 1; --i) {
        int c = startColumn + i;
        const Outcome& o = run.outcomes[size_t(c)][size_t(state.first)];
        plan.steps.push_back({c, o.actions, o.height, state.first});
        state = layers[size_t(i)].at(state).parent;
    }
    std::reverse(plan.steps.begin(), plan.steps.end());
    return plan;
}

}  // namespace floe
