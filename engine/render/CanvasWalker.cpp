/*
 * Lists the root canvases in drawing order and walks the objects of one of them depth first. Walk
 * builds the first node from the canvas's layout and its own group; Visit reports a node, then
 * builds each child's node from it and recurses. What a child inherits travels in the UiNode
 * alone.
 */
#include "CanvasWalker.h"

#include <algorithm>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "RectMask.h"
#include "UiRect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace floe {
namespace {
// No clip means unlimited, so b stands alone. Rectangles that do not meet give a zero size, never
// an empty optional, which would lift the clip: spans 0 to 10 and 20 to 30 give x 20 and width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Visit(const UiNode& node, const std::function<void(const UiNode&)>& visit) {
    visit(node);
    // A mask narrows the clip for its children only; its own node has already been visited with
    // the outer clip.
    std::optional<Rect> childClip = node.clip;
    if (const RectMask* mask = node.object->GetComponent<RectMask>(); mask && mask->Enabled())
        childClip = Intersect(node.clip, node.layout.CanvasBounds());
    for (const auto& child : node.object->Children()) {
        // ActiveSelf is enough, as Walk has checked the hierarchy above and a skipped child takes
        // its whole branch with it.
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        UiNode next;
        next.object = child.get();
        next.rect = child->GetComponent<UiRect>();
        next.canvas = node.canvas;
        next.layout = UiRect::ChildLayout(node.layout, next.rect, *child);
        next.alpha = node.alpha;
        next.blocksRaycasts = node.blocksRaycasts;
        next.interactable = node.interactable;
        next.clip = childClip;
        if (const CanvasGroup* group = child->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            // Groups add up: 0.5 inside 0.5 gives 0.25, and a flag turned off above cannot be
            // turned on again below.
            next.alpha *= group->alpha;
            next.blocksRaycasts = next.blocksRaycasts && group->blocksRaycasts;
            next.interactable = next.interactable && group->interactable;
        }
        Visit(next, visit);
    }
}
}  // namespace

std::vector<Canvas*> CanvasWalker::Canvases() {
    std::vector<Canvas*> roots;
    if (!Engine::HasCurrent()) return roots;
    for (Canvas* c : Engine::Current().FindComponents<Canvas>())
        if (UiRect::RootCanvasOf(c->Object()) == c) roots.push_back(c);
    // The sort must be stable so that canvases with equal sortingOrder keep the order in which
    // they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CanvasWalker::Walk(Canvas& canvas, int w, int h, const std::function<void(const UiNode&)>& visit) {
    GameObject& object = canvas.Object();
    if (!object.ActiveInHierarchy()) return;
    UiNode root;
    root.object = &object;
    root.rect = object.GetComponent<UiRect>();
    root.canvas = &canvas;
    root.layout = canvas.RootLayout(w, h);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        root.alpha = group->alpha;
        root.blocksRaycasts = group->blocksRaycasts;
        root.interactable = group->interactable;
    }
    Visit(root, visit);
}

}  // namespace floe
