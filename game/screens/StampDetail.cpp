/*
 * The search starts at the button's own object and climbs to the root, hiding just the first match
 * and doing nothing without one.
 */
#include "StampDetail.h"

#include "engine/core/GameObject.h"

namespace floe {

void StampDetail::DetailStampClose() {
    for (GameObject* up = &Object(); up; up = up->Parent())
        if (up->Name() == VIEW) {
            up->SetActive(false);
            return;
        }
}

}  // namespace floe
