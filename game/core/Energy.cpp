/*
 * Keeps two counts in step: the total shown on the panel and the part gained in this run. ReStart
 * reloads the stored total, LightEnergy adds one star to both counts and notes its column, and
 * Relive takes stars back from both.
 */
#include "Energy.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "game/store/PrefsManager.h"

namespace floe {

void Energy::Awake() {
    text = Object().ChildComponent<Text>("Number");
    animation = Object().ChildComponent<Animation>("Number");
    ReStart();
}

void Energy::ReStart() {
    gainNumber = 0;
    number = PrefsManager::GetEnergyMe();
    positions.clear();
    Show();
}

void Energy::LightEnergy(int column) {
    ++number;
    ++gainNumber;
    Show();
    if (animation) {
        animation->Rewind();
        animation->Play();
    }
    positions.push_back(column);
}

void Energy::Relive(int heroIndex) {
    int64_t removed = 0;
    // Stops at the first column not beyond the relive, so it relies on columns being added in
    // rising order. With 5, 9, 14 and a relive on 9, one star is taken back.
    while (!positions.empty() && positions.back() > heroIndex) {
        positions.pop_back();
        ++removed;
    }
    number -= removed;
    gainNumber -= removed;
    Show();
}

std::string Energy::Grouped(int64_t value) {
    // Negating as unsigned also works for the lowest int64_t, whose positive value does not fit
    // the signed type.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    // Digits before the first comma, 0 meaning a full group of three: 7 digits give 1, so commas
    // go before digits 1 and 4.
    int lead = int(digits.size()) % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i && (int(i) - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

void Energy::Show() {
    if (text) text->SetText(Grouped(number));
}

}  // namespace floe
