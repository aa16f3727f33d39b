#pragma once
// SkinLinks: what the skins ask of the characters, which are assembled above them: the name a
// skin goes by in a main character's skeleton. Empty, a skin is worn under no name (the saved
// skin is still right; the characters only miss the change), and the assembled game says so.
#include <string>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

class NPCSkins;

struct SkinLinks {
  // NPCSkins.MirelSkinName (isZaphel false) or ZaphelSkinName (isZaphel true).
  Link<std::string(const NPCSkins*, bool)> skinNameInSkeleton{"SkinLinks.skinNameInSkeleton"};

  static SkinLinks& Current() { return engine::Engine::Current().Service<SkinLinks>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(skinNameInSkeleton);
  }
};
