#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

float Image::preferredWidth() const { return sprite_ ? static_cast<float>(sprite_->width) : 0; }
float Image::preferredHeight() const { return sprite_ ? static_cast<float>(sprite_->height) : 0; }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  // Stretched anchors keep stretching; the size is what the sprite asks for.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

}  // namespace engine
