#include "player/combat/boss_fight_manager.h"

namespace fq {

BossFightManager::BossFightManager(RunWorld& world) : world_(world) {}
BossFightManager::~BossFightManager() = default;
void BossFightManager::StartBossFight() {}
void BossFightManager::ClearBossFight() {}

} // namespace fq
