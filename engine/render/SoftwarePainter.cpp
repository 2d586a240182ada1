/*
 * Turns drawing calls into recorded commands, each with the pixel box it may touch, and later
 * rasterises them tile by tile. FillRect and DrawBitmap map their rectangle onto the y-down target
 * through QuadMap, drop what cannot show and append a Command; Finish hands out tiles, and Execute
 * draws the part of a command that lies in one tile. Commands point into the texel cache, so cache
 * entries may go only once the command list is empty. While tiles are drawn, threads share the
 * commands and texels for reading, and each tile belongs to one thread.
 */
#include "SoftwarePainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <SDL.h>

namespace floe {
namespace {
// Picks two channels with eight free bits above each, so both can be multiplied by up to 256 in
// one 32-bit operation: 255 * 256 still fits in 16 bits.
constexpr uint32_t RB = 0x00FF00FF;
constexpr int TILE_WIDTH = 128, TILE_HEIGHT = 64;  // 32 KiB of target per tile
constexpr int MAX_THREADS = 8;
// Below this many pixels of work, waking helpers costs more than it saves.
constexpr double THREADED_WORK = 1.5e6;

// Pixels are r, g, b, a bytes in memory: little-endian words 0xAABBGGRR.
uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Colour and alpha round the same kind of product, so no channel ends up above alpha, which Over
// relies on. Red at alpha 0.5 gives 127.5, rounded to 128, in both r and a.
uint32_t Premultiplied(Color c) {
    float a = Clamp01(c.a);
    auto ch = [a](float v) { return uint32_t(std::lround(Clamp01(v) * a * 255.0f)); };
    return Pack(ch(c.r), ch(c.g), ch(c.b), uint32_t(std::lround(a * 255.0f)));
}

// Needs src premultiplied. Weighing dst by 256 - sa replaces a division by 255 with a shift, and
// the sum still cannot carry into the next byte: 128 at alpha 128 over 255 gives 128 + (255 * 128
// >> 8) = 255.
uint32_t Over(uint32_t dst, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    uint32_t inv = 256 - sa;
    uint32_t rb = (((dst & RB) * inv) >> 8) & RB;
    // Green and alpha were shifted down before multiplying, so their products already sit in the
    // upper byte of each half; the mask only removes the fractions.
    uint32_t ga = (((dst >> 8) & RB) * inv) & ~RB;
    return src + (rb | ga);
}

// a towards b by f/256, all four channels at once.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    // The weights add up to 256, so f = 0 returns a unchanged and equal inputs come back
    // unchanged. 255 towards 0 with f = 64 gives 255 * 192 >> 8 = 191.
    uint32_t g = 256 - f;
    uint32_t rb = (((a & RB) * g + (b & RB) * f) >> 8) & RB;
    uint32_t ga = (((a >> 8) & RB) * g + ((b >> 8) & RB) * f) & ~RB;
    return rb | ga;
}

struct Tint {
    uint32_t r = 256, g = 256, b = 256, a = 256;  // 0..256, premultiplied
    bool white = true;
    static Tint Of(Color c) {
        Tint t;
        float alpha = Clamp01(c.a);
        t.r = uint32_t(std::lround(Clamp01(c.r) * alpha * 256));
        t.g = uint32_t(std::lround(Clamp01(c.g) * alpha * 256));
        t.b = uint32_t(std::lround(Clamp01(c.b) * alpha * 256));
        t.a = uint32_t(std::lround(alpha * 256));
        t.white = t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256;
        return t;
    }
    uint32_t Apply(uint32_t p) const {
        if (white) return p;
        return Pack(((p & 0xFF) * r) >> 8, (((p >> 8) & 0xFF) * g) >> 8, (((p >> 16) & 0xFF) * b) >> 8,
                    ((p >> 24) * a) >> 8);
    }
};

// Where local (s, t) in [0, 1]^2 lands on a y-down target, and back.
struct QuadMap {
    double x0 = 0, y0 = 0, xs = 0, ys = 0, xt = 0, yt = 0;  // screen = (x0, y0) + s (xs, ys) + t (xt, yt)
    double det = 0;
    // Flips the y-up map into target rows. Since t runs upwards, an upright rectangle has a
    // negative yt: at scale 1, a local rectangle with y 20 and height 40 on a target 100 high
    // gives y0 = 80 and yt = -40, so rows 40 to 80.
    static QuadMap Of(const Affine2& m, Rect local, int height) {
        QuadMap q;
        Vec2 origin = m.Apply({local.x, local.y});
        q.x0 = origin.x;
        q.y0 = height - origin.y;
        q.xs = m.a * local.width;
        q.ys = -(m.b * local.width);
        q.xt = m.c * local.height;
        q.yt = -(m.d * local.height);
        q.det = q.xs * q.yt - q.xt * q.ys;
        return q;
    }
    // Inverse and the step functions divide by det, so the drawing calls test this before they
    // record a command.
    bool Degenerate() const { return std::fabs(det) < 1e-9; }
    void Inverse(double x, double y, double& s, double& t) const {
        double dx = x - x0, dy = y - y0;
        s = (dx * yt - dy * xt) / det;
        t = (dy * xs - dx * ys) / det;
    }
    // s and t change by these for one pixel to the right.
    double StepS() const { return yt / det; }
    double StepT() const { return -ys / det; }
    void Bounds(int& left, int& top, int& right, int& bottom) const {
        double xsAll[4] = {x0, x0 + xs, x0 + xt, x0 + xs + xt};
        double ysAll[4] = {y0, y0 + ys, y0 + yt, y0 + ys + yt};
        // Rounding outwards takes in partly covered pixels, and the clamp keeps huge coordinates
        // inside int range before the casts in Bounds.
        auto lo = [](const double* v) { return std::clamp(std::floor(*std::min_element(v, v + 4)), -1e9, 1e9); };
        auto hi = [](const double* v) { return std::clamp(std::ceil(*std::max_element(v, v + 4)), -1e9, 1e9); };
        left = int(lo(xsAll));
        right = int(hi(xsAll));
        top = int(lo(ysAll));
        bottom = int(hi(ysAll));
    }
};

// Narrows [from, to) to the pixels k of a row whose value, first + (k - base) * step,
// lies in [0, 1).
void Narrow(double first, double step, int base, int& from, int& to) {
    // The value hardly changes along the row, so the whole row is either in or out, and the
    // division below is avoided.
    if (std::fabs(step) < 1e-12) {
        if (first < 0 || first >= 1) to = from;
        return;
    }
    // Offsets where it reaches 0 and 1, kept in int range.
    double a = std::clamp(-first / step, -1e9, 1e9), b = std::clamp((1 - first) / step, -1e9, 1e9);
    if (step > 0) {
        // With first = -0.25, step = 0.5 and base = 10, the crossings lie at offsets 0.5 and 2.5,
        // so pixels 11 and 12 remain, with values 0.25 and 0.75.
        from = std::max(from, base + int(std::ceil(a)));
        to = std::min(to, base + int(std::ceil(b)));
    } else {
        // On a falling value the 1 is met first and must be left out, while the 0 is kept, hence
        // floor plus one at both ends. From 1 with step -0.5 and base 0, pixels 1 and 2 remain.
        from = std::max(from, base + int(std::floor(b)) + 1);
        to = std::min(to, base + int(std::floor(a)) + 1);
    }
}

// The count includes the calling thread. A setting of at least 1 is taken up to 64, past
// MAX_THREADS; zero, negative or non-numeric text falls back to the hardware count, which may be
// reported as 0 and is then raised to 1.
int ThreadsWanted() {
    if (const char* text = std::getenv("FLOE_RENDER_THREADS")) {
        int n = std::atoi(text);
        if (n >= 1) return std::min(n, 64);
    }
    int n = int(std::thread::hardware_concurrency());
    return std::clamp(n, 1, MAX_THREADS);
}
}  // namespace

// The weak pointer lets the bitmap die while its copy is cached. Rows are packed without padding,
// so a texel is at y * width + x. The copy is taken once, at the first draw, so pixels changed in
// the bitmap after that do not show.
struct SoftwarePainter::Texels {
    std::weak_ptr<Bitmap> bitmap;
    std::vector<uint32_t> pixels;  // premultiplied
    int width = 0, height = 0;
};

// One recorded draw. The clip is already worked into the box, so a later SetClip does not affect
// it. CLEAR uses the box and colour, FILL adds quad, and the two bitmap kinds use texels, the
// source bounds and shade.
struct SoftwarePainter::Command {
    enum class Kind { CLEAR, FILL, BITMAP, COPY } kind = Kind::CLEAR;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels it may touch
    uint32_t colour = 0;
    const Texels* texels = nullptr;
    std::shared_ptr<Bitmap> keep;  // the texels' bitmap, alive until drawn
    QuadMap quad;
    Rect source;
    int sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;  // source texels, inclusive
    Tint shade;
    int left = 0, top = 0;  // COPY: where the source's first texel lands
};

// Helper threads for Finish; the calling thread works too.
struct SoftwarePainter::Workers {
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::function<void()> job;
    // Counts jobs, so a helper can tell a new one from the one it has just done, even after a
    // spurious wake-up or a notification it was not waiting for.
    uint64_t generation = 0;
    int busy = 0;
    bool stop = false;

    explicit Workers(int helpers) {
        // Threads start in the constructor body because Loop uses the mutex, conditions and
        // counters, which are declared after the vector and must exist first.
        for (int i = 0; i < helpers; ++i) threads.emplace_back([this] { Loop(); });
    }
    // Helpers must be joined here: a std::thread destroyed while still joinable ends the program,
    // and the mutex must outlive them.
    ~Workers() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (auto& t : threads) t.join();
    }
    void Loop() {
        uint64_t seen = 0;
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stop || generation != seen; });
                if (stop) return;
                seen = generation;
                // Copied under the lock so that the job itself runs without it and the helpers
                // work in parallel.
                work = job;
            }
            work();
            std::lock_guard lock(mutex);
            if (--busy == 0) idle.notify_all();
        }
    }
    // Calls must not overlap. Every helper takes part in every job, even if no tile is left for
    // it, because the wait at the end counts them all.
    void Run(const std::function<void()>& work) {
        {
            std::lock_guard lock(mutex);
            job = work;
            // Set together with generation under one lock, so a helper cannot see the new job and
            // count itself off before the count is in place.
            busy = int(threads.size());
            ++generation;
        }
        wake.notify_all();
        work();
        std::unique_lock lock(mutex);
        // The job refers to locals of Finish, so returning before the last helper is done would
        // leave it with dangling references.
        idle.wait(lock, [&] { return busy == 0; });
    }
};

// The thread count is read once, here; the threads themselves start in Finish, when there is
// enough work.
SoftwarePainter::SoftwarePainter() : threadCount(ThreadsWanted()) {}

// Defined here because the header only declares Texels, Command and Workers, and destroying their
// containers needs the full types. Commands not yet finished are dropped undrawn.
SoftwarePainter::~SoftwarePainter() = default;

// Finish comes first because recorded boxes and quads were made for the old target's size. The
// painter does not own the target, which must live until its commands are finished or another
// target is set. A null target makes later drawing calls do nothing.
void SoftwarePainter::SetTarget(Bitmap* t) {
    Finish();
    target = t;
    width = t ? t->Width() : 0;
    height = t ? t->Height() : 0;
    SetClip(std::nullopt);
}

uint32_t* SoftwarePainter::Row(int y) const {
    SDL_Surface* s = target->Surface();
    // Rows are pitch bytes apart, which may be more than width * 4.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

void SoftwarePainter::SetClip(const std::optional<Rect>& screen) {
    clipX0 = 0;
    clipY0 = 0;
    clipX1 = width;
    clipY1 = height;
    if (!screen) return;
    // Edges round outwards, and the end is clamped to no less than the start, so a clip off the
    // target becomes empty, not inverted. The y range is flipped: on a target 100 high, y 10 with
    // height 20 keeps rows 70 to 90.
    clipX0 = std::clamp(int(std::floor(screen->x)), 0, width);
    clipX1 = std::clamp(int(std::ceil(screen->x + screen->width)), clipX0, width);
    clipY0 = std::clamp(int(std::floor(height - (screen->y + screen->height))), 0, height);
    clipY1 = std::clamp(int(std::ceil(height - screen->y)), clipY0, height);
}

// The reference stays valid while more bitmaps are added, since the map owns each entry through a
// pointer and rehashing does not move the entry itself.
const SoftwarePainter::Texels& SoftwarePainter::TexelsFor(const std::shared_ptr<Bitmap>& bitmap) {
    auto it = texels.find(bitmap->Id());
    if (it != texels.end()) return *it->second;
    auto t = std::make_unique<Texels>();
    t->bitmap = bitmap;
    t->width = bitmap->Width();
    t->height = bitmap->Height();
    t->pixels.resize(size_t(t->width) * size_t(t->height));
    SDL_Surface* s = bitmap->Surface();
    for (int y = 0; y < t->height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint32_t* out = &t->pixels[size_t(y) * size_t(t->width)];
        for (int x = 0; x < t->width; ++x) {
            // Truncating keeps every channel at or below alpha: 200 at alpha 128 is stored as 100.
            uint32_t p = row[x], a = p >> 24;
            out[x] =
                a == 255 ? p : Pack((p & 0xFF) * a / 255, ((p >> 8) & 0xFF) * a / 255, ((p >> 16) & 0xFF) * a / 255, a);
        }
    }
    return *texels.emplace(bitmap->Id(), std::move(t)).first->second;
}

void SoftwarePainter::Clear(Color color) {
    if (!target) return;
    Command c;
    c.kind = Command::Kind::CLEAR;
    // Covers the whole target whatever the clip is, and replaces pixels instead of blending, even
    // with a transparent colour.
    c.x1 = width;
    c.y1 = height;
    c.colour = Premultiplied(color);
    commands.push_back(std::move(c));
}

void SoftwarePainter::FillRect(const Affine2& m, Rect local, Color color) {
    if (!target || color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    Command c;
    c.kind = Command::Kind::FILL;
    c.quad = QuadMap::Of(m, local, height);
    if (c.quad.Degenerate()) return;
    // For a turned rectangle this box is larger than the shape; Execute narrows each row to the
    // pixels inside.
    c.quad.Bounds(c.x0, c.y0, c.x1, c.y1);
    c.x0 = std::max(c.x0, clipX0);
    c.y0 = std::max(c.y0, clipY0);
    c.x1 = std::min(c.x1, clipX1);
    c.y1 = std::min(c.y1, clipY1);
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    c.colour = Premultiplied(color);
    commands.push_back(std::move(c));
    ++drawCount;
}

void SoftwarePainter::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& m, Rect local,
                                 Color tint) {
    if (!target || !bitmap || tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    if (source.width <= 0 || source.height <= 0) return;
    Command c;
    c.kind = Command::Kind::BITMAP;
    c.quad = QuadMap::Of(m, local, height);
    if (c.quad.Degenerate()) return;
    c.quad.Bounds(c.x0, c.y0, c.x1, c.y1);
    const Texels& tex = TexelsFor(bitmap);
    c.texels = &tex;
    c.keep = bitmap;
    c.source = source;
    c.shade = Tint::Of(tint);
    // These limits stop filtering from reading neighbours outside the source rectangle. A source
    // from 2.5 to 5.5 touches texels 2 to 5: floor(2.5) and ceil(5.5) - 1.
    c.sx0 = std::clamp(int(std::floor(source.x)), 0, tex.width - 1);
    c.sy0 = std::clamp(int(std::floor(source.y)), 0, tex.height - 1);
    c.sx1 = std::clamp(int(std::ceil(source.x + source.width)) - 1, c.sx0, tex.width - 1);
    c.sy1 = std::clamp(int(std::ceil(source.y + source.height)) - 1, c.sy0, tex.height - 1);

    // Pixel for pixel and upright: a plain copy, on whole pixels so glyphs stay crisp.
    const QuadMap& q = c.quad;
    // The signs rule out mirrored pictures, which a straight copy would show the wrong way round;
    // yt is negative because t runs upwards.
    bool upright = std::fabs(q.ys) < 1e-6 && std::fabs(q.xt) < 1e-6 && q.xs > 0 && q.yt < 0;
    if (upright && std::fabs(q.xs - source.width) < 0.01 && std::fabs(-q.yt - source.height) < 0.01 &&
        source.x == std::floor(source.x) && source.y == std::floor(source.y)) {
        c.kind = Command::Kind::COPY;
        c.left = int(std::lround(q.x0));
        // y0 is the bottom edge on the target, so adding the negative yt gives the top.
        c.top = int(std::lround(q.y0 + q.yt));
        // The box is sized from the texel count and not from the quad, so the copy in Execute
        // cannot read past sx1 or sy1 whichever way the position was rounded.
        c.x0 = c.left;
        c.y0 = c.top;
        c.x1 = c.left + (c.sx1 - c.sx0 + 1);
        c.y1 = c.top + (c.sy1 - c.sy0 + 1);
    }
    // Clipping comes last because a COPY has just replaced its box.
    c.x0 = std::max(c.x0, clipX0);
    c.y0 = std::max(c.y0, clipY0);
    c.x1 = std::min(c.x1, clipX1);
    c.y1 = std::min(c.y1, clipY1);
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    commands.push_back(std::move(c));
    ++drawCount;
}

// Draws the part of c inside the given box. It changes no members and writes pixels in that box
// only, which lets threads run it at once on different tiles.
void SoftwarePainter::Execute(const Command& c, int bx0, int by0, int bx1, int by1) const {
    int x0 = std::max(c.x0, bx0), y0 = std::max(c.y0, by0), x1 = std::min(c.x1, bx1), y1 = std::min(c.y1, by1);
    if (x0 >= x1 || y0 >= y1) return;
    switch (c.kind) {
        case Command::Kind::CLEAR:
            // One row filled, the others copied from it: copying runs at memory speed.
            std::fill(Row(y0) + x0, Row(y0) + x1, c.colour);
            for (int y = y0 + 1; y < y1; ++y) std::memcpy(Row(y) + x0, Row(y0) + x0, size_t(x1 - x0) * 4);
            return;
        case Command::Kind::COPY: {
            const Texels& tex = *c.texels;
            for (int y = y0; y < y1; ++y) {
                uint32_t* out = Row(y);
                const uint32_t* in = &tex.pixels[size_t(c.sy0 + y - c.top) * size_t(tex.width) + size_t(c.sx0)];
                for (int x = x0; x < x1; ++x) out[x] = Over(out[x], c.shade.Apply(in[x - c.left]));
            }
            return;
        }
        case Command::Kind::FILL: {
            double ds = c.quad.StepS(), dt = c.quad.StepT();
            bool opaque = (c.colour >> 24) == 255;
            for (int y = y0; y < y1; ++y) {
                double s, t;
                // Samples at the pixel's centre. The two Narrow calls then leave the one span of
                // the row where both s and t lie in [0, 1).
                c.quad.Inverse(x0 + 0.5, y + 0.5, s, t);
                int from = x0, to = x1;
                Narrow(s, ds, x0, from, to);
                Narrow(t, dt, x0, from, to);
                uint32_t* out = Row(y);
                if (opaque) {
                    if (from < to) std::fill(out + from, out + to, c.colour);
                } else {
                    for (int x = from; x < to; ++x) out[x] = Over(out[x], c.colour);
                }
            }
            return;
        }
        case Command::Kind::BITMAP: break;
    }

    const Texels& tex = *c.texels;
    double ds = c.quad.StepS(), dt = c.quad.StepT();
    // Texel coordinates in 16.16 with texel centres on whole numbers, stepping along a row.
    auto fixed = [](double value) { return int32_t(std::llround(std::clamp(value, -30000.0, 30000.0) * 65536.0)); };
    // Clamping U and V to these keeps samples inside the source. The shift needs texel indices
    // below 32768.
    const int32_t uMin = c.sx0 << 16, uMax = c.sx1 << 16, vMin = c.sy0 << 16, vMax = c.sy1 << 16;
    // dV is negated because t runs up while source rows run down. A 64-texel source drawn 128
    // pixels wide steps by half a texel, so dU is 32768.
    int32_t dU = fixed(ds * c.source.width), dV = fixed(-dt * c.source.height);
    for (int y = y0; y < y1; ++y) {
        double s, t;
        c.quad.Inverse(x0 + 0.5, y + 0.5, s, t);
        int from = x0, to = x1;
        Narrow(s, ds, x0, from, to);
        Narrow(t, dt, x0, from, to);
        if (from >= to) continue;
        // Narrowing may have moved the start of the row, so the coordinates are taken at from, not
        // x0.
        double sFirst = s + ds * (from - x0), tFirst = t + dt * (from - x0);
        int32_t U = fixed(c.source.x + sFirst * c.source.width - 0.5);
        int32_t V = fixed(c.source.y + (1 - tFirst) * c.source.height - 0.5);
        uint32_t* out = Row(y);
        if (dV == 0) {
            // Upright: one pair of source rows for the whole span.
            int32_t cv = std::clamp(V, vMin, vMax);
            int iy = cv >> 16;
            uint32_t fy = (uint32_t(cv) >> 8) & 0xFF;
            const uint32_t* row0 = &tex.pixels[size_t(iy) * size_t(tex.width)];
            // On the last source row the same row serves twice, so nothing beyond the source is
            // read; ix1 does the same for columns.
            const uint32_t* row1 = iy < c.sy1 ? row0 + tex.width : row0;
            for (int x = from; x < to; ++x, U += dU) {
                int32_t cu = std::clamp(U, uMin, uMax);
                int ix = cu >> 16, ix1 = ix < c.sx1 ? ix + 1 : ix;
                uint32_t a = row0[ix], b = row0[ix1], cc = row1[ix], d = row1[ix1];
                // Four fully transparent premultiplied texels are zero and would leave the target
                // as it is.
                if ((a | b | cc | d) == 0) continue;
                uint32_t fx = (uint32_t(cu) >> 8) & 0xFF;
                out[x] = Over(out[x], c.shade.Apply(Mix(Mix(a, b, fx), Mix(cc, d, fx), fy)));
            }
            continue;
        }
        for (int x = from; x < to; ++x, U += dU, V += dV) {
            int32_t cu = std::clamp(U, uMin, uMax), cv = std::clamp(V, vMin, vMax);
            int ix = cu >> 16, iy = cv >> 16;
            const uint32_t* row0 = &tex.pixels[size_t(iy) * size_t(tex.width)];
            const uint32_t* row1 = iy < c.sy1 ? row0 + tex.width : row0;
            int ix1 = ix < c.sx1 ? ix + 1 : ix;
            uint32_t a = row0[ix], b = row0[ix1], cc = row1[ix], d = row1[ix1];
            if ((a | b | cc | d) == 0) continue;
            uint32_t fx = (uint32_t(cu) >> 8) & 0xFF, fy = (uint32_t(cv) >> 8) & 0xFF;
            out[x] = Over(out[x], c.shade.Apply(Mix(Mix(a, b, fx), Mix(cc, d, fx), fy)));
        }
    }
}

void SoftwarePainter::Finish() {
    if (commands.empty() || !target) {
        commands.clear();
        return;
    }
    // Rounds up so that a partial tile at the edge counts: a width of 300 gives 3 columns, the
    // last 44 pixels wide.
    int columns = (width + TILE_WIDTH - 1) / TILE_WIDTH, rows = (height + TILE_HEIGHT - 1) / TILE_HEIGHT;
    int tiles = columns * rows;
    // Shared by all threads, since copies of drawTiles refer to this same counter. Each fetch
    // hands out a different tile, so no pixel is written by two threads.
    std::atomic<int> next{0};
    auto drawTiles = [&] {
        for (int i = next++; i < tiles; i = next++) {
            int tx = (i % columns) * TILE_WIDTH, ty = (i / columns) * TILE_HEIGHT;
            int tx1 = std::min(tx + TILE_WIDTH, width), ty1 = std::min(ty + TILE_HEIGHT, height);
            // Each tile runs the commands in recorded order, so later drawings land on top however
            // tiles are spread over threads.
            for (const Command& c : commands)
                if (c.x0 < tx1 && c.x1 > tx && c.y0 < ty1 && c.y1 > ty) Execute(c, tx, ty, tx1, ty1);
        }
    };
    double work = 0;  // plain fills cost about a quarter of a picture pixel
    for (const Command& c : commands)
        work += double(c.x1 - c.x0) * double(c.y1 - c.y0) *
                (c.kind == Command::Kind::CLEAR || c.kind == Command::Kind::FILL ? 0.25 : 1.0);
    // Work is estimated from box areas. At 1920 by 1080 a clear counts 518,400 and stays on this
    // thread; with one full-size filtered picture the sum is 2,592,000 and helpers join in.
    if (threadCount > 1 && tiles > 1 && work > THREADED_WORK) {
        if (!workers) workers = std::make_unique<Workers>(threadCount - 1);
        workers->Run(drawTiles);
    } else {
        drawTiles();
    }
    commands.clear();
}

// Finishing first is required: recorded commands point into the entries erased here, and they also
// hold the bitmaps that would otherwise count as alive.
void SoftwarePainter::Sweep() {
    Finish();
    std::erase_if(texels, [](const auto& entry) { return entry.second->bitmap.expired(); });
}

// Works in place, so it must run once per finished image; a second pass would brighten translucent
// pixels again. Call Finish before it, as recorded draws are not in the bitmap yet. A channel of
// 64 at alpha 128 becomes 127, and alpha 0 becomes all zero.
void SoftwarePainter::Unpremultiply(Bitmap& b) {
    SDL_Surface* s = b.Surface();
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x], a = p >> 24;
            if (a == 255) continue;
            row[x] = a == 0 ? 0
                            : Pack(std::min(255u, (p & 0xFF) * 255 / a), std::min(255u, ((p >> 8) & 0xFF) * 255 / a),
                                   std::min(255u, ((p >> 16) & 0xFF) * 255 / a), a);
        }
    }
}

}  // namespace floe
