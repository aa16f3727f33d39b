#pragma once
// Builds the information strip under the merge grid: its background, one panel per kind of
// selection with the texts and buttons it needs, and the merge screen's information button at its
// left end.
class MergingController;
namespace engine {
class Transform;
}

namespace UI::Info {
class UIInfo;
}

namespace UI::Info::Builders {

UIInfo* BuildInfoStrip(MergingController* root, engine::Transform* parent);

}  // namespace UI::Info::Builders
