#pragma once
// The looks of the quest giver, its speech bubbles and the quest list, in one place so that the
// builders never spell a colour or a size themselves.
#include "engine/core/Math.h"

namespace Quests::Look {

inline constexpr engine::Color kBubble{1.0f, 0.98f, 0.93f, 1};
inline constexpr engine::Color kBubbleEdge{0.35f, 0.24f, 0.16f, 1};
inline constexpr engine::Color kSlot{0.93f, 0.88f, 0.78f, 1};
inline constexpr engine::Color kInk{0.22f, 0.14f, 0.08f, 1};
inline constexpr engine::Color kGive{0.30f, 0.68f, 0.25f, 1};
inline constexpr engine::Color kOnGive{1, 1, 1, 1};
inline constexpr engine::Color kTick{0.24f, 0.62f, 0.22f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kPanel{0.98f, 0.94f, 0.86f, 1};
inline constexpr engine::Color kRow{1.0f, 0.99f, 0.96f, 1};
inline constexpr engine::Color kRowPinned{1.0f, 0.90f, 0.62f, 1};
inline constexpr engine::Color kHeader{0.45f, 0.30f, 0.60f, 1};
inline constexpr engine::Color kOnHeader{1, 1, 1, 1};
inline constexpr engine::Color kPin{0.85f, 0.25f, 0.25f, 1};
inline constexpr engine::Color kPinOff{0.75f, 0.72f, 0.68f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};

inline constexpr const char* kTitleFont = "title";
inline constexpr const char* kBodyFont = "body";
inline constexpr int kCountSize = 40;
inline constexpr int kLabelSize = 38;
inline constexpr int kTitleSize = 60;

}  // namespace Quests::Look
