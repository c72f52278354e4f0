#include "player/powerups/player_powerups.h"

namespace fq {

PlayerPowerups::PlayerPowerups(GamePlayer& player) : player_(player) {}
PlayerPowerups::~PlayerPowerups() = default;
void PlayerPowerups::Start(HelmetController*, JetpackController*) {}
void PlayerPowerups::UpdatePowerUpCollisions(eng::Vec3) {}
void PlayerPowerups::UpdatePowerups(float) {}

} // namespace fq
