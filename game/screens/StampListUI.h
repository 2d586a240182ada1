// The stamp chooser of the result screen ("Stamps"): when it is first shown it lays out one
// slot per collected stamp under "StampList/GridElement", then empty slots up to 15, each
// empty one showing the silhouette of a stamp still to come.
//
// Scene data: {"type": "StampListUI", "button": {"prefab": ...}, "buttonLock": {"prefab": ...},
// "stampBG": "<picture>"}. A slot has "Content" with "Image", "ImageBG" and "name", and a
// StampItem; the chooser is its third ancestor.
#pragma once

#include <string>

#include "common/StampModel.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace floe {

class StampListUI : public Component {
public:
    static constexpr int SLOT_COUNT = 15;  // filled up with empty slots to this many
    static constexpr const char* GRID = "StampList/GridElement";

    void Load(FieldReader& fields) override;
    void Awake() override;

    Prefab button;        // the slot of a collected stamp
    Prefab buttonLock;    // an empty slot
    std::string stampBG;  // the slot's background picture

private:
    void AddStampSlot(GameObject& grid, const Http::StampModel& stamp) const;
    void AddEmptySlot(GameObject& grid, int position) const;
};

}  // namespace floe
