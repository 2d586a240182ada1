/*
 * Turns a controller's JSON into parameters, states and transitions, and shares the finished,
 * constant result between all who load the same file. Parameters and states are read before
 * transitions, since a transition stores their indexes and can only name what is already in the
 * lists. Reading stops at the first error, and each level puts its own position in front of the
 * message on the way out.
 */
#include "AnimatorController.h"

#include <cmath>
#include <map>

#include "ClipLibrary.h"
#include "ClipParser.h"
#include "DataFile.h"
#include "engine/core/Resources.h"

namespace floe {
namespace {

using nlohmann::json;

// Makes a misspelt field an error instead of a setting that silently has no effect: "exittime" is
// refused, not skipped. Callers make sure first that the node is an object, so the names seen here
// are real keys.
Status CheckFields(const json& node, std::initializer_list<const char*> allowed) {
    for (const auto& [name, v] : node.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || name == a;
        if (!known) return Error{"unknown field \"" + name + "\""};
    }
    return {};
}

Status ReadParameters(const json& node, AnimatorController& out) {
    if (!node.is_object()) return Error{"\"parameters\" maps names to false/true (bools) or \"trigger\""};
    // A json object is walked in the sorted order of its keys, so parameter indexes follow the
    // alphabet and not the order in the file. With "run" written before "jump", "jump" gets index
    // 0.
    for (const auto& [name, v] : node.items()) {
        AnimatorController::Parameter p{name, false, false};
        if (v.is_boolean())
            p.defaultValue = v.get<bool>();
        else if (v == "trigger")
            p.trigger = true;
        else
            return Error{"parameter \"" + name + "\": expected false, true or \"trigger\""};
        out.parameters.push_back(std::move(p));
    }
    return {};
}

Status ReadState(const json& node, const std::string& folderLabel, AnimatorController& out) {
    if (!node.is_object()) return Error{"a state is an object {\"name\", \"clip\", \"loop\"}"};
    if (Status s = CheckFields(node, {"name", "clip", "loop", "speed"}); !s) return s;
    AnimatorController::State state;
    // Reading an absent key from a const json is not allowed, so contains has to come first in
    // this test and in the similar ones below.
    if (!node.contains("name") || !node["name"].is_string() || node["name"].get<std::string>().empty())
        return Error{"\"name\" is missing"};
    state.name = node["name"].get<std::string>();
    // Transitions find states by name and FindState returns the first match, so a second state of
    // the same name could never be reached. The new state is not in the list yet and cannot match
    // itself.
    if (out.FindState(state.name) >= 0) return Error{"state \"" + state.name + "\" is defined twice"};
    if (node.contains("loop")) {
        if (!node["loop"].is_boolean()) return Error{"\"loop\" must be true or false"};
        state.loop = node["loop"].get<bool>();
    }
    if (node.contains("speed")) {
        // The finite check is made on the float, so a value too large for one, such as 1e39, is
        // refused too. Zero and negative speeds pass.
        if (!node["speed"].is_number() || !std::isfinite(node["speed"].get<float>()))
            return Error{"\"speed\" must be a number"};
        state.speed = node["speed"].get<float>();
    }
    if (node.contains("clip")) {
        const json& clip = node["clip"];
        if (clip.is_string()) {
            auto loaded = ClipLibrary::Load(clip.get<std::string>());
            if (!loaded) return Error{loaded.ErrorMessage()};
            state.clip = *loaded;
        } else {
            auto parsed = ClipParser::Parse(clip);
            if (!parsed) return Error{"clip: " + parsed.ErrorMessage()};
            // An inline clip has no file of its own, so it is labelled by its place: state "run"
            // in "controllers/hero" gives the source "controllers/hero#run". Both labels are set
            // before the clip becomes const.
            parsed->name = state.name;
            parsed->source = folderLabel + "#" + state.name;
            state.clip = std::make_shared<const Clip>(std::move(*parsed));
        }
    }
    out.states.push_back(std::move(state));
    return {};
}

Status ReadTransition(const json& node, AnimatorController& out) {
    if (!node.is_object()) return Error{"a transition is an object {\"from\", \"to\", \"when\", \"exitTime\"}"};
    if (Status s = CheckFields(node, {"from", "to", "when", "exitTime"}); !s) return s;
    AnimatorController::Transition t;
    auto stateOf = [&](const char* key, bool allowAny, int& index) -> Status {
        if (!node.contains(key) || !node[key].is_string()) return Error{std::string("\"") + key + "\" is missing"};
        std::string name = node[key].get<std::string>();
        // In "from" this word is taken before the states are searched, so it wins over a state
        // called "any". In "to" it is looked up like other names, because a transition needs one
        // definite target.
        if (allowAny && name == "any") {
            index = AnimatorController::ANY_STATE;
            return {};
        }
        index = out.FindState(name);
        if (index < 0) return Error{std::string("\"") + key + "\": no state \"" + name + "\""};
        return {};
    };
    if (Status s = stateOf("from", true, t.from); !s) return s;
    if (Status s = stateOf("to", false, t.to); !s) return s;
    if (node.contains("exitTime")) {
        if (!node["exitTime"].is_number() || node["exitTime"].get<float>() < 0)
            return Error{"\"exitTime\" must be a number, 0 or more"};
        t.exitTime = node["exitTime"].get<float>();
    }
    if (node.contains("when")) {
        if (!node["when"].is_array()) return Error{"\"when\" must be an array of conditions"};
        for (size_t i = 0; i < node["when"].size(); ++i) {
            const json& c = node["when"][i];
            std::string where = "when[" + std::to_string(i) + "]: ";
            AnimatorController::Condition condition;
            bool isTrigger = c.is_object() && c.contains("trigger");
            bool isBool = c.is_object() && c.contains("bool");
            // The two flags are equal when both keys are present, when neither is, and when the
            // item is not an object. Past this point the item is an object with exactly one of
            // them, which the lookups below rely on.
            if (isTrigger == isBool)
                return Error{where + "expected {\"trigger\": name} or {\"bool\": name, \"value\": v}"};
            if (Status s = CheckFields(c, {"trigger", "bool", "value"}); !s) return Error{where + s.ErrorMessage()};
            const json& name = c[isTrigger ? "trigger" : "bool"];
            if (!name.is_string()) return Error{where + "the parameter name must be a text"};
            condition.parameter = out.FindParameter(name.get<std::string>());
            if (condition.parameter < 0) return Error{where + "no parameter \"" + name.get<std::string>() + "\""};
            // The message names what the parameter really is: asking for a trigger where a bool
            // was declared reports "a bool".
            if (out.parameters[size_t(condition.parameter)].trigger != isTrigger)
                return Error{where + "\"" + name.get<std::string>() + "\" is " + (isTrigger ? "a bool" : "a trigger")};
            if (c.contains("value")) {
                if (isTrigger || !c["value"].is_boolean())
                    return Error{where + "\"value\" is true or false, bools only"};
                condition.value = c["value"].get<bool>();
            }
            t.conditions.push_back(condition);
        }
    }
    // With neither of them the transition would have nothing to wait for.
    if (t.conditions.empty() && !t.exitTime) return Error{"needs a condition or an exit time"};
    out.transitions.push_back(std::move(t));
    return {};
}

// Each reader adds only what it knows, so an unknown parameter in the first condition of the
// second transition comes out of here as "transitions[1]: when[0]: no parameter ...", and Load
// puts the file's label in front.
Result<AnimatorController> Parse(const json& doc, const std::string& label) {
    AnimatorController c;
    if (!doc.is_object()) return Error{"a controller is an object {\"parameters\", \"states\", \"transitions\"}"};
    if (Status s = CheckFields(doc, {"parameters", "states", "transitions", "start"}); !s)
        return Error{s.ErrorMessage()};
    if (doc.contains("parameters"))
        if (Status s = ReadParameters(doc["parameters"], c); !s) return Error{s.ErrorMessage()};
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        return Error{"\"states\" must be a non-empty array"};
    for (size_t i = 0; i < doc["states"].size(); ++i)
        if (Status s = ReadState(doc["states"][i], label, c); !s)
            return Error{"states[" + std::to_string(i) + "]: " + s.ErrorMessage()};
    if (doc.contains("transitions")) {
        if (!doc["transitions"].is_array()) return Error{"\"transitions\" must be an array"};
        for (size_t i = 0; i < doc["transitions"].size(); ++i)
            if (Status s = ReadTransition(doc["transitions"][i], c); !s)
                return Error{"transitions[" + std::to_string(i) + "]: " + s.ErrorMessage()};
    }
    if (doc.contains("start")) {
        // A "start" that is not a text becomes -1, the same as an unknown name, so one check
        // covers both.
        c.startState = doc["start"].is_string() ? c.FindState(doc["start"].get<std::string>()) : -1;
        if (c.startState < 0) return Error{"\"start\" must name a state"};
    }
    return c;
}

}  // namespace

// The result is the position in the list, which transitions store in place of the name. States are
// only ever appended during reading, so an index handed out early stays right.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return int(i);
    return -1;
}

Result<std::shared_ptr<const AnimatorController>> AnimatorController::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    // The cache is keyed by the file found, not by the path asked for, so two paths that lead to
    // one file share a controller. Once cached, a file is not read again, even if it changes on
    // disk. When no file is found, the read below reports the error.
    if (auto file = Resources::Find(resourcePath, ResourceKind::TEXT))
        if (auto it = cache.find(file->string()); it != cache.end()) return it->second;
    auto data = DataFile::Read(resourcePath, "animator controller");
    if (!data) return Error{data.ErrorMessage()};
    auto parsed = Parse(data->document, std::string(resourcePath));
    if (!parsed) return Error{"animator controller " + data->Label() + ": " + parsed.ErrorMessage()};
    parsed->source = std::string(resourcePath);
    auto shared = std::make_shared<const AnimatorController>(std::move(*parsed));
    // Only a controller that parsed whole gets here, so a failed load leaves nothing behind and
    // the next call reads the file again.
    cache.emplace(data->file, shared);
    return shared;
}

}  // namespace floe
