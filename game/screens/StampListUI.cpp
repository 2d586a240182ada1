/*
 * Fills the chooser's grid once, in Awake: first a slot for each stamp the stamp service lists as
 * collected, then empty slots for the remaining places. Each slot is made from a prefab, and its
 * parts are found by path and filled where present. The collected slots also receive their stamp,
 * which their buttons act on later.
 */
#include "StampListUI.h"

#include <vector>

#include "StampItem.h"
#include "StampPictures.h"
#include "StampsManager.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Visual.h"
#include "engine/render/Text.h"

namespace floe {
namespace {

// Takes a null object too, so the result of a child search can be passed straight in.
void SetPicture(GameObject* object, const std::string& picture) {
    if (Visual* visual = object ? object->GetComponent<Visual>() : nullptr) visual->SetPicture(picture);
}

}  // namespace

void StampListUI::Load(FieldReader& fields) {
    fields.Read("button", button);
    fields.Read("buttonLock", buttonLock);
    fields.Read("stampBG", stampBG);
}

void StampListUI::Awake() {
    GameObject* grid = Object().FindChild(GRID);
    if (!grid) {
        Log::Warning(Object().Path() + ": the stamp chooser has no \"" + GRID + "\"");
        return;
    }
    // This refers to the manager's own list, which another StampList call would rebuild, so none
    // may come while the loop runs.
    const std::vector<Http::StampModel>& collected = StampsManager::Instance().StampList();
    for (const Http::StampModel& stamp : collected) AddStampSlot(*grid, stamp);
    // With 5 stamps collected, p runs from 5 to 14 and adds ten empty slots; with 15 or more it
    // adds none.
    for (int p = int(collected.size()); p < SLOT_COUNT; ++p) AddEmptySlot(*grid, p);
}

void StampListUI::AddStampSlot(GameObject& grid, const Http::StampModel& stamp) const {
    GameObject* slot = button.Instantiate(&grid.GetTransform());
    if (!slot) return;
    GameObject* content = slot->FindChild("Content");
    if (content) content->SetActive(true);
    SetPicture(slot, stampBG);
    // The slot keeps its own copy, so later changes to the held pages do not reach it.
    if (StampItem* item = slot->GetComponent<StampItem>()) item->stampModel = stamp;
    SetPicture(slot->FindChild("Content/Image"), StampPictures::Small(stamp.number));
    SetPicture(slot->FindChild("Content/ImageBG"), StampPictures::SmallBackground(stamp.modeNumber));
    if (Text* name = slot->ChildComponent<Text>("Content/name")) name->SetText(StampPictures::Caption(stamp.numberDes));
}

void StampListUI::AddEmptySlot(GameObject& grid, int position) const {
    // The place counts from 0: the slot at place 5 shows picture 7, and the last one, at 14, shows
    // picture 16.
    GameObject* slot = buttonLock.Instantiate(&grid.GetTransform());
    // The silhouette is of a stamp further on than the slot's place.
    if (slot) SetPicture(slot->FindChild("Content/Image"), StampPictures::Small(position + 2));
}

}  // namespace floe
