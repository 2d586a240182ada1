/*
 * Runs the program from the command line to the exit code, in a window or headless. Main sets the
 * process-wide state (resource root, random seed, data folder, log) and picks a runner. Both
 * runners build an AppSession, share Start for the input script, the prepare hook and the first
 * scene, and then drive Engine::Frame; the windowed one also feeds SDL events to the input and
 * paces the frames. Bad options or set-up give 2, a scene, window or screenshot that fails gives
 * 1.
 */
#include "App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "AppSession.h"
#include "WindowPause.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"

#ifndef FLOE_SOURCE_DATA_DIR
#define FLOE_SOURCE_DATA_DIR "data"
#endif

namespace floe {
namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::LEFT;
        case SDLK_RIGHT: return Key::RIGHT;
        case SDLK_UP: return Key::UP;
        case SDLK_DOWN: return Key::DOWN;
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_SPACE: return Key::SPACE;
        case SDLK_ESCAPE: return Key::ESCAPE;
        // The Android back button acts as Escape.
        case SDLK_AC_BACK: return Key::ESCAPE;
        case SDLK_RETURN: return Key::RETURN;
        case SDLK_BACKSPACE: return Key::BACKSPACE;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

// Window coordinates (top-left origin, logical pixels) to screen pixels (bottom-left origin).
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    // The starting values and the max below keep a window of zero size from causing a division by
    // zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    float sx = float(Screen::Width()) / float(std::max(ww, 1));
    float sy = float(Screen::Height()) / float(std::max(wh, 1));
    // With an 800x600 window and a 1600x1200 screen, the point (100, 50) becomes (200, 1100):
    // scaled by 2, then measured from the bottom.
    return {float(x) * sx, float(Screen::Height()) - float(y) * sy};
}

// Takes its own copy because it sorts the times to find the percentile.
void LogFrameSummary(std::vector<float> workMs, double seconds) {
    if (workMs.empty()) return;
    std::sort(workMs.begin(), workMs.end());
    double sum = 0;
    for (float ms : workMs) sum += ms;
    char line[160];
    // The frame rate is taken over the whole run, sleep included, while mean and p99 cover work
    // alone. For 200 frames p99 reads index 198 of the sorted times.
    std::snprintf(line, sizeof line, "windowed: %zu frames in %.2f s (%.1f fps), frame work mean %.2f ms, p99 %.2f ms",
                  workMs.size(), seconds, double(workMs.size()) / std::max(seconds, 1e-9), sum / double(workMs.size()),
                  double(workMs[std::min(workMs.size() - 1, workMs.size() * 99 / 100)]));
    Log::Info(line);
}

}  // namespace

int App::Main(int argc, char** argv, const AppHooks& hooks) {
    // Skips the program name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = AppOptions::Parse(args, hooks.options);
    if (!options) {
        std::fprintf(stderr, "%s\n", options.ErrorMessage().c_str());
        return 2;
    }
    Resources::SetRoot(options->resourceDir.empty() ? std::filesystem::path(FLOE_SOURCE_DATA_DIR)
                                                    : std::filesystem::path(options->resourceDir));
    if (options->seed) Random::Seed(*options->seed);
    // Must come before DataFolder is asked, since the log file is placed in the folder it returns.
    if (!options->dataDir.empty()) Device::SetDataFolder(options->dataDir);
    if (auto folder = Device::DataFolder()) {
        if (!Log::SetFile((*folder / "floe.log").string()))
            Log::Warning("cannot write the log file in " + folder->string());
    } else {
        // Having no data folder is not fatal; the run goes on without setting a log file.
        Log::Warning(folder.ErrorMessage());
    }
    if (hooks.registerComponents) hooks.registerComponents();

    if (!options->headless && !HasDisplay()) {
        std::fprintf(stderr, "floe: no display found; running the headless demo instead\n");
        options->headless = true;
        // A negative count means no fixed length, so the fallback run gets one; a count the user
        // gave is kept.
        if (options->frames < 0) options->frames = DEMO_FRAMES;
    }
    return options->headless ? RunHeadless(*options, hooks) : RunWindowed(*options, hooks);
}

// Returns 0 or the exit code. The replay and the prepare hook come before the scene loads, so both
// are in place when it starts.
int App::Start(AppSession& session, const AppOptions& options, const AppHooks& hooks) {
    if (!options.inputScript.empty()) {
        auto events = InputScript::Load(options.inputScript);
        if (!events) {
            Log::Error(events.ErrorMessage());
            return 2;
        }
        session.ReplayInput(std::move(*events));
    }
    if (hooks.prepare) {
        Status ready = hooks.prepare(session, options);
        if (!ready) {
            Log::Error(ready.ErrorMessage());
            return 2;
        }
    }
    std::string scene = options.scene;
    // The hook is asked only when the options name no scene.
    if (scene.empty() && hooks.firstScene) scene = hooks.firstScene(options);
    if (scene.empty()) {
        Log::Error("no scene to start: give --scene NAME");
        return 2;
    }
    if (!session.LoadScene(scene)) return 1;  // the scene manager has logged why
    return 0;
}

int App::RunHeadless(const AppOptions& options, const AppHooks& hooks) {
    AppSession session(options.width, options.height);
    // A failed start leaves at once, without ApplicationQuit or the finish hook.
    if (int status = Start(session, options, hooks)) return status;
    Engine& engine = session.GetEngine();
    // A count of 0 or more is exact and ignores the finished hook. A negative one runs until that
    // hook says so, with the maximum as a stop for runs that never end.
    long limit = options.frames >= 0 ? options.frames : MAX_HEADLESS_FRAMES;
    long frame = 0;
    for (; frame < limit && !engine.QuitRequested(); ++frame) {
        // Each frame advances by the same fixed step with no sleep, so game time does not depend
        // on the machine's speed.
        engine.Frame(GameClock::FRAME_TIME);
        // The break skips the increment, so a run that finishes on its last permitted frame still
        // has frame below limit and logs no warning.
        if (options.frames < 0 && hooks.finished && hooks.finished()) break;
    }
    if (options.frames < 0 && frame >= limit)
        Log::Warning("headless run stopped after " + std::to_string(limit) + " frames");
    engine.ApplicationQuit();
    int status = 0;
    if (!options.screenshot.empty()) {
        Status saved = session.Screenshot(options.screenshot);
        if (!saved) {
            Log::Error("screenshot not written: " + saved.ErrorMessage());
            // The failure only changes the exit code; the finish hook still runs.
            status = 1;
        }
    }
    if (hooks.finish) hooks.finish(session);
    return status;
}

int App::RunWindowed(const AppOptions& options, const AppHooks& hooks) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "floe: no window (%s); running the headless demo instead\n", SDL_GetError());
        AppOptions demo = options;
        demo.headless = true;
        if (demo.frames < 0) demo.frames = DEMO_FRAMES;
        return RunHeadless(demo, hooks);
    }
    // Start at a size that fits an ordinary desktop; the drawing scales to any size.
    int w = options.width, h = options.height;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && (w > mode.w * 9 / 10 || h > mode.h * 9 / 10)) {
        // One factor for both sides keeps the proportions. On a 1920x1080 desktop, 1080x1920 is
        // too tall: the factors are 1.42 and 0.45, the smaller wins, and the window opens at
        // 486x864.
        float fit = std::min(mode.w * 0.8f / float(w), mode.h * 0.8f / float(h));
        w = int(float(w) * fit);
        h = int(float(h) * fit);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Floe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        std::fprintf(stderr, "floe: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    int status = 0;
    {
        // The enclosing block ends the session before the window it was given is destroyed.
        AppSession session(w, h, window);
        Screen::SetFullScreenHandler(
            [window](bool on) { SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); },
            options.fullscreen);
        Renderer* renderer = session.GetRenderer();
        Engine& engine = session.GetEngine();
        Input& input = session.GetInput();
        // A failed start does not return here: the loop is skipped and the shared clean-up below
        // still runs.
        status = Start(session, options, hooks);
        SDL_StartTextInput();
        using clock = std::chrono::steady_clock;
        auto last = clock::now();
        const auto started = last;
        auto deadline = last;
        const auto frameTime = std::chrono::duration<double>(GameClock::FRAME_TIME);
        long frames = 0;
        std::vector<float> workMs;  // frame work (hooks, drawing, present), for the exit summary
        bool running = status == 0;
        WindowPause windowPause;
        while (running && !engine.QuitRequested()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT: running = false; break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                            int pw = 0, ph = 0;
                            // On a high-DPI display the window has more pixels than its logical
                            // size, and the renderer is resized in pixels.
                            SDL_GetWindowSizeInPixels(window, &pw, &ph);
                            renderer->Resize(pw, ph);
                        }
                        if (auto change = windowPause.OnWindowEvent(e.window.event);
                            change != WindowPause::Change::NONE)
                            engine.ApplicationPause(change == WindowPause::Change::PAUSE);
                        break;
                    case SDL_KEYDOWN:
                        // Key repeats are ignored here so that holding F11 toggles once; the line
                        // below passes repeats on.
                        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) Screen::SetFullScreen(!Screen::FullScreen());
                        if (auto key = KeyOf(e.key.keysym.sym)) input.KeyPress(*key);
                        break;
                    case SDL_KEYUP:
                        if (auto key = KeyOf(e.key.keysym.sym)) input.KeyRelease(*key);
                        break;
                    case SDL_TEXTINPUT: input.TypeText(e.text.text); break;
                    case SDL_MOUSEBUTTONDOWN:
                        // SDL also reports touches as mouse events. These are dropped here and in
                        // the other mouse cases, because the finger cases already handle the touch
                        // and it would count twice.
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                            input.MouseDown(ToScreen(window, e.button.x, e.button.y));
                        break;
                    case SDL_MOUSEMOTION:
                        if (e.motion.which != SDL_TOUCH_MOUSEID)
                            input.MouseMove(ToScreen(window, e.motion.x, e.motion.y));
                        break;
                    case SDL_MOUSEBUTTONUP:
                        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                            input.MouseUp(ToScreen(window, e.button.x, e.button.y));
                        break;
                    case SDL_MOUSEWHEEL:
                        if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                            int x = 0, y = 0;
                            // The wheel is applied at the pointer's current position, which SDL
                            // gives in window coordinates.
                            SDL_GetMouseState(&x, &y);
                            // SDL reports opposite signs when the system scrolls in the flipped
                            // direction; the factor turns them back.
                            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                            input.MouseWheel(ToScreen(window, x, y),
                                             {float(e.wheel.x) * flip, float(e.wheel.y) * flip});
                        }
                        break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERMOTION:
                    case SDL_FINGERUP: {
                        // SDL gives touches as fractions of the window with y down, so they need
                        // no ToScreen: y 0.25 on a screen 1000 high becomes 750.
                        Vec2 p{e.tfinger.x * float(Screen::Width()), (1 - e.tfinger.y) * float(Screen::Height())};
                        // SDL's finger ids are 64 bits wide; the low 20 bits fit an int and are
                        // never negative.
                        int id = int(e.tfinger.fingerId & 0xFFFFF);
                        if (e.type == SDL_FINGERDOWN) input.FingerDown(id, p);
                        if (e.type == SDL_FINGERMOTION) input.FingerMove(id, p);
                        if (e.type == SDL_FINGERUP) input.FingerUp(id, p);
                        break;
                    }
                    default: break;
                }
            }
            if (!running) break;
            auto now = clock::now();
            // After a stall of 3 seconds the game advances by only 0.1, so one slow frame cannot
            // make it leap ahead.
            float elapsed = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
            last = now;
            engine.Frame(elapsed);
            renderer->Present();
            // Measured before the sleep, so the time covers the frame and its present but not the
            // waiting.
            workMs.push_back(std::chrono::duration<float, std::milli>(clock::now() - now).count());
            ++frames;
            if (options.frames >= 0 && frames >= options.frames) break;
            // Hold the 45 fps target on a fixed schedule, so sleep overshoot does not add up;
            // after a long stall the schedule starts again from now instead of racing to catch up.
            deadline += std::chrono::duration_cast<clock::duration>(frameTime);
            // Lateness of up to one frame time is kept and worked off, as sleep_until returns at
            // once for a moment already past; only beyond that is the schedule reset.
            if (clock::now() > deadline + frameTime) deadline = clock::now();
            std::this_thread::sleep_until(deadline);
        }
        engine.ApplicationQuit();
        LogFrameSummary(workMs, std::chrono::duration<double>(clock::now() - started).count());
        // Skipped after a failed start, so the first error code is kept.
        if (status == 0 && !options.screenshot.empty()) {
            Status saved = session.Screenshot(options.screenshot);
            if (!saved) {
                Log::Error("screenshot not written: " + saved.ErrorMessage());
                status = 1;
            }
        }
        if (hooks.finish) hooks.finish(session);
        SDL_StopTextInput();
    }
    // The handler holds the raw window pointer, so it is removed before the window is destroyed.
    Screen::SetFullScreenHandler(nullptr);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace floe
