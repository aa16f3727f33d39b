#pragma once
// Collection::UICollectionButton and UICollectionBottomButtons: the strip of world buttons under
// the collection book's page. A world button opens its page; it is tappable once the player has
// met one of its chains and shows the world's picture then, a question mark before.
#include <vector>

#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ItemCategory;

namespace Collection {

class UICollection;

class UICollectionButton : public engine::Component {
 public:
  struct ImageData {
    engine::Ref<engine::GameObject> buttonImage;    // the button face
    engine::Ref<engine::GameObject> categoryImage;  // the world picture
    engine::Ref<engine::GameObject> questionMark;
  };

  engine::Ref<engine::Button> button;
  std::vector<const ::ItemCategory*> categories;  // the page's chains; the first decides the title
  ImageData defaultImage;
  ImageData clickedImage;
  engine::Ref<UICollection> uiCollection;

  void Start() override;
  // Shows the page and wears the pressed face.
  void OnClick();
  void SetDefaultSprite();
  void SetClickedSprite();
  // The player has met at least one of the page's chains.
  bool IsDiscovered() const;

 private:
  void ShowFace(ImageData& face, bool discovered);
};

class UICollectionBottomButtons : public engine::Component {
 public:
  std::vector<engine::Ref<UICollectionButton>> buttons;  // one per page
  AudioType clickBottomCollectionBtnSound = AudioType::Kolekcja_przycisk_zmiany_swiatow;
  int partsCount = 1;               // scroll positions of the strip
  float changePositionOffset = 0;   // horizontal distance of one scroll step
  engine::Ref<engine::GameObject> leftButton;
  engine::Ref<engine::GameObject> rightButton;
  engine::Ref<UICollectionButton> previousClickedButton;
  int currentShowPartIndex = 0;

  // Subscribes each world button's press; the builder calls it once the buttons are in place.
  void WireButtons();
  // Opens the first page.
  void Show();
  void OnClick(UICollectionButton* pressed);
  void MoveLeft();
  void MoveRight();
};

}  // namespace Collection
