// Builds interface trees in code for the canvas and text tests.
#pragma once

#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"

namespace floe::test {

class CanvasFixture : public RenderFixture {
protected:
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        o->AddComponent<CanvasScaler>();
        return o;
    }
    // An element of `size` whose pivot sits `position` away from its anchor point.
    GameObject* MakeElement(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                            Vec2 size, Vec2 position = {0, 0}) {
        GameObject* o = GameObject::Create(name, &parent->GetTransform());
        auto* rect = o->AddComponent<UiRect>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->sizeDelta = size;
        rect->SetAnchoredPosition(position);
        return o;
    }
    // A centred element of `size` at `position` from the parent's centre.
    GameObject* Centered(GameObject* parent, const std::string& name, Vec2 size, Vec2 position = {0, 0}) {
        return MakeElement(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
    }
    Image* Fill(GameObject* o, Color color) {
        auto* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }
};

}  // namespace floe::test
