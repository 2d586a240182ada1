// A drop-down menu of file names. The menu's object is the caption button; its second child
// is the list: a scroll area ("ScrollRT") around the entry grid ("MyLayout") on the
// container ("Grid") whose first child is the entry template. Opening grows the list frame
// by frame (the area's height by addBg, the grid's row spacing by speed, from its closed
// spacing up to distance); choosing an entry puts its text in the caption ("ChooseText"),
// tells onTextChange and closes. SetMusic
// fills it from a folder. Scene data: {"type": "MenuGroup", "MyLayout": {"ref": ...},
// "ScrollRT": {"ref": ...}, "ChooseText": {"ref": ...}, "Grid": {"ref": ...},
// "DefaltName": "", "TargetPath": "", "speed": 8, "AddBg": [0, 30], "Distance": 6}.
#pragma once

#include <string>

#include "common/Result.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiEvent.h"

namespace floe {

class MenuGroup : public Component {
public:
    float speed = 8;
    Vec2 addBg{0, 30};
    float distance = 6;
    std::string defaltName;
    std::string targetPath;  // under the data folder; empty: the editor's level-file folder
    UiEvent<const std::string&> onTextChange;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    // Fills the menu from its folder: entries for every file but ".meta" ones, cut at the
    // first "."; the first name goes to the caption and the template instead.
    Status SetMusic();
    void AddItem(const std::string& jsonName, bool isAddListen);
    // Every entry chooses itself when clicked; the caption opens and closes the menu.
    void AddListen();
    void ClickMusic();
    void ClickItems(GameObject& entry);
    void SetActive(bool active);
    void SetUp();    // close
    void SetDown();  // open

    bool IsUp() const { return isUp; }
    bool IsMove() const { return isMove; }
    int HaveChildLen() const { return haveChildLen; }
    float Oldpos() const { return oldpos; }

private:
    GameObject* List() const;
    GameObject* Template() const;
    static void SetEntryText(GameObject& entry, const std::string& text);
    void ListenTo(GameObject& entry);

    Handle<GridLayout> entryLayout;
    Handle<UiRect> scrollArea;
    Handle<Text> caption;
    Handle<UiRect> grid;
    bool isUp = true, isMove = false;
    float oldpos = 0;
    int haveChildLen = 1;
};

}  // namespace floe
