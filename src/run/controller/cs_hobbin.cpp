#include "run/controller/cs_hobbin.h"

#include "run/levels/wf_segment.h"
#include "run/track/st_cell.h"

namespace fq {

csHobbin::csHobbin(RunWorld& world) : world_(world) {}
csHobbin::~csHobbin() = default;
void csHobbin::Awake() {}
void csHobbin::Start() {}
void csHobbin::Update() {}
void csHobbin::LateUpdate() {}
void csHobbin::StartNewGame() {}
void csHobbin::EndGame() {}
void csHobbin::ResetData() {}
void csHobbin::RunAgain() {}
void csHobbin::StopObstacleSounds() {}
void csHobbin::StopObstacleMovement() {}
void csHobbin::MuteObstacles(bool) {}
void csHobbin::PauseObstacleAudio(bool) {}
eng::Object* csHobbin::CheckIfCollides(eng::Vec3) {
    return nullptr;
}
void csHobbin::ApplyInstantCameraTransform(const CutsceneCameraTransform&, bool) {}
void csHobbin::GenerateStartingTheme() {}
void csHobbin::CreateCells() {}
void csHobbin::CreateNewCellsIfNeeded(bool) {}
stCell* csHobbin::GetCellFromIndex(int) const {
    return nullptr;
}
void csHobbin::DestroyAllCells() {}
void csHobbin::ClearUninitilized(bool) {}
void csHobbin::DestroyAndCreate(bool) {}
void csHobbin::DestroyAndReRoot(int) {}
void csHobbin::CreateResurrectionCells(enCellTheme) {}
void csHobbin::RecreateCells() {}
void csHobbin::InitializeTile(stCell&) {}
void csHobbin::InitializeTileObstacles(stCell&) {}
void csHobbin::InitializeTileSwitches(stCell&) {}
void csHobbin::CreateLootCrateCell() {}
void csHobbin::CreatePortalGateCell() {}
std::shared_ptr<WFSegment> csHobbin::CreatePortalCells(enCellSubTheme) {
    return nullptr;
}
void csHobbin::CreateLlamaRocketCell() {}
void csHobbin::ForceMegaRampSpawn() {}

} // namespace fq
