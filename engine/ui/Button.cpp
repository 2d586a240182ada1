#include "Button.h"

namespace floe {

void Button::Load(FieldReader& f) {
    LoadSelectable(f);
    f.Read("onClick", sceneCalls);
}

void Button::Click() {
    for (const UiCall& call : sceneCalls) call.Invoke(Object());
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Click();
}

}  // namespace floe
