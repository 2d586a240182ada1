// Told when its element becomes the selected one (pressed, or chosen by code) and when the
// selection moves elsewhere: a press on anything else, or on nothing, deselects it.
#pragma once

namespace floe {

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

}  // namespace floe
