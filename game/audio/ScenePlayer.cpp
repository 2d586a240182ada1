/*
 * Walks a scene's object tree depth first, each parent before its children, and stops at the first
 * match.
 */
#include "ScenePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace floe {
namespace {

AudioSource* Search(const GameObject& object, std::string_view name) {
    // An inactive object ends the search of its whole subtree.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name)
        if (auto* source = object.GetComponent<AudioSource>()) return source;
    // An object of the right name but without an AudioSource does not end the search; its children
    // are still tried.
    for (const auto& child : object.Children())
        if (AudioSource* found = Search(*child, name)) return found;
    return nullptr;
}

}  // namespace

AudioSource* ScenePlayer::Named(const Component& self, std::string_view name) {
    Scene* scene = self.Object().OwnerScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (AudioSource* found = Search(*root, name)) return found;
    return nullptr;
}

}  // namespace floe
