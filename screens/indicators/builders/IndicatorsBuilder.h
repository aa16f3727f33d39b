#pragma once
// Builds the town's screen-edge indicators on the home screen: a stack at each side with two
// indicators for every character that earns coins in a town, all hidden until needed.
namespace engine {
class Transform;
}

namespace UI::Builders {

void BuildIndicators(engine::Transform* home);

}  // namespace UI::Builders
