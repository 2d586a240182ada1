// The marker two columns ahead of the hero: a line that follows the hero and lights up when the
// column there holds a piece that needs an action (lighting that piece's glow too); it hides
// near the end of the level.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class SpriteRenderer;

class TriggerLine : public SingleInstance<TriggerLine> {
public:
    static constexpr const char* INSTANCE_NAME = "TriggerLine";
    static constexpr float AHEAD = 2;  // world x ahead of the hero
    static constexpr float DIM_ALPHA = 0.3f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // Lights the column two ahead of the hero's column when a piece there needs an action.
    void Reset(int heroColumn);
    void GameStart();
    void ReStart();
    void ShowAnimation();

    bool BlActive() const { return blActive; }
    bool Bright() const;
    bool Shown() const;

private:
    void SetShown(bool shown);
    void SetColor(Color color);

    SpriteRenderer* line = nullptr;
    Animation* animation = nullptr;
    Color oldColor;
    Color colorNo;
    bool blActive = true;
};

}  // namespace floe
