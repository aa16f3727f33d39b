/*
 * Passes its configured link to the shared opener when clicked.
 */
#include "screens/popups/UISettingsButton.h"

#include "screens/popups/PopupLinks.h"

namespace UI {

void UISettingsButton::OpenLink() { PopupLinks::Open(link); }

}  // namespace UI
