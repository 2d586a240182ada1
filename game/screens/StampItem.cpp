/*
 * A slot acts on the stamp it holds by reaching up to its third ancestor, which is both the
 * chooser to hide and the place where the detail view is looked up. One press passes a collected
 * stamp to the result screen; the other fills the detail view in one of two looks, collected or
 * silhouette with a hint. Parts missing from the scene are skipped.
 */
#include "StampItem.h"

#include <string>

#include "Pause.h"
#include "StampPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Visual.h"
#include "engine/render/Text.h"

namespace floe {
namespace {

void Show(GameObject& detail, const char* path, bool shown) {
    if (GameObject* part = detail.FindChild(path)) part->SetActive(shown);
}

void Paint(GameObject& detail, const char* path, const std::string& picture, Color tint) {
    Visual* visual = nullptr;
    if (GameObject* part = detail.FindChild(path)) visual = part->GetComponent<Visual>();
    if (!visual) return;
    visual->SetPicture(picture);
    visual->SetColor(tint);
}

// Changes the colour alone, so the part keeps whatever picture it had.
void Tint(GameObject& detail, const char* path, Color tint) {
    if (GameObject* part = detail.FindChild(path))
        if (Visual* visual = part->GetComponent<Visual>()) visual->SetColor(tint);
}

void Write(GameObject& detail, const char* path, const std::string& text) {
    if (Text* label = detail.ChildComponent<Text>(path)) label->SetText(text);
}

}  // namespace

GameObject* StampItem::ThirdAncestor() const {
    GameObject* up = Object().Parent();
    // The parent is already the first ancestor, so two more steps reach the third; a shorter chain
    // ends in null.
    for (int i = 1; up && i < 3; ++i) up = up->Parent();
    return up;
}

void StampItem::ClickOnResult() {
    // Despite its name, a "locked" of 1 means the stamp is collected; empty slots and uncollected
    // stamps do nothing.
    if (!stampModel || stampModel->locked != 1) return;
    if (GameObject* chooser = ThirdAncestor()) chooser->SetActive(false);
    if (Pause* result = Pause::Existing()) result->SetStampImage(&*stampModel);
}

void StampItem::Click() {
    GameObject* holder = ThirdAncestor();
    GameObject* detail = holder ? holder->FindChild(DETAIL) : nullptr;
    if (!detail) {
        Log::Warning(Object().Path() + ": no \"" + DETAIL + "\" beside the slots");
        return;
    }
    if (!stampModel) return;
    detail->SetActive(true);
    const Http::StampModel& stamp = *stampModel;
    const bool collected = stamp.locked == 1;
    // The same view serves stamp after stamp, so parts are switched on as well as off to undo what
    // the last one left.
    Show(*detail, "Image1/Stamp/TextCode", collected);
    Show(*detail, "Image1/Stamp/TextTime", collected);
    Show(*detail, "Image1/Text", !collected);
    if (collected) {
        Write(*detail, "Image1/Stamp/TextCode", StampPictures::Caption(stamp.numberDes));
        Paint(*detail, "Image1/Stamp/Image", StampPictures::Large(stamp.number), stampNormalColor);
        Paint(*detail, "Image1/Stamp", StampPictures::LargeBackground(stamp.modeNumber), stampNormalColor);
    } else {
        // The uncollected look: the stamp's picture as a faint silhouette, its background fully
        // transparent, and the hint in place of the code.
        Paint(*detail, "Image1/Stamp/Image", StampPictures::Large(stamp.number), stampBGLockColor);
        Tint(*detail, "Image1/Stamp", normalColor);
        Write(*detail, "Image1/Text", stamp.achieveDes);
    }
}

}  // namespace floe
