#pragma once
// The keys the game reads from a keyboard: a desktop convenience next to the touches (a phone has
// no keys). A key counts in the frame it went down; held keys do not repeat.
namespace engine {

enum class KeyCode : int { LeftArrow = 0, RightArrow = 1 };

}  // namespace engine
