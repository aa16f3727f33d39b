#pragma once
// The skin assets as the game ships them: the regular skins (the first is everybody's default),
// the bonus skins, and the look behind a name inside a skeleton.
#include <string>
#include <vector>

class NPCSkins;

namespace SkinLook {

std::vector<const NPCSkins*> RegularSkins();
std::vector<const NPCSkins*> BonusSkins();
// The first regular skin; none when the content has no skins.
const NPCSkins* DefaultSkin();
// The skin whose name in the character's skeleton is `name`, regular skins first.
const NPCSkins* ByNameInSkeleton(const std::string& name, bool isZaphel);
// The skin's name in one character's skeleton.
std::string NameInSkeleton(const NPCSkins* skin, bool isZaphel);

}  // namespace SkinLook
