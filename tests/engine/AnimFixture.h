// An engine with the animation module, the animation components registered, and a stand-in
// for sprites that records the colour and pictures clips give it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/Armature.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/Visual.h"

namespace floe::test {

class TestPicture : public Component, public Visual {
public:
    Color color = Color::White();
    std::string picture;
    int pictureSets = 0;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void SetPicture(const std::string& path) override {
        picture = path;
        ++pictureSets;
    }
};

class AnimFixture : public EngineFixture {
protected:
    static constexpr const char* TEST_PART_TYPE = "TestPicture";

    AnimFixture() {
        RegisterAnimComponents(ComponentRegistry::Global());
        ComponentRegistry::Global().Register<TestPicture>(TEST_PART_TYPE);
        Armature::SetPartType(TEST_PART_TYPE);
        engine.AddModule(&animation);
    }
    ~AnimFixture() override { Armature::SetPartType(Armature::DEFAULT_PART_TYPE); }

    // A root object of the active scene, with children along path ("Arm/Hand").
    GameObject* MakeObject(const std::string& name, const std::string& childPath = {}) {
        GameObject* root = GameObject::Create(name);
        GameObject* at = root;
        size_t start = 0;
        while (start < childPath.size()) {
            size_t slash = childPath.find('/', start);
            std::string part = childPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            GameObject* next = at->FindChild(part);
            at = next ? next : GameObject::Create(part, &at->GetTransform());
            start = slash == std::string::npos ? childPath.size() : slash + 1;
        }
        return root;
    }

    // Builds a scene from JSON text, the way scene files are read, and makes it live.
    Scene* LoadSceneText(const std::string& text) {
        auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
        auto scene = std::make_unique<Scene>("AnimScene");
        Scene* raw = scene.get();
        SceneBuilder builder("scenes/AnimScene.json", document, *scene);
        EXPECT_TRUE(builder.QueueSceneObjects());
        builder.BuildSome(1000);
        EXPECT_TRUE(builder.Finish()) << builder.ErrorText();
        engine.AddScene(std::move(scene), true);
        return raw;
    }

    AnimationModule animation;
};

}  // namespace floe::test
