#include "run/track/st_cell.h"

#include "player/powerups/power_up_object.h"
#include "run/coins/coin_circle_generator.h"
#include "run/levels/wf_tile.h"
#include "run/obstacles/zr_obstacle.h"

namespace fq {

stCell* stCell::CellSet::AddCellToSet(std::unique_ptr<stCell> cell) {
    cells_.push_back(std::move(cell));
    return cells_.back().get();
}
std::vector<stCell*> stCell::CellSet::Cells() const {
    std::vector<stCell*> cells;
    for (const auto& cell : cells_)
        cells.push_back(cell.get());
    return cells;
}
std::vector<std::unique_ptr<stCell>> stCell::CellSet::TakeCells() {
    return std::move(cells_);
}
void stCell::CellSet::Release() {
    for (auto& cell : cells_)
        cell->Release();
    cells_.clear();
}

stCell::stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous)
    : CellPosition(position), CellDirection(direction), CellType(type), id(idIndex++), world_(world),
      previous_(previous) {}
stCell::stCell(RunWorld& world, eng::Vec3 position, enCellDir direction, enCellType type, stCell* previous,
               std::shared_ptr<WFTile> tile)
    : stCell(world, position, direction, type, previous) {
    TileDefinition = std::move(tile);
}
stCell::~stCell() = default;
stCell* stCell::Previous() {
    return previous_;
}
void stCell::SetPreviousCell() {}
stCell* stCell::GetNextCell() const {
    return nullptr;
}
void stCell::SetCellModel(WFPoolingManager::Handle model) {
    cellModel_ = std::move(model);
}
void stCell::SetVisited(bool visited) {
    visited_ = visited;
}
void stCell::OnUpdate() {}
void stCell::StopSounds() {}
void stCell::StopMovement() {}
void stCell::Mute(bool) {}
void stCell::Pause(bool) {}
eng::Object* stCell::CheckIfCollideWithAnObstacle(eng::Vec3) {
    return nullptr;
}
void stCell::RemoveObstacles() {}
void stCell::RemoveObstaclesIfNear() {}
void stCell::Release() {
    released_ = true;
}
void stCell::CleanUpCellSets() {}
stCell::CellSet& stCell::CreateNewInsertionSet(CellSetType type) {
    CellSets.push_back(std::make_unique<CellSet>());
    CellSets.back()->Type = type;
    return *CellSets.back();
}
std::vector<stCell*> stCell::GetInsertionCellSet() const {
    return {};
}
bool stCell::IsCorner() const {
    return false;
}
bool stCell::IsInNoJumpZone(const RunWorld&, eng::Vec3) {
    return false;
}
void stCell::MakeClouds() {}

} // namespace fq
