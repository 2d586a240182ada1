#include "Button.h"

namespace floe {

void Button::Load(FieldReader& f) {
    LoadSelectable(f);
    f.Read("onClick", sceneCalls);
}

void Button::Click() {
    // A call may take the button's scene down with it (a scene load outside a frame is at once).
    std::weak_ptr<void> life = LifeToken();
    for (const UiCall& call : sceneCalls) {
        call.Invoke(Object());
        if (life.expired()) return;
    }
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Click();
}

}  // namespace floe
