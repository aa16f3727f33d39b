#pragma once
// How deeply a JSON text nests its arrays and objects, found without parsing it. Texts from
// outside (settings files, save files, tool input) are checked with it before they are parsed:
// a tree thousands of levels deep would exhaust the stack in the parser's callers and in the
// tree's destruction, so such a text is refused up front.
#include <string_view>

namespace engine::io {

// Texts the game reads are shallow; nothing it writes nests half as deep.
inline constexpr int kMaxJsonDepth = 64;

// True when some array or object in `text` lies more than `limit` levels deep (the outermost
// value is level 1). Brackets inside strings do not count; a malformed text is left for the
// parser to refuse.
bool JsonNestedDeeperThan(std::string_view text, int limit = kMaxJsonDepth);

}  // namespace engine::io
