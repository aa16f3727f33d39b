#pragma once
// Forward declarations of the types the game-wide hubs carry. Each is defined by the
// subsystem that owns it; the enums are declared opaquely with their underlying type.
#include <functional>
#include <memory>

namespace engine {
class RectTransform;
struct Vec3;
}  // namespace engine

class Item;
class ItemManager;
namespace Grids {
class ITileManager;
}  // namespace Grids
using Grids::ITileManager;
class UIBag;
class QuestProgress;
class WhimProgression;
class NPC;
class TownFurnishingObject;
class FurnitureInTown;
enum class CurrencyType : int;
enum class TutorialType : int;
