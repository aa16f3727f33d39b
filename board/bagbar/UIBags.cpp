#include "board/bagbar/UIBags.h"

#include "engine/core/Engine.h"

UIBags* UIBags::Find() {
  auto found = engine::FindObjectsOfType<UIBags>();
  return found.empty() ? nullptr : found.front();
}
