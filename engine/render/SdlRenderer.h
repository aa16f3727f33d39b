#pragma once
// SdlRenderer: paints the draw list of every frame into an SDL renderer. Sprites come from
// their picture files under the content folder (a flat colour when a sprite has none or its
// file cannot be read); texts are set with SDL2_ttf, rich-text tags drawn, not printed.
// It keeps the screen size of the engine in step with the window's drawable size.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Vertex;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Engine;
class Text;
struct RichTextRun;

// A frame read back from the renderer, RGBA bytes, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // The colour at (x, y) from the top-left, as 0xRRGGBBAA.
  std::uint32_t At(int x, int y) const;
  // How many different colours the picture holds (counting stops at `limit`).
  int DistinctColors(int limit = 64) const;
};

class SdlRenderer {
 public:
  using SpriteResolver = std::function<SpritePtr(const std::string& name)>;

  // `renderer` stays the caller's; TTF must be initialised while this lives.
  SdlRenderer(SDL_Renderer* renderer, std::filesystem::path contentDir);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Finds the sprites that texts name inline (<sprite name=x>).
  void SetSpriteResolver(SpriteResolver r) { resolveSprite_ = std::move(r); }
  // Folders searched for a text's font ("DejaVuSans" -> DejaVuSans.ttf); the first that has it wins.
  void SetFontFolders(std::vector<std::filesystem::path> folders) { fontFolders_ = std::move(folders); }
  // Font names that map straight to a file ("HeadingBold SDF" -> .../Comfortaa-Bold.ttf); they
  // win over the folders.
  void SetFontFiles(std::map<std::string, std::string> files) { fontFiles_ = std::move(files); }
  void SetClearColor(Color c) { clear_ = c; }

  // Sets the engine's screen to the drawable size; call before the frame's layout runs.
  void SyncScreenSize();
  // Clears, draws the scene tree of `eng` and presents; with `capture`, the frame is read
  // into it first (what was presented cannot be read back reliably).
  void DrawFrame(const Engine& eng, Picture* capture = nullptr);
  // The two halves of DrawFrame, for a window that presents only what changed: Prepare works
  // out what the scene tree of `eng` paints and returns the picture's signature (see
  // FrameSignature); Present paints the prepared frame and presents it.
  std::uint64_t Prepare(const Engine& eng);
  void Present(Picture* capture = nullptr);
  // Frames presented so far.
  long long presents() const { return presents_; }
  // The last prepared frame's items, in painting order.
  const DrawList& drawList() const { return list_; }
  // The lines the last frame set `text` in (screen pixels, bottom-left origin, top line
  // first): none when the frame did not draw it, no line when an opaque full-screen image
  // covered it.
  const std::vector<Rect>* TextLinesOf(const Text& text) const;
  // The colour of a sprite's picture at (u, v) (0..1, y up), as drawn (tint applied); none
  // when the sprite has no readable picture.
  std::optional<Color> SpriteColorAt(const Sprite& sprite, float u, float v);
  // Whether the sprite draws without a see-through pixel (a missing picture is a flat colour).
  bool SpriteIsOpaque(const Sprite& sprite);
  // Writes the frame to a PNG (or BMP when the name ends in .bmp); false on failure.
  static bool Save(const Picture& picture, const std::filesystem::path& file);

  // Bytes of sprite pictures kept between frames: beyond this, the pictures drawn longest ago
  // are dropped after a frame (and read again when drawn again); what a frame draws stays.
  static constexpr std::size_t kSpriteBudgetBytes = std::size_t{12} << 20;
  // Font sizes kept open between frames (a best-fit label tries several): beyond this, the ones
  // used longest ago are closed after a frame; what a frame sets stays.
  static constexpr std::size_t kFontBudget = 12;
  // Presented frames a piece of set text may go unused before its picture is dropped.
  static constexpr long long kTextKeepFrames = 240;
  // What the caches hold now: sprite pictures (and their bytes), set texts and open fonts.
  struct CacheSizes {
    std::size_t sprites = 0;
    std::size_t spriteBytes = 0;
    std::size_t texts = 0;
    std::size_t fonts = 0;
  };
  CacheSizes cacheSizes() const;

 private:
  struct FontKey {
    std::string file;
    int size;
    int style;
    int outline;
    auto operator<=>(const FontKey&) const = default;
  };
  void DrawImage(const DrawItem& item);
  void DrawText(const DrawItem& item);
  void DrawSprite(const SpritePtr& sprite, Rect screen, Color color);
  void DrawParticles(const DrawItem& item);
  void DrawSliced(SDL_Texture* texture, int border, Rect screen, float unitScale, Color color);
  void FillPolygon(SDL_Texture* texture, const std::vector<Vec2>& unit, Rect screen, Color color);
  // An upright rectangle, the whole texture (or `source`, in its pixels) or a flat colour: a
  // blit, which SDL's software renderer does many times faster than triangles.
  void FillRect(SDL_Texture* texture, const SDL_Rect* source, Rect screen, Color color);
  SDL_Texture* SpriteTexture(const Sprite& sprite);
  TTF_Font* Font(const std::string& name, int size, bool bold, bool italic, int outline = 0);
  SDL_Texture* TextTexture(TTF_Font* font, const std::string& text, int& w, int& h);
  void SetClip(const std::optional<Rect>& clip);
  void EndFrame();
  void DropUnusedSprites();
  void DropUnusedFonts();
  Picture ReadPixels() const;

  SDL_Renderer* renderer_;
  std::filesystem::path contentDir_;
  std::vector<std::filesystem::path> fontFolders_;
  std::map<std::string, std::string> fontFiles_;
  struct SpritePixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA, top row first
  };
  std::map<std::string, SpritePixels> pixels_;  // by file, read only when the check asks
  std::map<std::string, bool> opaque_;          // by file: no see-through pixel
  SpriteResolver resolveSprite_;
  Color clear_{0.1f, 0.1f, 0.12f, 1};
  int width_ = 0;
  int height_ = 0;  // drawable height, to turn bottom-left coordinates into SDL's top-left ones
  long long presents_ = 0;
  DrawList list_;
  std::map<const Text*, std::vector<Rect>> textLines_;  // of the last frame
  // Kept between polygons so that drawing one allocates nothing.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::size_t firstShown_ = 0;  // of list_: the items before it are covered
  struct CachedSprite {
    SDL_Texture* texture;  // null when the file could not be read
    std::size_t bytes;
    long long lastUsed;
  };
  std::map<std::string, CachedSprite> sprites_;  // by file
  // Where a picture has no see-through pixel: everything at least `inset` pixels in from its
  // edges (0: the whole picture). Drawn at full opacity, such a part is copied, not blended.
  struct OpaqueCore {
    int inset, w, h;
  };
  std::map<SDL_Texture*, OpaqueCore> opaqueCores_;
  bool CopiesOpaque(SDL_Texture* texture, const SDL_Rect* source) const;
  std::size_t spriteBytes_ = 0;
  std::set<std::string> reported_;
  struct CachedFont {
    TTF_Font* font;  // null when the file could not be opened
    long long lastUsed;
  };
  std::map<FontKey, CachedFont> fonts_;
  struct FontFace {
    std::string file;  // empty: none found
    int style;         // what SDL2_ttf must add where the family has no such face
  };
  std::map<std::string, FontFace> faces_;  // by family and suffix, so the folders are searched once
  struct CachedText {
    SDL_Texture* texture;
    int w, h;
    long long lastUsed;
  };
  std::map<std::tuple<TTF_Font*, std::string>, CachedText> texts_;
  long long frame_ = 0;
};

}  // namespace engine
