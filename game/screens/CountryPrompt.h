// The start screen's country prompt ("Country"): its button confirms the country selected in
// the list. With none selected it does nothing; otherwise the choice is counted (usage step
// 6, once per run), the prompt closes and sign-in gets the code. The start screen listens to
// `onConfirmed` to go on to its logo.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace floe {

class CountryPrompt : public Component {
public:
    UiEvent<std::string> onConfirmed;

    void Start() override;

    void CountrySelectConfirm();
    const std::string& Confirmed() const { return confirmed; }

private:
    std::string confirmed;
};

}  // namespace floe
