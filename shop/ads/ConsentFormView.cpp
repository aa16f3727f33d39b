/*
 * Accept and Decline both lead to Answer, where done_ lets the first answer win and ignores later
 * ones.
 */
#include "shop/ads/ConsentFormView.h"

#include "engine/core/GameObject.h"

namespace Ads {

void ConsentFormView::Accept() { Answer(true); }
void ConsentFormView::Decline() { Answer(false); }

void ConsentFormView::Answer(bool accepted) {
  if (done_) return;
  done_ = true;
  if (answered) answered(accepted);
  engine::Object::Destroy(gameObject());
}

}  // namespace Ads
