#include "player/equipment/hoverboard_controller.h"

namespace fq {

void HoverboardController::SetUp(int) {}
void HoverboardController::Show() {
    showing_ = true;
}
void HoverboardController::Hide() {
    showing_ = false;
}
void HoverboardController::EnableBoost() {}
void HoverboardController::DisableBoost() {}
void HoverboardController::EnableNitro() {}
void HoverboardController::DisableNitro() {}

} // namespace fq
