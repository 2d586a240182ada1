/*
 * Closes the view on the back key and gives its content lookups that log a missing text instead of
 * failing.
 */
#include "ServiceView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"

namespace floe {

void ServiceView::Update() {
    if (Input::BackPressed()) Close();
}

// Destroys the whole object, so the content component beside this one goes too.
void ServiceView::Close() { GameObject::Destroy(&Object()); }

Text* ServiceView::TextAt(const GameObject& root, std::string_view path) {
    Text* text = root.ChildComponent<Text>(path);
    if (!text) Log::Error("the " + root.Name() + " view has no text at " + std::string(path));
    return text;
}

void ServiceView::SetText(const GameObject& root, std::string_view path, const std::string& value) {
    if (Text* text = TextAt(root, path)) text->SetText(value);
}

}  // namespace floe
