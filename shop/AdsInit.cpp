/*
 * Passes the component's tuning record to the controller, if there is one.
 */
#include "shop/AdsInit.h"

#include "shop/AdsController.h"

void AdsInit::Awake() {
  if (auto* ads = AdsController::Instance()) ads->Init(_container);
}
