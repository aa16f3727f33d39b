#pragma once
// The templates of the small popups, under the screen manager's keys: no connection, rate us,
// settings and the three board hints.
namespace UI::Builders {

void RegisterSmallPopups();

}  // namespace UI::Builders
