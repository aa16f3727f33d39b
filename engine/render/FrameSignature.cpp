/*
 * Hashes what a frame paints into one 64-bit number, in paint order. FrameSignature asks
 * FirstShownItem where the visible part of the list begins, then feeds the screen size, the number
 * of items left and their fields to a single Hash. The order of the calls is part of the result,
 * and a flag or kind number goes in before an optional part to keep a missing one apart from a
 * present one. A new field that changes the picture has to be fed here too, or a changed frame
 * would hash as unchanged.
 */
#include "engine/render/FrameSignature.h"

#include <cstring>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// FNV-1a over the bytes of what is painted.
class Hash {
 public:
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      h_ ^= p[i];
      h_ *= 0x100000001b3ULL;
    }
  }
  void Int(long long v) { Bytes(&v, sizeof v); }
  void Float(float v) {
    if (v == 0) v = 0;  // -0 paints as 0
    Bytes(&v, sizeof v);
  }
  void Str(const std::string& s) {
    // The length goes first, so "ab" then "c" feeds other bytes than "a" then "bc".
    Int(static_cast<long long>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Of(const Rect& r) {
    Float(r.x);
    Float(r.y);
    Float(r.width);
    Float(r.height);
  }
  void Of(const Color& c) {
    Float(c.r);
    Float(c.g);
    Float(c.b);
    Float(c.a);
  }
  void Of(const Vec2& v) {
    Float(v.x);
    Float(v.y);
  }
  // A sprite by what it paints, not by where it lives.
  void Of(const SpritePtr& s) {
    Int(s ? 1 : 0);
    if (!s) return;
    Str(s->file);
    Int(s->width);
    Int(s->height);
    Of(s->color);
    Int(s->border);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// An image that paints every pixel of the screen with no see-through one.
bool CoversTheScreen(const DrawItem& item, int width, int height, const SpriteOpacity& opaque) {
  const Image* image = item.image;
  // Errs towards no: a clip rules the item out even when it spans the whole screen.
  if (!image || item.clip || item.color.a < 1 || image->preserveAspect()) return false;
  if (image->type() != Image::Type::Simple && image->type() != Image::Type::Sliced) return false;
  const Rect& r = item.screenRect;
  constexpr float kSlack = 0.5f;
  // Half a pixel of rounding is forgiven: on a screen 1920 wide, a right edge at 1919.5 still
  // counts.
  if (r.x > kSlack || r.y > kSlack || r.x + r.width < static_cast<float>(width) - kSlack ||
      r.y + r.height < static_cast<float>(height) - kSlack)
    return false;
  const SpritePtr& sprite = image->activeSprite();
  if (!sprite) return true;  // a flat colour
  // With no callback a sprite does not count as opaque, so only flat colours can hide what lies
  // under them.
  return opaque && opaque(*sprite);
}

}  // namespace

std::size_t FirstShownItem(const DrawList& list, int screenWidth, int screenHeight, const SpriteOpacity& opaque) {
  const auto& items = list.items();
  // Walks back from the top so the last cover wins. Testing before the decrement keeps the
  // unsigned index from wrapping and lets an empty list fall through to 0.
  for (std::size_t i = items.size(); i-- > 0;)
    if (CoversTheScreen(items[i], screenWidth, screenHeight, opaque)) return i;
  return 0;
}

std::uint64_t FrameSignature(const DrawList& list, int screenWidth, int screenHeight, const SpriteOpacity& opaque) {
  const auto& items = list.items();
  const std::size_t first = FirstShownItem(list, screenWidth, screenHeight, opaque);
  Hash h;
  h.Int(screenWidth);
  h.Int(screenHeight);
  // Counts from the cover up, so adding an item beneath it leaves the signature alone.
  h.Int(static_cast<long long>(items.size() - first));
  for (std::size_t i = first; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    h.Of(item.screenRect);
    h.Float(item.unitScale);
    h.Of(item.color);
    h.Int(item.clip ? 1 : 0);
    if (item.clip) h.Of(*item.clip);
    if (const Image* image = item.image) {
      h.Int(1);
      h.Of(image->activeSprite());
      h.Int(static_cast<int>(image->type()));
      h.Int(static_cast<int>(image->fillMethod()));
      h.Int(image->fillOrigin());
      h.Int(image->fillClockwise());
      h.Float(image->fillAmount());
      h.Int(image->preserveAspect());
    } else if (const Text* text = item.text) {
      h.Int(2);
      h.Str(text->text());
      h.Str(text->font());
      h.Int(text->fontSize());
      h.Int(static_cast<int>(text->alignment()));
      h.Int(text->supportRichText());
      h.Float(text->lineSpacing());
      h.Of(text->outlineColor());
      h.Float(text->outlineWidth());
      h.Of(text->shadowColor());
      h.Of(text->shadowOffset());
      h.Of(text->spriteSheet());
    } else if (const ParticleSystem* fx = item.particles) {
      h.Int(3);
      // Single particles are not hashed; the age is what moves the signature on while a burst
      // runs.
      h.Float(item.age);
      const ParticleLook& look = fx->look();
      h.Of(look.sprite);
      h.Of(look.glow);
      h.Of(look.color);
      h.Int(look.count);
      h.Float(look.lifetime);
      h.Float(look.reach);
      h.Float(look.size);
    }
  }
  return h.value();
}

}  // namespace engine
