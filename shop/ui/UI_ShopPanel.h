#pragma once
// Shop::UI_ShopPanel: the shop window of the game room. The screen manager opens it; it builds the
// sections of the shop offer, rebuilds them after every purchase while it is open, plays the
// purchase effect where a card was bought, and closes with its closing animation.
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shop/ui/ShopSectionGenerator.h"

namespace Shop {

class UI_ShopPanel : public engine::Component {
 public:
  engine::Ref<ShopSectionsGenerator> shopSectionsGenerator;
  engine::Ref<engine::GameObject> shopParent;
  engine::Ref<engine::Button> closeButton;
  std::string closeTweenId = "Close";
  engine::Ref<engine::ParticleSystem> buyShopItemParticles;
  // The closing animation set up on the window by its builder (rewound and played by Close).
  std::function<void()> playCloseAnimation;

  engine::Button* CloseButton() const { return closeButton.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void ShowShop();
  void Generate();
  void Close();
  void PlayParticles(engine::RectTransform* rect);
};

}  // namespace Shop
