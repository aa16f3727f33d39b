#pragma once
// ShopSectionGenerator: makes the cards of one section view, one per item the section shows now
// (one pack card for a pack section), once network time is valid. ShopSectionsGenerator makes one
// section view per section of the shop offer and stacks them down the window.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ShopOffer;
class ShopSection;
class UI_ShopItem;
class UI_ShopSection;

class ShopSectionGenerator : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> itemParent;
  std::vector<engine::Ref<UI_ShopItem>> createdItems;
  const ShopSection* currentSection = nullptr;
  // Called after each generation (the view fits its height to the new cards).
  std::function<void()> onGenerated;

  virtual void Generate(const ShopSection* section);
  virtual void Regenerate();
  virtual void ClearItems();

 private:
  void GenerateNow(const ShopSection* section);
};

class ShopSectionsGenerator : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> sectionsParent;
  std::vector<engine::Ref<UI_ShopSection>> sections;
  float spacing = 30;

  void Generate(const ShopOffer* offer);
  // Stacks the section views from the top, each at its own height, and sizes the column to them;
  // once a frame when a view came, went or changed its height since the last time.
  void LateUpdate() override;

 private:
  void Stack();

  bool stacked_ = false;
  std::uint64_t stackedVersion_ = 0;
  float stackedSpacing_ = 0;
};
