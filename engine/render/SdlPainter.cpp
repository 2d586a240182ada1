/*
 * Draws pictures and filled rectangles through an SDL renderer, turning coordinates with y up into
 * SDL's with y down. The flip uses the height given to BeginTarget, so that call must come first
 * whenever the target changes. Each bitmap is uploaded once, and its texture is kept by bitmap id
 * with a weak link to the bitmap. Sweep later frees the textures whose bitmaps are gone.
 */
#include "SdlPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace floe {
namespace {
// Values outside 0 to 1 are clamped, then rounded: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) { return Uint8(std::lround(Clamp01(v) * 255.0f)); }
constexpr float DEGREES = 180.0f / 3.14159265358979f;
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* r) : renderer(r) {}

// The textures belong to the SDL renderer, so the painter must be destroyed while that still
// exists.
SdlPainter::~SdlPainter() {
    for (auto& [id, entry] : textures) SDL_DestroyTexture(entry.texture);
}

// Also drops any clip left from the previous target.
void SdlPainter::BeginTarget(int w, int h) {
    width = w;
    height = h;
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlPainter::Clear(Color color) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer);
}

// A failed upload is not stored, so the next draw of the same bitmap tries again.
SDL_Texture* SdlPainter::TextureFor(const std::shared_ptr<Bitmap>& bitmap) {
    auto it = textures.find(bitmap->Id());
    if (it != textures.end()) return it->second.texture;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, bitmap->Surface());
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures.emplace(bitmap->Id(), Entry{bitmap, texture});
    return texture;
}

// Splits the matrix into a turn, a width scale and a signed height scale, which is what SDL can
// draw. With a = 0, b = 2 and determinant 4, both scales are 2 and the angle is 90 degrees.
void SdlPainter::DrawBitmap(const std::shared_ptr<Bitmap>& bitmap, Rect source, const Affine2& m, Rect local,
                            Color tint) {
    if (!bitmap || tint.a <= 0 || local.width <= 0 || local.height <= 0) return;
    if (source.width <= 0 || source.height <= 0) return;
    float sx = std::hypot(m.a, m.b);
    // A collapsed width would mean dividing by zero on the next step.
    if (sx < 1e-6f) return;
    float sy = m.Determinant() / sx;
    if (std::fabs(sy) < 1e-6f) return;
    float angle = std::atan2(m.b, m.a) * DEGREES;

    // The quad in the rotated frame around the local origin, then on screen (y down for SDL).
    Vec2 origin = m.Apply({0, 0});
    float offsetX = local.x * sx, quadW = local.width * sx;
    // With a negative scale the local top becomes the lower edge: y 0, height 10 and scale -2 give
    // an offset of -20 and a height of 20.
    float offsetY = sy > 0 ? local.y * sy : (local.y + local.height) * sy;
    float quadH = local.height * std::fabs(sy);
    // SDL wants the top edge measured from above. On a target 600 high, an origin at y 100, offset
    // 0 and height 50 give 450.
    SDL_FRect dst{origin.x + offsetX, float(height) - (origin.y + offsetY + quadH), quadW, quadH};
    // Just for unturned pictures, since a turned one can reach the screen even when this rectangle
    // lies outside.
    if (angle == 0 && (dst.x > width || dst.y > height || dst.x + dst.w < 0 || dst.y + dst.h < 0)) return;
    // The local origin measured from the rectangle's top left corner, so the turn happens around
    // it.
    SDL_FPoint center{-offsetX, offsetY + quadH};
    SDL_Rect src{int(std::floor(source.x)), int(std::floor(source.y)), std::max(1, int(std::lround(source.width))),
                 std::max(1, int(std::lround(source.height)))};

    SDL_Texture* texture = TextureFor(bitmap);
    if (!texture) return;
    // The texture is shared by all draws of this bitmap, so the tint is set each time or the last
    // one would stay.
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    // SDL turns clockwise on a y-down screen; ours turn counter-clockwise with y up.
    if (angle == 0 && sy > 0) {
        // One texel per pixel (texts): land on whole pixels so glyphs stay crisp.
        if (std::fabs(dst.w - float(src.w)) < 0.01f && std::fabs(dst.h - float(src.h)) < 0.01f) {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        SDL_RenderCopyF(renderer, texture, &src, &dst);
    } else {
        // Mirrored pictures come here even without a turn, because the plain copy cannot flip.
        SDL_RenderCopyExF(renderer, texture, &src, &dst, -angle, &center, sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    ++drawCount;
}

void SdlPainter::FillRect(const Affine2& toScreen, Rect local, Color color) {
    if (color.a <= 0 || local.width <= 0 || local.height <= 0) return;
    // Two triangles rather than a stretched texel: exact under rotation and clipping.
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    Vec2 corners[4] = {{local.x, local.y},
                       {local.x + local.width, local.y},
                       {local.x + local.width, local.y + local.height},
                       {local.x, local.y + local.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toScreen.Apply(corners[i]);
        vertices[i] = {{p.x, float(height) - p.y}, c, {0, 0}};
    }
    // Both triangles share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Clear leaves blending off, so it is switched on again for each fill.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
    ++drawCount;
}

void SdlPainter::SetClip(const std::optional<Rect>& screen) {
    if (!screen) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Edges are rounded outward so partly covered pixels stay visible: x 10.4 with width 5.2
    // becomes 10 to 16.
    int x0 = int(std::floor(screen->x)), x1 = int(std::ceil(screen->x + screen->width));
    int top = int(std::floor(float(height) - (screen->y + screen->height)));
    int bottom = int(std::ceil(float(height) - screen->y));
    SDL_Rect clip{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // This one pixel lies outside the target, so nothing is drawn.
    if (clip.w == 0 || clip.h == 0) clip = {-1, -1, 1, 1};  // SDL reads an empty clip as none
    SDL_RenderSetClipRect(renderer, &clip);
}

void SdlPainter::Sweep() {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.bitmap.expired()) {
            SDL_DestroyTexture(it->second.texture);
            // Erasing gives the next entry, so the loop must not step forward as well.
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace floe
