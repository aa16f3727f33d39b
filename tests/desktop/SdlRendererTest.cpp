// Pixels of frames drawn into a real window on the virtual display.
#include "engine/render/SdlRenderer.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/anim/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/desktop/WindowFixture.h"

using namespace engine;

namespace {

constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kRed = 0xFF0000FF;

int Red(std::uint32_t c) { return static_cast<int>(c >> 24); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }

class SdlRendererTest : public testsupport::WindowFixture {
 protected:
  GameObject* Label(const char* text, bool rich = true) {
    auto* go = Box("Label", canvasObject->transform(), 0, 0, kSize, kSize);
    go->GetComponent<Image>()->SetEnabled(false);
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(40);
    t->SetSupportRichText(rich);
    t->SetAlignment(TextAnchor::MiddleLeft);
    return go;
  }
  // Columns that hold a lit pixel, and how many pixels match `pred`.
  template <class P>
  static std::pair<int, int> Lit(const Picture& p, P pred) {
    int left = p.width, right = -1, count = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        std::uint32_t c = p.At(x, y);
        if (c == kBlack) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        if (pred(c)) ++count;
      }
    return {right < left ? 0 : right - left + 1, count};
  }
};

TEST_F(SdlRendererTest, ImagesDrawTheirColourFillAndGroupAlphaWhereTheyStand) {
  auto* bar = Box("Bar", canvasObject->transform(), 0, 0, 100, 50);
  auto* image = bar->GetComponent<Image>();
  image->SetColor({1, 0, 0, 1});
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.5f);
  auto* faded = Box("Faded", canvasObject->transform(), 100, 100, 100, 100);
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Picture p = Draw();
  ASSERT_EQ(p.width, kSize);
  EXPECT_EQ(At(p, 10, 10), kRed);
  EXPECT_EQ(At(p, 45, 40), kRed);
  EXPECT_EQ(At(p, 60, 10), kBlack);   // beyond the fill
  EXPECT_EQ(At(p, 10, 60), kBlack);   // above the bar
  EXPECT_NEAR(Red(At(p, 150, 150)), 128, 2);
  image->SetFillMethod(Image::FillMethod::Radial360);  // half a pie from the bottom: the left half
  p = Draw();
  EXPECT_EQ(At(p, 20, 25), kRed);
  EXPECT_EQ(At(p, 80, 25), kBlack);
}

TEST_F(SdlRendererTest, MasksClipWhatTheirChildrenDraw) {
  auto* viewport = Box("Viewport", canvasObject->transform(), 50, 50, 50, 50);
  viewport->AddComponent<Mask>()->SetShowMaskGraphic(false);
  Box("Content", viewport->transform(), -50, -50, 200, 200)->GetComponent<Image>()->SetColor({0, 0, 1, 1});
  Picture p = Draw();
  EXPECT_EQ(At(p, 75, 75), 0x0000FFFFu);
  EXPECT_EQ(At(p, 25, 25), kBlack);
  EXPECT_EQ(At(p, 125, 75), kBlack);
}

TEST_F(SdlRendererTest, SpritePicturesAreTintedAndAMissingPictureIsAFlatColour) {
  auto* item = Box("Item", canvasObject->transform(), 0, 0, 100, 100)->GetComponent<Image>();
  item->SetSprite(std::make_shared<Sprite>(Sprite{"icon/coins-1", "sprites/icon/coins-1.png", 128, 128, {1, 0, 0, 1}}));
  auto* lost = Box("Lost", canvasObject->transform(), 100, 100, 100, 100)->GetComponent<Image>();
  lost->SetSprite(std::make_shared<Sprite>(Sprite{"icon/none", "sprites/no-such.png", 64, 64, {0, 1, 0, 1}}));
  Picture p = Draw();
  // The picture leaves its corners clear and tints its light body red.
  EXPECT_EQ(At(p, 2, 2), kBlack);
  std::uint32_t body = At(p, 50, 45);
  EXPECT_GT(Red(body), 150);
  EXPECT_EQ(Green(body), 0);
  EXPECT_EQ(At(p, 150, 150), 0x00FF00FFu);
  EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "the picture of sprite 'icon/none' cannot be read"));
}

TEST_F(SdlRendererTest, RichTextTagsAreDrawnAsStylesNotPrinted) {
  auto* label = Label("<color=#00ff00>WW</color>");
  label->GetComponent<Text>()->SetFontSize(16);
  Picture rich = Draw();
  auto [richWidth, green] = Lit(rich, [](std::uint32_t c) { return Green(c) > 0 && Red(c) == 0 && Blue(c) == 0; });
  auto [width, all] = Lit(rich, [](std::uint32_t) { return true; });
  EXPECT_GT(green, 50);
  EXPECT_EQ(green, all);  // nothing but green
  label->GetComponent<Text>()->SetSupportRichText(false);
  Picture plain = Draw();
  auto [plainWidth, any] = Lit(plain, [](std::uint32_t) { return true; });
  EXPECT_GT(plainWidth, 3 * richWidth);  // the tags themselves are printed now
  (void)width;
  (void)any;
}

TEST_F(SdlRendererTest, InlineSpritesSitInTheLine) {
  renderer->SetSpriteResolver([](const std::string& name) -> SpritePtr {
    if (name != "dot") return nullptr;
    return std::make_shared<Sprite>(Sprite{"dot", "", 10, 10, {0, 0, 1, 1}});
  });
  Label("<color=#ff0000>A</color><sprite name=dot>");
  Picture p = Draw();
  auto [w, blue] = Lit(p, [](std::uint32_t c) { return c == 0x0000FFFFu; });
  auto [w2, red] = Lit(p, [](std::uint32_t c) { return Red(c) > 0 && Blue(c) == 0; });
  EXPECT_GT(blue, 40 * 30);  // a square about the font's size
  EXPECT_GT(red, 20);
  (void)w;
  (void)w2;
}

TEST_F(SdlRendererTest, TextsSitWhereTheirAlignmentPutsThem) {
  struct Case {
    TextAnchor anchor;
    int column, row;  // 0 left/lower, 1 centre, 2 right/upper
  } cases[] = {
      {TextAnchor::UpperLeft, 0, 2},   {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::LowerRight, 2, 0},
      {TextAnchor::UpperRight, 2, 2},  {TextAnchor::LowerLeft, 0, 0},
  };
  auto* label = Label("Hi")->GetComponent<Text>();
  for (const auto& c : cases) {
    label->SetAlignment(c.anchor);
    Picture p = Draw();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (At(p, x, y) != kBlack) {
          sx += x;
          sy += y;
          ++n;
        }
    ASSERT_GT(n, 0);
    int column = static_cast<int>(sx / n * 3 / kSize), row = static_cast<int>(sy / n * 3 / kSize);
    EXPECT_EQ(column, c.column) << static_cast<int>(c.anchor);
    EXPECT_EQ(row, c.row) << static_cast<int>(c.anchor);
  }
}

TEST_F(SdlRendererTest, OutlinesAndShadowsFrameTheLettersInTheirOwnColours) {
  auto* label = Label("WW")->GetComponent<Text>();
  label->SetColor({1, 1, 1, 1});
  auto blue = [](std::uint32_t c) { return Blue(c) > 200 && Red(c) < 40 && Green(c) < 40; };
  auto red = [](std::uint32_t c) { return Red(c) > 200 && Green(c) < 40 && Blue(c) < 40; };
  auto white = [](std::uint32_t c) { return Red(c) > 240 && Green(c) > 240 && Blue(c) > 240; };
  Picture plain = Draw();
  const int letters = Lit(plain, white).second;
  EXPECT_EQ(Lit(plain, blue).second, 0);
  label->SetOutline({0, 0, 1, 1}, 3);
  label->SetShadow({1, 0, 0, 1}, {0, -8});
  Picture framed = Draw();
  // The letters keep their fill; the outline rings them and the shadow peeks out below.
  EXPECT_NEAR(Lit(framed, white).second, letters, letters / 5);
  EXPECT_GT(Lit(framed, blue).second, letters / 2);
  EXPECT_GT(Lit(framed, red).second, 0);
}

TEST_F(SdlRendererTest, APlayingBurstDrawsSparksAroundItsMiddleThatFadeAway) {
  auto* fx = Box("Fx", canvasObject->transform(), 75, 75, 50, 50);
  fx->GetComponent<Image>()->SetEnabled(false);
  auto* burst = fx->AddComponent<ParticleSystem>();
  ParticleLook look;
  look.color = {0, 1, 0, 1};
  look.count = 8;
  burst->SetLook(look);
  auto green = [](std::uint32_t c) { return Green(c) > 100 && Red(c) == 0; };
  EXPECT_EQ(Lit(Draw(), green).second, 0);
  burst->Play();
  e.RunFor(0.1);
  auto [width, sparks] = Lit(Draw(), green);
  EXPECT_GT(sparks, 40);
  EXPECT_GT(width, 50);  // they fly beyond the effect's own square
  e.RunFor(1.0);
  EXPECT_EQ(Lit(Draw(), green).second, 0);
}

TEST_F(SdlRendererTest, ASlicedPictureKeepsItsRoundEndsWhenStretched) {
  // A rounded bar stretched far wider than its picture: drawn whole its ends flatten into long
  // ellipses; drawn sliced they stay half circles, so its top edge runs straight from close to
  // its left end.
  auto* bar = Box("Bar", canvasObject->transform(), 0, 0, 190, 30)->GetComponent<Image>();
  Sprite pill{"ui/bar", "sprites/ui/bar.png", 128, 48, {1, 1, 1, 1}};
  pill.border = 22;
  bar->SetSprite(std::make_shared<Sprite>(pill));
  auto leftEnd = [&](const Picture& p) {
    int lit = 0;
    for (int x = 0; x < 40; ++x) lit += At(p, x, 27) != kBlack ? 1 : 0;
    return lit;
  };
  const int whole = leftEnd(Draw());
  bar->SetType(Image::Type::Sliced);
  const int sliced = leftEnd(Draw());
  EXPECT_GT(sliced, whole + whole / 4) << whole << " " << sliced;
  EXPECT_LT(sliced, 38);  // still round: the corner stays clear
  EXPECT_EQ(At(Draw(), 100, 15), 0xFFFFFFFFu);  // the middle stretches
}

// Pictures with no see-through pixel are copied rather than blended; drawn see-through, beside or
// after a copy of the same picture in one frame, or with its see-through rim, they still blend.
TEST_F(SdlRendererTest, OpaquePicturesAreCopiedOnlyWhereACopyLooksTheSameAsABlend) {
  testpeers::TempDir dir;
  auto write = [&](const char* name, std::uint32_t rgba, bool clearRim, int size) {
    Picture pic;
    pic.width = pic.height = size;
    pic.rgba.resize(static_cast<std::size_t>(size * size) * 4);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool rim = clearRim && (x == 0 || y == 0 || x == size - 1 || y == size - 1);
        for (int k = 0; k < 4; ++k)
          pic.rgba[static_cast<std::size_t>((y * size + x) * 4 + k)] =
              static_cast<std::uint8_t>(k == 3 && rim ? 0 : (rgba >> (24 - 8 * k)) & 0xFF);
      }
    const auto file = dir.path() / name;
    EXPECT_TRUE(SdlRenderer::Save(pic, file));
    return file.string();
  };
  const std::string red = write("red.png", kRed, false, 8);
  const std::string framed = write("framed.png", 0x00FF00FF, true, 16);
  Box("Blue", canvasObject->transform(), 0, 0, kSize, kSize)->GetComponent<Image>()->SetColor({0, 0, 1, 1});
  auto picture = [&](const char* name, const std::string& file, float x, float y, float alpha, int border = 0) {
    auto* image = Box(name, canvasObject->transform(), x, y, 60, 60)->GetComponent<Image>();
    Sprite sprite{name, file, 16, 16, {1, 1, 1, 1}};
    sprite.border = border;
    image->SetSprite(std::make_shared<Sprite>(sprite));
    image->SetColor({1, 1, 1, alpha});
    return image;
  };
  picture("Whole", red, 0, 0, 1);
  picture("Faded", red, 70, 0, 0.5f);
  auto* pie = picture("Pie", red, 140, 0, 0.5f);
  pie->SetType(Image::Type::Filled);
  pie->SetFillMethod(Image::FillMethod::Radial360);
  pie->SetFillAmount(0.5f);  // the left half, drawn as triangles
  for (auto [name, x, alpha] : {std::tuple{"Panel", 0.0f, 1.0f}, std::tuple{"FadedPanel", 70.0f, 0.5f}}) {
    picture(name, framed, x, 100, alpha, 4)->SetType(Image::Type::Sliced);
  }
  const Picture p = Draw();
  EXPECT_EQ(At(p, 30, 30), kRed);
  for (auto [x, y] : {std::pair{100, 30}, std::pair{150, 30}}) {
    const std::uint32_t mixed = At(p, x, y);
    EXPECT_NEAR(Red(mixed), 128, 3) << x;
    EXPECT_NEAR(Blue(mixed), 127, 3) << x;
  }
  EXPECT_EQ(At(p, 30, 130), 0x00FF00FFu);  // the panel's middle
  EXPECT_EQ(At(p, 0, 130), 0x0000FFFFu);   // its clear rim
  EXPECT_NEAR(Green(At(p, 100, 130)), 128, 3);
  EXPECT_NEAR(Blue(At(p, 100, 130)), 127, 3);
}

}  // namespace

// What the renderer keeps between frames stays within its budgets over a long session, keeps
// what the frame draws, and what it dropped draws as before when it comes back.
TEST_F(SdlRendererTest, PicturesStayWithinTheirBudgetKeepWhatAFrameDrawsAndComeBackAsTheyWere) {
  const std::vector<std::string> pictures = {
      "bg/town-seaside", "bg/town-cottage", "bg/town",         "bg/merge",           "bg/loading",
      "bg/candy",        "bg/grid-seaside", "bg/grid-cottage", "ui/wheel",           "bg/backpack",
      "map/seaside-unlocked", "map/seaside-locked"};
  auto picture = [](const std::string& name) {
    return std::make_shared<Sprite>(Sprite{name, "sprites/" + name + ".png", 100, 100, {1, 1, 1, 1}});
  };
  auto* shown = Box("Shown", canvasObject->transform(), 0, 0, kSize, kSize)->GetComponent<Image>();
  shown->SetSprite(picture(pictures.front()));
  const std::uint32_t first = At(Draw(), 100, 100);
  for (int round = 0; round < 3; ++round)
    for (const auto& name : pictures) {
      shown->SetSprite(picture(name));
      Draw();
      ASSERT_LE(renderer->cacheSizes().spriteBytes, SdlRenderer::kSpriteBudgetBytes) << name;
    }
  shown->SetSprite(picture(pictures.front()));
  EXPECT_EQ(At(Draw(), 100, 100), first) << "read again as it was";

  // A frame that draws more than the budget keeps every picture it draws (the four are 21 MiB).
  for (int i = 0; i < 4; ++i)
    Box("Big", canvasObject->transform(), 10 * i, 0, 50, 50)->GetComponent<Image>()->SetSprite(picture(pictures[i]));
  Draw();
  EXPECT_GT(renderer->cacheSizes().spriteBytes, SdlRenderer::kSpriteBudgetBytes);
}

TEST_F(SdlRendererTest, ATextThatChangesEveryFrameAndSizesThatComeAndGoKeepTheirCachesBounded) {
  auto* label = Label("0", false);
  auto* text = label->GetComponent<Text>();
  // A countdown set anew in every frame for a long session.
  for (int frame = 0; frame < 1500; ++frame) {
    text->SetText("00:" + std::to_string(10000 + frame));
    Draw();
  }
  EXPECT_LE(renderer->cacheSizes().texts, static_cast<std::size_t>(SdlRenderer::kTextKeepFrames) + 2);

  // A size in every frame: the fonts stay within their budget and the texts set in a closed
  // font go with it.
  for (int size = 8; size < 80; ++size) {
    text->SetFontSize(size);
    Draw();
    ASSERT_LE(renderer->cacheSizes().fonts, SdlRenderer::kFontBudget) << size;
  }
  EXPECT_LE(renderer->cacheSizes().texts, SdlRenderer::kFontBudget);
  // A size closed long ago sets its text again, as wide as a size between its neighbours.
  auto width = [&](int size) {
    text->SetFontSize(size);
    return Lit(Draw(), [](std::uint32_t) { return true; }).first;
  };
  const int small = width(9), middle = width(10), large = width(11);
  EXPECT_GT(middle, 0);
  EXPECT_LE(small, middle);
  EXPECT_LE(middle, large);
}
