// One running engine with the engine's modules in their frame order: scripted input, input,
// sound, animation, drawing. The windowed game, the headless runner and tests all use it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "InputScript.h"
#include "common/Result.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

struct SDL_Window;

namespace floe {

class AudioModule;
class Renderer;

class AppSession {
public:
    // Draws into the window, or off-screen at width x height when window is null.
    AppSession(int width, int height, SDL_Window* window = nullptr);
    ~AppSession();

    Engine& GetEngine() { return engine; }
    Input& GetInput() { return input; }
    Renderer* GetRenderer() { return renderer.get(); }
    // The device in a window, the silent output otherwise.
    AudioModule& GetAudio() { return *audio; }

    // Scripted touches, fed before the input module each frame.
    void ReplayInput(std::vector<InputScript::Event> events);
    const InputScript* Script() const { return script.get(); }

    Status LoadScene(const std::string& name);
    // Frames of exactly 1/45 s.
    void Step(int frames = 1);
    // A tap on the left or right half, or two fingers (Key::SPACE): down now, up a frame later.
    void Tap(Key side);
    Status Screenshot(const std::string& pngPath);

private:
    Input input;
    std::unique_ptr<InputScript> script;
    std::vector<std::unique_ptr<EngineModule>> modules;
    std::unique_ptr<Renderer> renderer;
    AudioModule* audio = nullptr;  // one of modules
    Engine engine;                 // last, so its scenes go first, while the modules they use still exist
};

// Registers the components of every engine module (drawing, animation, ...).
void RegisterEngineComponents();

}  // namespace floe
