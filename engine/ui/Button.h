// A pressable control: a pointer click on an interactable button runs the calls wired in
// scene data, then the listeners added by code. Pressed and disabled states tint its
// graphic (see Selectable). Scene data: {"type": "Button", "interactable": true,
// "pressedColor": "#c8c8c8", "onClick": [{"target": {"ref": "~/Controller"},
// "type": "LevelAction", "call": "Play"}]} and the Selectable fields.
#pragma once

#include <vector>

#include "PointerClickHandler.h"
#include "Selectable.h"
#include "UiCall.h"
#include "UiEvent.h"

namespace floe {

class Button : public Selectable, public PointerClickHandler {
public:
    // Listeners added by code; RemoveAllListeners leaves the scene's wired calls alone.
    UiEvent<> onClick;

    void Load(FieldReader& fields) override;

    // Runs the wired calls and the listeners, whatever the interactable state: a press
    // made by code. Pointer clicks reach it only while the button is interactable.
    void Click();
    void OnPointerClick(const PointerEventData&) override;

    const std::vector<UiCall>& SceneCalls() const { return sceneCalls; }

private:
    std::vector<UiCall> sceneCalls;
};

}  // namespace floe
