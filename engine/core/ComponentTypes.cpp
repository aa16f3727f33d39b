#include "engine/core/ComponentTypes.h"

#include <atomic>

namespace engine::detail {

int NewTypeSlot() {
  // Slots only name types, so sharing them between engines (and threads) is harmless.
  static std::atomic<int> next{0};
  return next++;
}

}  // namespace engine::detail
