/*
 * Assembles one engine with its modules and drives it frame by frame. The constructor registers
 * the component types, sets the screen size and adds the modules in the order they run; whether
 * there is a window decides between drawing each frame and the silent off-screen setup. Afterwards
 * Step advances the engine, while Tap and ReplayInput feed the shared Input.
 */
#include "AppSession.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponents.h"

namespace floe {

// The registry is global but every session's constructor calls this, so the flag lets only the
// first call register.
void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRenderComponents(ComponentRegistry::Global());
    RegisterAnimComponents(ComponentRegistry::Global());
    RegisterAudioComponents(ComponentRegistry::Global());
    RegisterPhysicsComponents(ComponentRegistry::Global());
    RegisterUiComponents(ComponentRegistry::Global());
}

AppSession::AppSession(int width, int height, SDL_Window* window) {
    RegisterEngineComponents();
    Screen::Set(width, height);
    renderer = window ? Renderer::CreateForWindow(window) : Renderer::CreateOffscreen(width, height);
    // Off-screen, only a screenshot needs a picture, and it draws its own.
    if (renderer && !window) renderer->SetDrawEachFrame(false);
    // Headless sessions hear nothing and their sound positions follow the frames exactly.
    AudioSettings sound;
    if (!window) sound.output = AudioOutputKind::SILENT;
    auto audioModule = std::make_unique<AudioModule>(sound.WithEnvironment());
    // Moving the unique_ptr into modules does not move the module itself, so this pointer stays
    // valid.
    audio = audioModule.get();
    modules.push_back(std::move(audioModule));
    modules.push_back(std::make_unique<PhysicsModule>());
    modules.push_back(std::make_unique<AnimationModule>());
    modules.push_back(std::make_unique<PointerEvents>());  // after Input, which is added first
    // The engine gets plain pointers; the session keeps ownership. The renderer is added last,
    // after the modules whose results it draws.
    engine.AddModule(&input);
    for (auto& m : modules) engine.AddModule(m.get());
    if (renderer) engine.AddModule(renderer.get());
}

// Defined here because the header only forward-declares Renderer, and unique_ptr needs the
// complete type to delete it.
AppSession::~AppSession() = default;

void AppSession::ReplayInput(std::vector<InputScript::Event> events) {
    // The engine still points to the old script, so it is taken out before the assignment below
    // destroys it.
    if (script) engine.RemoveModule(script.get());
    script = std::make_unique<InputScript>(input, std::move(events));
    // Just ahead of the input module, so a frame's events reach input and the interface in that frame.
    engine.AddModuleBefore(script.get(), &input);
}

Status AppSession::LoadScene(const std::string& name) { return engine.Scenes().LoadScene(name); }

void AppSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(GameClock::FRAME_TIME);
}

void AppSession::Tap(Key side) {
    input.KeyPress(side);
    // This frame sees the key held; the next Step sees it released.
    Step();
    input.KeyRelease(side);
    Step();
}

Status AppSession::Screenshot(const std::string& pngPath) {
    if (!renderer) return Error{"nothing draws in this session"};
    return renderer->SaveScreenshot(pngPath);
}

}  // namespace floe
