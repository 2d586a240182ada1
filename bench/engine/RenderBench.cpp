// Drawing speed: frames per second of the engine loop with the off-screen renderer at
// 1920x1080, for an empty scene, 500 sprites, and an interface of images and texts; then the
// same 500 sprites in a window (under Xvfb when DISPLAY points at one, else SDL's dummy
// video driver), drawn and presented each frame.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/render/UiRect.h"

using namespace floe;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int WIDTH = 1920, HEIGHT = 1080, FRAMES = 200;

// Names come without their extension, so star.svg becomes Pictures/Game/Pieces/star. The list must
// not be empty, because Sprites takes an index modulo its size; the fallback entry guarantees that
// even when the folder cannot be opened.
std::vector<std::string> GamePictures() {
    std::vector<std::string> paths;
    auto folder = Resources::Root() / "Pictures/Game/Pieces";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".svg") paths.push_back("Pictures/Game/Pieces/" + entry.path().stem().string());
    if (paths.empty()) paths.push_back("Pictures/Game/Pieces/star");  // placeholder if data is absent
    return paths;
}

void Camera0() {
    GameObject* o = GameObject::Create("Main Camera");
    o->GetTransform().localPosition = {0, 0, -10};
    o->AddComponent<Camera>()->background = {0.1f, 0.15f, 0.2f, 1};
}

// Turns its sprite a little every frame, so nothing about the frame stays the same.
class Spin : public Component {
public:
    // Added once per frame without scaling by the frame time, so the turn per frame does not
    // depend on drawing speed.
    float speed = 0;
    void Update() override { GetTransform().localRotation += speed; }
};

void Sprites(int count, bool moving) {
    Camera0();
    auto pictures = GamePictures();
    // Reseeding gives each run with the same arguments the same scene. With moving set, every
    // sprite draws one more number for its speed, so positions differ from the still scene after
    // the first sprite.
    Random::Seed(7);
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create("Sprite" + std::to_string(i));
        o->GetTransform().localPosition = {Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f),
                                           Random::Range(0.0f, 10.0f)};
        o->GetTransform().localScale = {0.6f, 0.6f, 1};
        o->AddComponent<SpriteRenderer>()->SetPicture(pictures[size_t(i) % pictures.size()]);
        if (moving) o->AddComponent<Spin>()->speed = Random::Range(-3.0f, 3.0f);
    }
}

// Lays 40 panels out in 4 columns and 10 rows. Steps of 470 by 100 around panels of 440 by 90
// leave gaps of 30 and 10; panel 39 sits at (1450, 940) and ends at (1890, 1030), inside 1920 by
// 1080.
void Interface() {
    Camera0();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    const char* lines[] = {"Tiếng Việt, Türkçe", "ภาษาไทย น้ำแข็ง", "中文字体测试", "Energy 123456"};
    for (int i = 0; i < 40; ++i) {
        GameObject* panel = GameObject::Create("Panel" + std::to_string(i), &canvas->GetTransform());
        auto* rect = panel->AddComponent<UiRect>();
        // Anchors and pivot share one corner, so the positions below are plain offsets from that
        // corner of the canvas.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->sizeDelta = {440, 90};
        rect->SetAnchoredPosition({40.0f + float(i % 4) * 470, 40.0f + float(i / 4) * 100});
        panel->AddComponent<Image>()->color = {0.2f, 0.3f, 0.5f, 0.8f};
        GameObject* label = GameObject::Create("Label", &panel->GetTransform());
        label->AddComponent<Text>()->SetText(lines[i % 4]);
    }
}

// Builds a new engine and renderer for each scene, so nothing in the engine carries over from the
// previous run. Without a window it draws off-screen.
void Run(const char* name, const std::function<void()>& build, SDL_Window* window = nullptr) {
    Engine engine;
    auto renderer = window ? Renderer::CreateForWindow(window) : Renderer::CreateOffscreen(WIDTH, HEIGHT);
    if (!renderer) {
        std::printf("%-34s cannot draw\n", name);
        return;
    }
    engine.AddModule(renderer.get());
    PictureLibrary::Clear();  // so the first frame loads and rasterises every time
    build();
    auto start = Clock::now();
    engine.Frame(GameClock::FRAME_TIME);  // loads and rasterises pictures, lays out texts
    // Timed apart, so loading and rasterising do not weigh on the average of the following frames.
    double first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    start = Clock::now();
    for (int i = 0; i < FRAMES; ++i) {
        engine.Frame(GameClock::FRAME_TIME);
        renderer->Present();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto& stats = renderer->LastFrame();
    // For example, 200 frames in 4 s print as 50 frames/s and 20 ms per frame.
    std::printf("%-34s %8.1f frames/s  %7.2f ms/frame  first frame %7.1f ms  (%d drawables, %llu draw calls)\n", name,
                FRAMES / seconds, seconds * 1000 / FRAMES, first, stats.worldDrawables,
                static_cast<unsigned long long>(stats.drawCalls));
    // Comes after the frame loop, so writing the file does not touch the frame figures. Only the
    // time matters, and the file is removed again.
    start = Clock::now();
    auto file = std::filesystem::temp_directory_path() / "floe-bench-shot.png";
    bool saved = renderer->SaveScreenshot(file.string()).Ok();
    double shot = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%-34s screenshot %s in %.1f ms\n", "", saved ? "written" : "FAILED", shot);
    std::filesystem::remove(file);
    // The engine holds a plain pointer, and the renderer, declared later, is destroyed before the
    // engine. It must be taken out while it still exists.
    engine.RemoveModule(renderer.get());
}
}  // namespace

int main(int argc, char** argv) {
    Log::SetMinimumLevel(LogLevel::WARNING);
    Resources::SetRoot(argc > 1 ? argv[1] : FLOE_DATA_DIR);
    std::printf("Headless drawing, off-screen software renderer at %dx%d, %d frames each\n", WIDTH, HEIGHT, FRAMES);
    Run("empty scene (camera only)", Camera0);
    Run("500 sprites", [] { Sprites(500, false); });
    Run("500 sprites, turning", [] { Sprites(500, true); });
    Run("interface: 40 images + 40 texts", Interface);

    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("no video driver for the window figures: %s\n", SDL_GetError());
        // Still a success: the off-screen figures are already printed.
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("floe bench", 0, 0, WIDTH, HEIGHT, 0);
    if (window) {
        std::string name = std::string("window (") + SDL_GetCurrentVideoDriver() + "), 500 sprites";
        Run(
            name.c_str(), [] { Sprites(500, false); }, window);
        // The window is used again; the renderer of the run before was destroyed when Run
        // returned.
        name = std::string("window (") + SDL_GetCurrentVideoDriver() + "), 500 turning";
        Run(
            name.c_str(), [] { Sprites(500, true); }, window);
        // No renderer is left on the window here, as each one ends with its Run.
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
