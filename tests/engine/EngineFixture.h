// An engine with input over the test data folder, stepped by whole frames of 1/45 s.
#pragma once

#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"

namespace floe::test {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Resources::SetRoot(FLOE_TEST_DATA);
        RegisterTestComponents();
        engine.AddModule(&input);
        Journal().clear();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(GameClock::FRAME_TIME);
    }
    Engine engine;
    Input input;
};

}  // namespace floe::test
