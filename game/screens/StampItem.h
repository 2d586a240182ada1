// One stamp slot, of the result screen's chooser or of the stamp book: the stamp it holds
// (none for an empty slot). Its buttons put a collected stamp on the share card and close the
// chooser (ClickOnResult), or open the detail view "StampDetail" beside the slots (Click).
// The chooser (and the book page) is the slot's third ancestor.
#pragma once

#include <optional>

#include "common/StampModel.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace floe {

class StampItem : public Component {
public:
    static constexpr Color stampNormalColor{1, 1, 1, 1};
    static constexpr Color normalColor{0, 0, 0, 0};
    static constexpr Color stampBGLockColor{0, 0, 0, 0.15686275f};  // a faint dark silhouette
    static constexpr const char* DETAIL = "StampDetail";

    void ClickOnResult();
    void Click();

    std::optional<Http::StampModel> stampModel;

private:
    GameObject* ThirdAncestor() const;
};

}  // namespace floe
