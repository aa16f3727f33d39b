#pragma once
// Currency: the content asset of one currency (coins, gems, energy, stars): which balance it
// stands for and the pictures that show it.
#include "core/database/AutomizedDataAsset.h"
#include "core/database/GameEnums.h"
#include "engine/assets/Sprite.h"

class Currency : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(Currency)

  ::CurrencyType Type = ::CurrencyType::SOFT;
  engine::SpritePtr Icon;     // counters, reward lines, the world-unlocked prize
  engine::SpritePtr BigIcon;
  engine::SpritePtr textIcon;  // the glyph sheet of rich texts that show this currency

  void Read(const AssetReader& in) override {
    AutomizedDataAsset::Read(in);
    in.Read("Type", Type);
    in.Read("Icon", Icon);
    in.Read("BigIcon", BigIcon);
    in.Read("textIcon", textIcon);
  }
};

// The currency code names these types inside its own namespace; there is one enum only.
namespace Currencies {
using ::Currency;
using ::CurrencyType;
}  // namespace Currencies
