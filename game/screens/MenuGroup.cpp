/*
 * Opens and closes a list of names and passes on the one chosen. SetMusic fills the grid by
 * copying its first entry, and AddListen hooks up the entries present when it is called, so it
 * belongs after the filling. isUp means closed; SetDown only starts the opening through isMove,
 * and Update grows the list a step per frame and clears isUp at the end. Closing has no such
 * steps: SetUp does it at once.
 */
#include "MenuGroup.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleField.h"
#include "game/core/GameConfig.h"
#include "game/store/AssetPath.h"

namespace floe {
namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

Result<std::string> Folder(const std::string& targetPath) {
    if (targetPath.empty()) return GameConfig::JsonSavePath();
    auto data = Device::DataFolder();
    if (!data) return Error{data.ErrorMessage()};
    return data->string() + "/" + targetPath;
}
}  // namespace

void MenuGroup::Load(FieldReader& f) {
    f.Read("speed", speed);
    f.Read("AddBg", addBg);
    f.Read("Distance", distance);
    f.Read("DefaltName", defaltName);
    f.Read("TargetPath", targetPath);
    f.Read("MyLayout", entryLayout);
    f.Read("ScrollRT", scrollArea);
    f.Read("ChooseText", caption);
    f.Read("Grid", grid);
}

void MenuGroup::Awake() {
    if (GridLayout* layout = entryLayout.Get()) oldpos = layout->spacing.y;
}

GameObject* MenuGroup::List() const {
    const auto& children = Object().Children();
    return children.size() > 1 ? children[1].get() : nullptr;
}

GameObject* MenuGroup::Template() const {
    UiRect* container = grid.Get();
    return container && !container->Object().Children().empty() ? container->Object().Children().front().get()
                                                                : nullptr;
}

void MenuGroup::SetEntryText(GameObject& entry, const std::string& text) {
    if (Text* t = entry.GetComponentInChildren<Text>(true)) t->SetText(text);
}

void MenuGroup::ListenTo(GameObject& entry) {
    // The listener holds this menu and the entry by reference, so both must still exist whenever
    // the button is clicked.
    if (auto* button = entry.GetComponent<Button>()) button->onClick.AddListener([this, &entry] { ClickItems(entry); });
}

Status MenuGroup::SetMusic() {
    GameObject* entry = Template();
    auto folder = Folder(targetPath);
    if (!folder) return Error{folder.ErrorMessage()};
    auto show = [&](const std::string& name) {
        if (Text* shown = caption.Get()) shown->SetText(name);
        if (entry) SetEntryText(*entry, name);
    };
    show(defaltName);
    bool first = true;
    return AssetPath::GetAllFileName(*folder, [&](const std::string& file) {
        if (EndsWith(file, ".meta")) return;
        // "song.level.json" becomes "song"; a name without a dot is kept whole, since find then
        // gives npos.
        std::string name = file.substr(0, file.find('.'));
        if (!first) {
            AddItem(name, false);
            return;
        }
        first = false;
        if (defaltName.empty()) {
            defaltName = name;
            show(name);
        }
    });
}

void MenuGroup::AddItem(const std::string& jsonName, bool isAddListen) {
    GameObject* entry = Template();
    if (!entry) return;
    GameObject* copy = Prefab::Copy(*entry, &grid->Object().GetTransform());
    if (!copy) return;
    SetEntryText(*copy, jsonName);
    const auto& entries = grid->Object().Children();
    // haveChildLen starts at 1 to count the template, so before the increment it is the index of
    // the copy just added: the first copy is entry 1. SetMusic passes false and leaves the hooking
    // up to AddListen.
    if (isAddListen && size_t(haveChildLen) < entries.size()) ListenTo(*entries[size_t(haveChildLen)]);
    ++haveChildLen;
}

void MenuGroup::AddListen() {
    if (UiRect* container = grid.Get())
        for (const auto& entry : container->Object().Children()) ListenTo(*entry);
    if (auto* button = Object().GetComponent<Button>()) button->onClick.AddListener([this] { ClickMusic(); });
}

void MenuGroup::ClickMusic() {
    if (isUp) {
        if (GameObject* list = List()) list->SetActive(true);
        SetDown();
    } else {
        if (GameObject* list = List()) list->SetActive(false);
        SetUp();
    }
}

void MenuGroup::ClickItems(GameObject& entry) {
    // isUp stays true until the opening ends, so a click on an entry before then chooses nothing;
    // SetDown returns at once while isMove is set.
    if (isUp) {
        SetDown();
        return;
    }
    Text* text = entry.GetComponentInChildren<Text>(true);
    std::string chosen = text ? text->GetText() : std::string();
    if (Text* shown = caption.Get()) shown->SetText(chosen);
    onTextChange.Invoke(chosen);
    SetUp();
}

void MenuGroup::SetActive(bool active) { Object().SetActive(active); }

void MenuGroup::SetDown() {
    if (isMove) return;
    isMove = true;
    // SetUp leaves the height of the last opening in place, so growth has to restart from zero
    // here.
    if (UiRect* area = scrollArea.Get()) area->sizeDelta.y = 0;
    const auto& children = Object().Children();
    for (size_t i = 1; i < children.size(); ++i) children[i]->SetActive(true);
}

void MenuGroup::Update() {
    if (!isMove) return;
    GridLayout* layout = entryLayout.Get();
    if (UiRect* area = scrollArea.Get()) area->sizeDelta = area->sizeDelta + addBg;
    if (!layout) return;
    // From -40 with speed 8 the spacing takes five frames to reach 0, then snaps to distance; with
    // addBg's 30 the area has grown to 150 by then.
    layout->spacing.y += speed;
    if (layout->spacing.y < 0) return;
    layout->spacing.y = distance;
    isMove = false;
    isUp = false;
}

void MenuGroup::SetUp() {
    isMove = false;
    isUp = true;
    if (GridLayout* layout = entryLayout.Get()) layout->spacing.y = oldpos;
    if (GameObject* list = List()) list->SetActive(false);
}

}  // namespace floe
