// The frame of the game service's views: a canvas of its own over whatever scene runs,
// closed by its close button ("Panel/Close", action "ServiceView"/"Close") or Escape. The
// view's content component sits beside it on the same object.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace floe {

class Text;

class ServiceView : public Component {
public:
    static constexpr const char* CLOSE_TEXT = "Panel/Close/Text";
    static constexpr const char* TITLE = "Panel/Title";
    static constexpr const char* STATUS = "Panel/Status";

    void Update() override;
    void Close();

    // The text at `path` below `root`, logging the path when the template lacks it.
    static Text* TextAt(const GameObject& root, std::string_view path);
    // Sets the text at `path`, if the template has it.
    static void SetText(const GameObject& root, std::string_view path, const std::string& value);
};

}  // namespace floe
