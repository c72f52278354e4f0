#include "player/camera/game_camera.h"

#include "engine/scene/object.h"
#include "services/pools/wf_managed_game_object.h"

namespace fq {

GameCamera::GameCamera(RunWorld& world) : world_(world) {}
GameCamera::~GameCamera() = default;
void GameCamera::CreateNewCameraTarget(eng::Vec3, eng::Object*) {}
eng::Object* GameCamera::Target() const {
    return nullptr;
}
void GameCamera::Cleanup() {}
void GameCamera::ForceToPosition(eng::Vec3) {}
void GameCamera::UpdatePosition(eng::Vec3, eng::Quat, bool, float, float, PlayerState, csSmoothFollow*,
                                bool) {}

} // namespace fq
