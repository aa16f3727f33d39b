/*
 * Draws a frame's draw list through SDL and keeps the textures and fonts it needs between frames.
 * Prepare builds the list and finds the first item that still shows; Present draws from there on,
 * so it relies on what the last Prepare left. Rectangles come in with y up and are turned over
 * with height_ just before they reach SDL. Sprites, fonts and set texts are cached, stamped with
 * frame_ when used, and EndFrame trims them by that stamp. Sprite pictures go through FillRect
 * where an upright blit will do, and through triangles otherwise.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FillShape.h"
#include "engine/render/FrameSignature.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Packs one pixel as 0xRRGGBBAA, row 0 being the first in memory. Nothing checks the position: x
// and y must lie inside the picture.
std::uint32_t Picture::At(int x, int y) const {
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) | (std::uint32_t{rgba[i + 2]} << 8) |
         std::uint32_t{rgba[i + 3]};
}

// Counts colours, alpha included, and stops as soon as `limit` of them are found, so a busy
// picture is not read to its end. An empty picture gives 0.
int Picture::DistinctColors(int limit) const {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seen.insert(At(x, y));
      if (static_cast<int>(seen.size()) >= limit) return limit;
    }
  return static_cast<int>(seen.size());
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)) {
  // SDL fills rectangles without blending by default. The flat-colour path of FillRect depends on
  // this mode for translucent colours and does not set it itself.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is borrowed, not destroyed here, and must still exist at this point, since its
// textures are freed one by one. Sprites and fonts may be cached as null after a failed load,
// hence the tests; a set text is cached only when it has a texture.
SdlRenderer::~SdlRenderer() {
  for (auto& [file, cached] : sprites_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
  for (auto& [key, cached] : fonts_)
    if (cached.font) TTF_CloseFont(cached.font);
}

// The sprite and font counts include entries kept for files that failed to load; those add nothing
// to the bytes.
SdlRenderer::CacheSizes SdlRenderer::cacheSizes() const {
  return {sprites_.size(), spriteBytes_, texts_.size(), fonts_.size()};
}

// When the size cannot be had or is zero, the last good one stays in use. Screen is told only of a
// real change.
void SdlRenderer::SyncScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    if (Screen::width() != w || Screen::height() != h) Screen::SetResolution(w, h);
    width_ = w;
    height_ = h;
  }
}

void SdlRenderer::DrawFrame(const Engine& eng, Picture* capture) {
  Prepare(eng);
  Present(capture);
}

// The size has to be current first, because both the search for the first shown item and the
// signature use it. Nothing is drawn here: a caller can compare the returned signature with an
// earlier one before it decides to call Present.
std::uint64_t SdlRenderer::Prepare(const Engine& eng) {
  SyncScreenSize();
  list_.Build(eng);
  const SpriteOpacity opaque = [this](const Sprite& sprite) { return SpriteIsOpaque(sprite); };
  firstShown_ = FirstShownItem(list_, width_, height_, opaque);
  return FrameSignature(list_, width_, height_, opaque);
}

// Tells whether the sprite covers all of its rectangle with no see-through pixel. The tint's alpha
// is tested on every call because sprites sharing a file may differ in it; the answer for the file
// is remembered.
bool SdlRenderer::SpriteIsOpaque(const Sprite& sprite) {
  if (sprite.color.a < 1) return false;
  if (sprite.file.empty()) return true;
  auto it = opaque_.find(sprite.file);
  if (it != opaque_.end()) return it->second;
  // Read once and not kept: a full-screen picture is megabytes.
  bool opaque = true;  // one that cannot be read is drawn as a flat colour
  const std::filesystem::path path = contentDir_ / sprite.file;
  if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0)) {
      for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        // In RGBA8888 the alpha is the lowest byte of the 32-bit value, whatever the machine's
        // byte order. The first pixel below 255 ends both loops.
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = (row[x] & 0xFF) == 0xFF;
      }
      SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
  }
  opaque_.emplace(sprite.file, opaque);
  return opaque;
}

void SdlRenderer::Present(Picture* capture) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), 255);
  SDL_RenderClear(renderer_);
  textLines_.clear();
  // What an opaque full-screen image covers would only be painted over: its texts are set in no
  // line at all.
  const auto& items = list_.items();
  // Hidden texts get an empty entry, not a missing one, so TextLinesOf can tell "in the list but
  // covered" from "not set this frame", for which it returns null.
  for (std::size_t i = 0; i < std::min(firstShown_, items.size()); ++i)
    if (items[i].text) textLines_[items[i].text].clear();
  for (std::size_t i = std::min(firstShown_, items.size()); i < items.size(); ++i) {
    const DrawItem& item = items[i];
    SetClip(item.clip);
    if (item.image) DrawImage(item);
    else if (item.text) DrawText(item);
    else if (item.particles) DrawParticles(item);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The read comes before SDL_RenderPresent, because the back buffer's content is undefined once
  // it has been presented. The clip is lifted first, so the last item's clip does not outlive the
  // drawing.
  if (capture) *capture = ReadPixels();
  SDL_RenderPresent(renderer_);
  ++presents_;
  EndFrame();
}

void SdlRenderer::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL counts rows from the top, so the clip's upper edge becomes its y: on a screen 1080 high, a
  // clip at y 100 with height 200 starts at row 780.
  SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height_ - (clip->y + clip->height))),
             static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Picks one of three ways to draw: nine parts for a sliced picture, a growing nine-part bar for a
// horizontal or vertical fill with a border, and a polygon from FillShape for the rest. A sprite
// without a readable picture always takes the last way, as a flat colour.
void SdlRenderer::DrawImage(const DrawItem& item) {
  const Image& image = *item.image;
  const SpritePtr& sprite = image.activeSprite();
  Rect r = item.screenRect;
  if (image.preserveAspect() && sprite && sprite->width > 0 && sprite->height > 0 && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // Fits the picture inside the rectangle and centres it. A 200x100 sprite has aspect 2; in a
    // 300x100 rectangle the ratio is 3, so the width becomes 200 and x moves right by 50.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) / 2;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) / 2;
      r.height = h;
    }
  }
  Color color = sprite ? Multiply(item.color, sprite->color) : item.color;
  // A texture implies a sprite, which is why the conditions below read sprite->border after
  // testing only tex.
  SDL_Texture* tex = sprite ? SpriteTexture(*sprite) : nullptr;
  if (tex && image.type() == Image::Type::Sliced && sprite->border > 0) {
    DrawSliced(tex, sprite->border, r, item.unitScale, color);
    return;
  }
  // A bar of a sliced picture fills by growing with its rounded ends, not by a cut.
  if (tex && image.type() == Image::Type::Filled && sprite->border > 0 &&
      (image.fillMethod() == Image::FillMethod::Horizontal || image.fillMethod() == Image::FillMethod::Vertical)) {
    const float amount = image.fillAmount();
    if (amount <= 0) return;
    Rect part = r;
    if (image.fillMethod() == Image::FillMethod::Horizontal) {
      part.width = r.width * amount;
      // Origin 1 fills from the far end. With a width of 200 and an amount of 0.25 the part is 50
      // wide and starts 150 in, so its right edge stays on the rectangle's.
      if (image.fillOrigin() == 1) part.x = r.x + r.width - part.width;
    } else {
      part.height = r.height * amount;
      if (image.fillOrigin() == 1) part.y = r.y + r.height - part.height;
    }
    DrawSliced(tex, sprite->border, part, item.unitScale, color);
    return;
  }
  FillPolygon(tex, FillShape(image.type(), image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                             image.fillAmount()),
              r, color);
}

// Everything is worked out from the item's age alone, with no state kept between frames, so the
// same age gives the same picture. A lifetime of zero or less counts as finished: t is 1, which
// skips the flash and leaves the sparks with no alpha.
void SdlRenderer::DrawParticles(const DrawItem& item) {
  const ParticleLook& look = item.particles->look();
  const float t = look.lifetime > 0 ? Clamp01(item.age / look.lifetime) : 1;
  const Rect& r = item.screenRect;
  const Vec2 c = r.center();
  const float extent = std::max(r.width, r.height);
  // A flash that swells and fades in the first part of the burst.
  if (look.glow && t < 0.6f) {
    // k runs from 0 to 1 over the flash. At t = 0.3 it is 0.5: the glow is 1.25 times the extent
    // wide with an alpha of 0.4.
    const float k = t / 0.6f, s = extent * (0.8f + 0.9f * k);
    DrawSprite(look.glow, {c.x - s / 2, c.y - s / 2, s, s}, {look.color.r, look.color.g, look.color.b, 0.8f * (1 - k)});
  }
  // Sparks fly out on an easing-out path, each on its own heading and pace, and shrink away.
  const float ease = 1 - (1 - t) * (1 - t);
  for (int i = 0; i < look.count; ++i) {
    // A fixed pseudo-random fraction for each spark (0, 0.618, 0.236, ...), so it keeps its
    // heading and pace from frame to frame. A real random number here would make the sparks jump
    // about.
    const float jitter = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f);
    // The jitter moves a heading by at most 0.35 of the gap to the next one, so the sparks keep
    // their order round the circle and do not bunch up.
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.35f * jitter) / static_cast<float>(look.count);
    const float dist = extent * look.reach * 0.5f * ease * (0.6f + 0.4f * jitter);
    const float size = extent * look.size * (1 - 0.7f * t) * (0.7f + 0.6f * jitter);
    const Vec2 p{c.x + std::cos(angle) * dist, c.y + std::sin(angle) * dist};
    const Color color{look.color.r, look.color.g, look.color.b, look.color.a * (1 - t * t)};
    if (look.sprite) DrawSprite(look.sprite, {p.x - size / 2, p.y - size / 2, size, size}, color);
    else FillPolygon(nullptr, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {p.x - size / 2, p.y - size / 2, size, size}, color);
  }
}

// Cuts the picture into a 3x3 grid along its borders and lays it over `r`. Positions are counted
// from the bottom, as in the rest of the drawing code, so the texture rows have to run the other
// way.
void SdlRenderer::DrawSliced(SDL_Texture* tex, int border, Rect r, float unitScale, Color color) {
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return;
  // The corners keep their size (the picture's pixels as canvas units) unless the rectangle is
  // too small for them; the edges and the middle stretch.
  float b = static_cast<float>(border) * (unitScale > 0 ? unitScale : 1);
  // Half the rectangle is the most a border may take. A border of 16 at unitScale 1.5 wants 24,
  // but in a rectangle 40 wide it gets 20: the corners meet and the middle column, now without
  // width, is skipped below.
  b = std::min({b, r.width / 2, r.height / 2});
  const float bu = static_cast<float>(border) / static_cast<float>(tw), bv = static_cast<float>(border) / static_cast<float>(th);
  const float xs[4] = {r.x, r.x + b, r.x + r.width - b, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - b, r.y + r.height};
  const float us[4] = {0, bu, 1 - bu, 1};
  const float vs[4] = {0, bv, 1 - bv, 1};  // from the bottom
  // Nine upright blits when the picture has room for its two borders; triangles otherwise.
  if (2 * border <= tw && 2 * border <= th) {
    const int sx[4] = {0, border, tw - border, tw};
    // Runs downwards to match ys running upwards. With th = 64 and a border of 16, j = 0 reads
    // rows 48 to 63, the picture's bottom strip.
    const int sy[4] = {th, th - border, border, 0};  // texture rows, counted from the top
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        const SDL_Rect source{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
        if (source.w <= 0 || source.h <= 0 || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        FillRect(tex, &source, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color);
      }
    return;
  }
  // The tint goes into the vertices, since SDL_RenderGeometry takes no notice of the texture's
  // colour and alpha modulation.
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  vertices_.clear();
  indices_.clear();
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) {
      SDL_Vertex v{};
      v.position.x = xs[i];
      v.position.y = static_cast<float>(height_) - ys[j];
      v.color = c;
      v.tex_coord.x = us[i];
      v.tex_coord.y = 1 - vs[j];
      vertices_.push_back(v);
    }
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // `a` is the cell's lower left vertex in the 4x4 grid, a + 1 the one to its right and a + 4
      // the one above. Cell 0 gives the triangles 0, 1, 5 and 0, 5, 4.
      const int a = j * 4 + i;
      for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices_.push_back(k);
    }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);  // a blit may have left it copying
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// The rectangles are those of the last Present, in screen pixels with y up. The pointer leads into
// textLines_, which the next Present clears, so it must not be kept across frames.
const std::vector<Rect>* SdlRenderer::TextLinesOf(const Text& text) const {
  auto it = textLines_.find(&text);
  return it == textLines_.end() ? nullptr : &it->second;
}

// Answers from a copy of the picture in memory, which is separate from the textures and outside
// the budget EndFrame keeps to. A file that cannot be read is stored with size 0, so later calls
// answer none without trying the disk again.
std::optional<Color> SdlRenderer::SpriteColorAt(const Sprite& sprite, float u, float v) {
  if (sprite.file.empty()) return std::nullopt;
  auto it = pixels_.find(sprite.file);
  if (it == pixels_.end()) {
    SpritePixels px;
    std::filesystem::path path = contentDir_ / sprite.file;
    if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
      if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0)) {
        px.w = rgba->w;
        px.h = rgba->h;
        px.rgba.resize(static_cast<std::size_t>(px.w) * static_cast<std::size_t>(px.h));
        for (int y = 0; y < px.h; ++y) {
          const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
          std::copy(row, row + px.w, px.rgba.begin() + static_cast<std::ptrdiff_t>(y) * px.w);
        }
        SDL_FreeSurface(rgba);
      }
      SDL_FreeSurface(loaded);
    }
    it = pixels_.emplace(sprite.file, std::move(px)).first;
  }
  const SpritePixels& px = it->second;
  if (px.w <= 0 || px.h <= 0) return std::nullopt;
  // u = 1 would land one column past the end, hence the clamp. v counts upwards and rows
  // downwards, so v = 1 reads row 0.
  const int x = std::clamp(static_cast<int>(Clamp01(u) * static_cast<float>(px.w)), 0, px.w - 1);
  const int y = std::clamp(static_cast<int>((1 - Clamp01(v)) * static_cast<float>(px.h)), 0, px.h - 1);
  const std::uint32_t p = px.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.w) + static_cast<std::size_t>(x)];
  Color c{static_cast<float>((p >> 24) & 0xFF) / 255.0f, static_cast<float>((p >> 16) & 0xFF) / 255.0f,
          static_cast<float>((p >> 8) & 0xFF) / 255.0f, static_cast<float>(p & 0xFF) / 255.0f};
  return Multiply(c, sprite.color);
}

// No sprite draws nothing, while a sprite whose picture is missing is drawn as a flat rectangle in
// the tinted colour.
void SdlRenderer::DrawSprite(const SpritePtr& sprite, Rect screen, Color color) {
  if (!sprite) return;
  FillRect(SpriteTexture(*sprite), nullptr, screen, Multiply(color, sprite->color));
}

// Fills or blits one upright rectangle. A null texture means a flat colour, and a null source the
// whole texture.
void SdlRenderer::FillRect(SDL_Texture* texture, const SDL_Rect* source, Rect screen, Color color) {
  if (color.a <= 0 || screen.width <= 0 || screen.height <= 0) return;
  // Snapped to whole pixels, edge by edge, as triangles cover them (a pixel whose middle is inside):
  // the software renderer would cut the corner and the size apart, and neighbouring parts of a
  // sliced picture would leave seams.
  const float left = std::round(screen.x), right = std::round(screen.x + screen.width);
  const float top = std::round(static_cast<float>(height_) - (screen.y + screen.height));
  const float bottom = std::round(static_cast<float>(height_) - screen.y);
  // A sliver can round away to nothing: from 10.2 to 10.4 both edges become 10. It is left out, as
  // no pixel's middle lies in it.
  if (right <= left || bottom <= top) return;
  const SDL_FRect dst{left, top, right - left, bottom - top};
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  const Uint8 alpha = Byte(color.a);
  // Set for each blit, because a texture is shared by all sprites of its file and still carries
  // the tint of its last use.
  SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(texture, alpha);
  // Copying without blending is cheaper, but only gives the same pixels when neither the tint nor
  // the source part has any transparency.
  SDL_SetTextureBlendMode(texture, alpha == 255 && CopiesOpaque(texture, source) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, texture, source, &dst);
}

// True when the part read lies wholly within the texture's opaque core. For a 64x64 picture with
// an inset of 16, a source at 16 with size 32 ends at 48 and just fits. A texture with no recorded
// core is blended.
bool SdlRenderer::CopiesOpaque(SDL_Texture* texture, const SDL_Rect* source) const {
  auto it = opaqueCores_.find(texture);
  if (it == opaqueCores_.end()) return false;
  const OpaqueCore& core = it->second;
  if (!source) return core.inset == 0;
  return source->x >= core.inset && source->y >= core.inset && source->x + source->w <= core.w - core.inset &&
         source->y + source->h <= core.h - core.inset;
}

// `unit` holds the corners as fractions of `screen`, with y up; the same fractions pick the part
// of the picture, so a partial fill cuts the picture and does not squeeze it. Fewer than three
// corners draw nothing.
void SdlRenderer::FillPolygon(SDL_Texture* texture, const std::vector<Vec2>& unit, Rect screen, Color color) {
  if (unit.size() < 3 || color.a <= 0) return;
  // The whole picture, or an upright part of a flat colour, is a rectangle.
  if (unit.size() == 4) {
    const float x0 = std::min({unit[0].x, unit[1].x, unit[2].x, unit[3].x});
    const float x1 = std::max({unit[0].x, unit[1].x, unit[2].x, unit[3].x});
    const float y0 = std::min({unit[0].y, unit[1].y, unit[2].y, unit[3].y});
    const float y1 = std::max({unit[0].y, unit[1].y, unit[2].y, unit[3].y});
    bool upright = true;
    // Exact comparison is meant: x0 to y1 are copies of the corners' own values. Each corner must
    // sit on the bounding box, or the shape is slanted and needs triangles.
    for (const Vec2& p : unit) upright = upright && (p.x == x0 || p.x == x1) && (p.y == y0 || p.y == y1);
    upright = upright && unit[0].x != unit[2].x && unit[0].y != unit[2].y;  // corners opposite each other
    const bool whole = x0 == 0 && y0 == 0 && x1 == 1 && y1 == 1;
    // A textured part that is not the whole must go on to the triangles: FillRect is called
    // without a source here and would squeeze the whole picture into it.
    if (upright && (whole || !texture)) {
      FillRect(texture, nullptr,
               {screen.x + x0 * screen.width, screen.y + y0 * screen.height, (x1 - x0) * screen.width,
                (y1 - y0) * screen.height},
               color);
      return;
    }
  }
  SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  vertices_.clear();
  for (const Vec2& p : unit) {
    SDL_Vertex v{};
    v.position.x = screen.x + p.x * screen.width;
    v.position.y = static_cast<float>(height_) - (screen.y + p.y * screen.height);
    v.color = c;
    v.tex_coord.x = p.x;
    v.tex_coord.y = 1 - p.y;
    vertices_.push_back(v);
  }
  indices_.clear();
  // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4. It covers the shape
  // properly only if every other corner can be reached from the first in a straight line inside
  // it.
  for (std::size_t i = 1; i + 1 < unit.size(); ++i) {
    indices_.push_back(0);
    indices_.push_back(static_cast<int>(i));
    indices_.push_back(static_cast<int>(i + 1));
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // a blit may have left it copying
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

// Loads a picture on first use and returns the cached texture after that. The cache owns it and
// EndFrame may destroy it in a later frame, so callers fetch it anew each time. Null means a flat
// colour: no file is named, or it cannot be read.
SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite) {
  if (sprite.file.empty()) return nullptr;
  auto it = sprites_.find(sprite.file);
  if (it != sprites_.end()) {
    // The stamp protects the texture: DropUnusedSprites passes over whatever was used in the
    // current frame.
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  std::filesystem::path path = contentDir_ / sprite.file;
  // In the renderer's own order of bytes (and the one text surfaces come in), which its blits
  // take without converting each pixel.
  SDL_Texture* tex = nullptr;
  if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
      tex = SDL_CreateTextureFromSurface(renderer_, argb);
      // The opaque core starts just past the see-through pixel farthest in from the edges.
      int inset = 0;
      for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
          if ((row[x] >> 24) != 0xFF) inset = std::max(inset, std::min({x, y, argb->w - 1 - x, argb->h - 1 - y}) + 1);
      }
      // Recorded only if something is left inside: at 64x64 an inset of 31 leaves a core of 2x2,
      // while 32 leaves none.
      if (tex && 2 * inset < std::min(argb->w, argb->h)) opaqueCores_[tex] = {inset, argb->w, argb->h};
      SDL_FreeSurface(argb);
    }
    SDL_FreeSurface(loaded);
  }
  std::size_t bytes = 0;
  if (!tex) {
    Log::Warning("the picture of sprite '" + sprite.key + "' cannot be read (" + path.string() + ": " +
                 IMG_GetError() + "); it is drawn as a flat colour (tools/make-pictures writes the pictures)");
  } else {
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    // Four bytes a pixel, so a 1024x1024 picture counts as 4 MiB towards the budget.
    bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  }
  // A file that cannot be read stays in the cache with no picture, so it is reported once.
  sprites_.emplace(sprite.file, CachedSprite{tex, bytes, frame_});
  spriteBytes_ += bytes;
  return tex;
}

// Drops the longest unused textures until the total is within budget. Those drawn this frame stay
// even when they alone exceed it, or they would be loaded again each frame. Entries without a
// texture stay too: they free nothing and keep the warning from repeating.
void SdlRenderer::DropUnusedSprites() {
  if (spriteBytes_ <= kSpriteBudgetBytes) return;
  std::vector<std::map<std::string, CachedSprite>::iterator> unused;
  for (auto it = sprites_.begin(); it != sprites_.end(); ++it)
    if (it->second.texture && it->second.lastUsed < frame_) unused.push_back(it);
  std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : unused) {
    if (spriteBytes_ <= kSpriteBudgetBytes) break;
    SDL_DestroyTexture(it->second.texture);
    // The cores are keyed by address, and a later texture may be given the same one; a stale entry
    // could make it copy where it should blend.
    opaqueCores_.erase(it->second.texture);
    spriteBytes_ -= it->second.bytes;
    // Erasing from a std::map leaves the other iterators valid, so the rest of `unused` can still
    // be followed.
    sprites_.erase(it);
  }
}

// Same rule as for the sprites, but counted in open fonts. The faces found on disk stay known, so
// a dropped font is reopened without another search.
void SdlRenderer::DropUnusedFonts() {
  if (fonts_.size() <= kFontBudget) return;
  std::vector<std::map<FontKey, CachedFont>::iterator> unused;
  for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
    if (it->second.font && it->second.lastUsed < frame_) unused.push_back(it);
  std::sort(unused.begin(), unused.end(), [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : unused) {
    if (fonts_.size() <= kFontBudget) break;
    // Its set texts go with it: a font opened later may come back at the same address.
    for (auto text = texts_.begin(); text != texts_.end();) {
      if (std::get<0>(text->first) == it->second.font) {
        SDL_DestroyTexture(text->second.texture);
        text = texts_.erase(text);
      } else {
        ++text;
      }
    }
    TTF_CloseFont(it->second.font);
    fonts_.erase(it);
  }
}

// Works in two steps, each with its own cache: family and style lead to a file and the style still
// to be synthesised, then file, size, style and outline lead to an open font. Returns null when no
// file is found or it cannot be opened, and remembers that as well.
TTF_Font* SdlRenderer::Font(const std::string& name, int size, bool bold, bool italic, int outline) {
  // A real bold or oblique face where the family has one; the synthesised style otherwise.
  std::string suffix = bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
  std::string family = name.empty() ? "DejaVuSans" : name;
  auto face = faces_.find(family + suffix);
  if (face == faces_.end()) {
    auto find = [&](const std::string& base) {
      for (const auto& dir : fontFolders_) {
        std::error_code ec;
        auto p = dir / (base + ".ttf");
        if (std::filesystem::exists(p, ec)) return p.string();
      }
      return std::string();
    };
    // Starts out plain: if a real bold or oblique file is found, no style is added, or the letters
    // would be thickened or slanted twice.
    FontFace f{"", TTF_STYLE_NORMAL};
    auto named = fontFiles_.find(family);
    if (named != fontFiles_.end() && !named->second.empty()) {
      // A named face is one file: the styles a tag asks for on top of it are synthesised.
      f.file = named->second;
      f.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    } else {
      f.file = find(family + suffix);
    }
    if (f.file.empty()) {
      // The family's plain file comes next, and DejaVuSans last. A bold text in a family with only
      // a plain file thus gets that file with a synthesised bold.
      f.file = find(family);
      if (f.file.empty()) f.file = find("DejaVuSans");
      f.style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    }
    if (f.file.empty())
      Log::Warning("no font file for '" + family + "' in the font folders (install fonts-dejavu-core); texts are not drawn");
    face = faces_.emplace(family + suffix, f).first;
  }
  const std::string& file = face->second.file;
  const int style = face->second.style;
  if (file.empty()) return nullptr;
  // Style and outline are settings of the open font itself, so each combination needs a font of
  // its own; setting an outline on a shared one would change the plain letters too.
  FontKey key{file, size, style, outline};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font) {
    // Each size has its own cache entry and fails on its own; reported_ goes by file, so the log
    // has one line for all of them.
    if (reported_.insert("font:" + file).second)
      Log::Warning("the font " + file + " cannot be opened: " + TTF_GetError());
  } else {
    TTF_SetFontStyle(font, style);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  fonts_.emplace(key, CachedFont{font, frame_});
  return font;
}

// Gives the texture of one word in one font, together with its size in pixels. `font` must not be
// null. On failure w and h may be left as they were, and nothing is cached, so the next call tries
// again.
SDL_Texture* SdlRenderer::TextTexture(TTF_Font* font, const std::string& text, int& w, int& h) {
  auto key = std::make_tuple(font, text);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  // Set in white and tinted when drawn, so one texture serves every colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  texts_.emplace(key, CachedText{tex, w, h, frame_});
  return tex;
}

// Works in three stages: splits the runs into pieces and lays them out in lines, shrinks a
// best-fit label until it fits, then places the lines by the alignment and draws them. The lines
// are recorded for TextLinesOf on the way.
void SdlRenderer::DrawText(const DrawItem& item) {
  const Text& label = *item.text;
  if (label.text().empty()) return;
  std::vector<RichTextRun> runs;
  if (label.supportRichText()) {
    runs = ParseRichText(label.text());
  } else {
    // Size 0 stands for the label's own size and glyph -1 for no glyph, so the layout treats plain
    // text like a run without tags.
    runs.push_back(RichTextRun{label.text(), {}, false, false, std::nullopt, 0, {}, -1});
  }
  const float unitScale = item.unitScale > 0 ? item.unitScale : 1;

  // Pieces of one line: words, spaces and inline sprites, each measured in its own font.
  struct Piece {
    std::string text;
    SpritePtr sprite;
    TTF_Font* font = nullptr;
    TTF_Font* outlineFont = nullptr;  // the same face grown by the outline, when the label has one
    Color color;
    float w = 0, h = 0;
    bool space = false;
  };
  struct Line {
    std::vector<Piece> pieces;
    float w = 0, h = 0;
  };
  std::vector<Line> lines;
  float total = 0;
  const float maxWidth = item.screenRect.width;
  int outlinePx = 0;
  float scale = unitScale;
  // Sets the label in lines at `scale`; false when a font is missing.
  auto layout = [&]() -> bool {
    lines.assign(1, Line{});
    total = 0;
    auto pixels = [&](int size) { return std::max(1, static_cast<int>(std::lround((size > 0 ? size : label.fontSize()) * scale))); };
    TTF_Font* baseFont = Font(label.font(), pixels(0), false, false);
    outlinePx = label.hasOutline() ? std::max(1, static_cast<int>(std::lround(label.outlineWidth() * scale))) : 0;
    if (!baseFont) return false;
    const float baseLine = static_cast<float>(TTF_FontLineSkip(baseFont)) * label.lineSpacing();
    auto place = [&](Piece p) {
      Line* line = &lines.back();
      // Only a line that already has something on it is broken, so a word wider than the rectangle
      // stays whole on a line of its own. With maxWidth 100, a word of 60, a space of 5 and a word
      // of 50 make 115, and the last word moves down.
      if (!p.space && line->w > 0 && line->w + p.w > maxWidth + 0.5f) {
        // Spaces left at the end would count in the line's width and push centred or right-aligned
        // text off its place.
        while (!line->pieces.empty() && line->pieces.back().space) {
          line->w -= line->pieces.back().w;
          line->pieces.pop_back();
        }
        lines.emplace_back();
        // Fetched again, since growing the vector may have moved the lines.
        line = &lines.back();
      }
      if (p.space && line->pieces.empty() && lines.size() > 1) return;  // no space at a wrapped line's start
      line->w += p.w;
      line->h = std::max(line->h, p.h);
      line->pieces.push_back(std::move(p));
    };
    for (const RichTextRun& run : runs) {
      // A colour tag replaces the colour but is still multiplied by the item's alpha, so tagged
      // words fade along with the label.
      Color color = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * item.color.a} : item.color;
      int px = pixels(run.size);
      if (!run.sprite.empty() || run.glyph >= 0) {
        SpritePtr sprite = run.glyph >= 0 ? (run.glyph == 0 ? label.spriteSheet() : nullptr)
                                          : (resolveSprite_ ? resolveSprite_(run.sprite) : nullptr);
        if (!sprite && run.glyph >= 0) continue;
        Piece p;
        p.sprite = sprite;
        // Inline sprites keep their own colours unless a tag asks for a tint; only the label's
        // alpha carries over.
        p.color = run.color ? color : Color{1, 1, 1, item.color.a};
        // A named sprite that cannot be resolved still takes up a square, so the text around it
        // keeps its place; DrawSprite then draws nothing there.
        float aspect = sprite && sprite->height > 0 ? static_cast<float>(sprite->width) / static_cast<float>(sprite->height) : 1;
        p.h = static_cast<float>(px);
        p.w = p.h * aspect;
        place(std::move(p));
        continue;
      }
      const std::string& fontName = run.font.empty() ? label.font() : run.font;
      TTF_Font* font = Font(fontName, px, run.bold, run.italic);
      if (!font) continue;
      TTF_Font* outlineFont = outlinePx > 0 ? Font(fontName, px, run.bold, run.italic, outlinePx) : nullptr;
      const float lineH = static_cast<float>(TTF_FontLineSkip(font)) * label.lineSpacing();
      std::size_t i = 0;
      const std::string& s = run.text;
      while (i < s.size()) {
        if (s[i] == '\n') {
          // An empty line gets the height of the font in force where it ends, so blank lines keep
          // their room.
          if (lines.back().h <= 0) lines.back().h = lineH;
          lines.emplace_back();
          ++i;
          continue;
        }
        // Cuts the run into stretches of spaces and of other characters: "Hi  there" gives "Hi",
        // two spaces as one piece, and "there".
        bool space = s[i] == ' ';
        std::size_t j = i;
        while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
        Piece p;
        p.text = s.substr(i, j - i);
        p.font = font;
        p.outlineFont = outlineFont;
        p.color = color;
        p.space = space;
        int w = 0, h = 0;
        TTF_SizeUTF8(font, p.text.c_str(), &w, &h);
        p.w = static_cast<float>(w);
        p.h = lineH;
        place(std::move(p));
        i = j;
      }
    }
    for (Line& line : lines) {
      if (line.h <= 0) line.h = baseLine;
      total += line.h;
    }
    return true;
  };
  if (!layout()) return;
  // A best-fit label steps its size down until its lines fit its rectangle, as far as its
  // smallest size allows.
  auto fits = [&] {
    // A line's box may stand a little out of the rectangle: its font's leading.
    if (total > item.screenRect.height + 0.3f * lines.front().h + 1) return false;
    for (const Line& line : lines)
      if (line.w > maxWidth + 0.5f) return false;
    return true;
  };
  const int smallest = label.bestFitMinSize();
  if (smallest > 0 && smallest < label.fontSize() && !fits()) {
    const float step = 1.0f / static_cast<float>(label.fontSize());
    // Goes down one font size at a time: from 20 with a smallest size of 14, f runs 0.95, 0.9 and
    // so on to 0.7. The 0.01 makes up for rounding error, which could otherwise lose the last
    // step. If no size fits, the smallest one tried stays.
    for (float f = 1 - step; f * static_cast<float>(label.fontSize()) >= static_cast<float>(smallest) - 0.01f; f -= step) {
      scale = unitScale * f;
      if (!layout()) return;
      if (fits()) break;
    }
  }
  const Rect& r = item.screenRect;
  int anchor = static_cast<int>(label.alignment());
  // The alignment counts row by row, three to a row: 5 gives column 2 and row 1, which is right
  // and middle.
  int column = anchor % 3, row = anchor / 3;  // row 0 upper, 2 lower
  // The upper edge of the first line, with y up. For the middle row, a rectangle at y 100 with
  // height 60 and a total of 20 gives 140, which leaves 20 above and below.
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + total) / 2 : r.y + total;
  std::vector<Rect>& drawn = textLines_[&label];
  drawn.clear();
  for (float lineTop = top; const Line& line : lines) {
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - line.w) / 2 : r.x + r.width - line.w;
    if (line.w > 0) drawn.push_back({x, lineTop - line.h, line.w, line.h});
    lineTop -= line.h;
  }
  // Three passes so that no piece's shadow or outline falls over a neighbour's letters.
  const Color shadow = label.shadowColor();
  // Scaled like the letters, so the shadow of a label shrunk by best fit moves closer with them.
  const Vec2 shadowOffset{label.shadowOffset().x * scale, label.shadowOffset().y * scale};
  const bool hasShadow = shadow.a > 0 && (shadowOffset.x != 0 || shadowOffset.y != 0);
  const Color outline = label.outlineColor();
  auto blit = [&](SDL_Texture* tex, float x, float bottom, int w, int h, Color c, float grow) {
    SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(tex, Byte(c.a));
    // Texts sit on the line's baseline area: pieces of a smaller size align to its bottom.
    SDL_FRect dst{x - grow, static_cast<float>(height_) - (bottom + static_cast<float>(h) - grow), static_cast<float>(w),
                  static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  };
  for (int pass = 0; pass < 3; ++pass) {
    if (pass == 0 && !hasShadow) continue;
    if (pass == 1 && outlinePx == 0) continue;
    float lineTop = top;
    for (const Line& line : lines) {
      float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - line.w) / 2 : r.x + r.width - line.w;
      float bottom = lineTop - line.h;
      for (const Piece& p : line.pieces) {
        if (p.sprite) {
          // Sprites are drawn once, in the last pass, centred in the line's height; they get no
          // shadow or outline.
          if (pass == 2) DrawSprite(p.sprite, {x, bottom + (line.h - p.h) / 2, p.w, p.h}, p.color);
        } else if (!p.space) {
          int w = 0, h = 0;
          // The shadow follows the outlined shape when there is one.
          TTF_Font* font = pass == 2 ? p.font : (p.outlineFont ? p.outlineFont : p.font);
          const float grow = font == p.outlineFont ? static_cast<float>(outlinePx) : 0;
          if (SDL_Texture* tex = TextTexture(font, p.text, w, h)) {
            if (pass == 0)
              blit(tex, x + shadowOffset.x, bottom + shadowOffset.y, w, h, {shadow.r, shadow.g, shadow.b, shadow.a * p.color.a}, grow);
            else if (pass == 1)
              blit(tex, x, bottom, w, h, {outline.r, outline.g, outline.b, outline.a * p.color.a}, grow);
            else
              blit(tex, x, bottom, w, h, p.color, 0);
          }
        }
        // Advances for each piece in each pass, drawn or not, so that shadow, outline and letters
        // line up.
        x += p.w;
      }
      lineTop = bottom;
    }
  }
}

void SdlRenderer::EndFrame() {
  // Compared below to see whether anything was dropped, as handing memory back to the system is
  // too costly to do every frame.
  const std::size_t kept = sprites_.size() + fonts_.size();
  DropUnusedSprites();
  DropUnusedFonts();
#if defined(__GLIBC__)
  // What was dropped is megabytes among small blocks; the allocator keeps freed pages for itself
  // unless asked to give them back.
  if (sprites_.size() + fonts_.size() < kept) malloc_trim(0);
#endif
  // Must come after the two drops: they take a stamp below frame_ as unused, and once the count
  // has moved on everything just drawn would qualify.
  ++frame_;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Texts go by age and not by a budget, so a text that changes all the time leaves its old
    // textures behind for a limited number of frames only.
    if (frame_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns an empty picture when the size or the pixels cannot be had. RGBA32 means the bytes lie
// in memory as r, g, b, a on any machine, which is the order Picture::At expects.
Picture SdlRenderer::ReadPixels() const {
  Picture pic;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return pic;
  pic.width = w;
  pic.height = h;
  pic.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pic.rgba.data(), w * 4) != 0) {
    Log::Warning(std::string("the frame cannot be read back: ") + SDL_GetError());
    return Picture{};
  }
  return pic;
}

// Writes a BMP when the extension is exactly ".bmp" and a PNG otherwise. An empty picture, such as
// ReadPixels gives on failure, is refused.
bool SdlRenderer::Save(const Picture& picture, const std::filesystem::path& file) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  // The surface borrows the picture's memory instead of copying it, so the picture must outlive
  // it; freeing the surface leaves the pixels alone. The const_cast is there because SDL takes a
  // plain pointer, though saving only reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32, picture.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  bool ok = file.extension() == ".bmp" ? SDL_SaveBMP(surface, file.string().c_str()) == 0
                                       : IMG_SavePNG(surface, file.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
