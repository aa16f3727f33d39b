/*
 * Builds the list of the wheel's chances whenever the panel is enabled. OnEnable takes the
 * selected items from the wheel controller, turns their weights into shares of the total and
 * instantiates a template entry for a segment, which Setup then fills through PercentText. The
 * panel keeps the entries it made in _infoElements and discards them on the next enable.
 */
#include "shop/wheel/ui/UIWheelOfFortuneInfoPanel.h"

#include <algorithm>

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "engine/time/CultureInfo.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"

namespace WheelOfFortune::UI {

std::string UiWheelOfFortuneInfoElement::PercentText(float chance) {
  std::string text = engine::Format("{0:0.##}", static_cast<double>(chance) * 100.0);
  // The cultures the game meets on phones write decimals with a comma, but for American English.
  const std::string& culture = engine::CultureInfo::Current().Name();
  // The decimal mark is swapped after formatting: 0.125 reads "12.5%" under en-US and "12,5%"
  // under de-DE. An empty culture name keeps the point.
  if (culture != "en-US" && !culture.empty()) std::replace(text.begin(), text.end(), '.', ',');
  return text + "%";
}

void UiWheelOfFortuneInfoElement::Setup(const WheelOfFortuneReward* reward, float chance) {
  if (!reward) return;
  if (_iconImage) _iconImage->SetSprite(reward->Icon);
  if (_percentText) _percentText->SetText(PercentText(chance));
  if (_amountText) _amountText->SetText(engine::Format("x{0}", reward->Amount));
}

void UIWheelOfFortuneInfoPanel::OnEnable() {
  // Gone from the layout at once, destroyed at the end of the frame.
  for (auto& element : _infoElements)
    if (element) {
      element->gameObject()->SetActive(false);
      engine::Object::Destroy(element->gameObject());
    }
  _infoElements.clear();
  auto* wheel = WheelOfFortuneController::Instance();
  if (!wheel) return;
  const auto items = wheel->GetSelectedItems();
  // Null items are skipped here and below. Weights 1, 1 and 2 make a total of 4 and chances of
  // 25%, 25% and 50%. A segment whose template is missing still counts, so the other percentages
  // stay true.
  float total = 0;
  for (const WheelOfFortuneReward* reward : items)
    if (reward) total += reward->Weight();
  auto& templates = engine::Engine::Current().templates;
  for (const WheelOfFortuneReward* reward : items) {
    if (!reward) continue;
    const bool rare = reward->rarity == WheelOfFortuneReward::WheelRewardRarity::Rare;
    const bool skin = reward->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin;
    const std::string& key = rare ? (skin ? _rareSkinTemplate : _rareItemTemplate) : _normalItemTemplate;
    engine::RectTransform* layout = rare ? _rareLayout.get() : _normalLayout.get();
    if (!layout || key.empty() || !templates.Has(key)) {
      Logger::LogError(this, "The wheel's chances have no entry template \"" + key + "\"; the entry is left out");
      continue;
    }
    engine::GameObject* entry = engine::Instantiate(key, layout);
    auto* element = entry ? entry->GetComponent<UiWheelOfFortuneInfoElement>() : nullptr;
    if (!element) continue;
    _infoElements.push_back(element);
    // Without any weight there is nothing to divide by, and the entry shows 0%.
    element->Setup(reward, total > 0 ? reward->Weight() / total : 0.0f);
  }
}

void UIWheelOfFortuneInfoPanel::Close() {
  if (_mainPanel) _mainPanel->CloseInfoPanel();
}

}  // namespace WheelOfFortune::UI
