// The track builder: a run's starting theme and first cells, the per-frame refill and recycling,
// the placement and linking of new cells, their tile models with the theme changes some cells
// bring, junction and corner cells, and the rebuilds of the whole track.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "player/combat/boss_fight_manager.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_assets.h"
#include "run/track/track_geometry.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>

namespace fq {

namespace {

constexpr const char* kPlaceholderName = "<color=#ff00ff>CHECK ERROR LOG";

// Corners count as junctions here: all three types get insertion sets when their model is made,
// and all three are swapped for straights early in a run or during a boost.
bool IsJunctionType(enCellType type) {
    return type == enCellType::Junction || type == enCellType::Junction_Turn_Right ||
           type == enCellType::Junction_Turn_Left;
}

// Makes a fresh record on each call, so a caller may go on to change it, as the refill does with
// Segment, without touching tiles held elsewhere.
std::shared_ptr<WFTile> NewTile(const char* name, enCellType type, int variation, enCellSubTheme subTheme) {
    auto tile = std::make_shared<WFTile>();
    tile->Name = name;
    tile->Type = type;
    tile->variation = variation;
    tile->subTheme = subTheme;
    return tile;
}

// Links `cell` after `previous` on the side `direction` leads to.
void Link(stCell& previous, stCell& cell, enCellDir direction) {
    // Both ends are set together, so the links stay mirrored: for East, `previous` gets `cell` as
    // NeighbourE and `cell` gets `previous` as NeighbourW. The rotation and straightness checks
    // below read the link back. A direction outside the four links nothing.
    switch (direction) {
    case enCellDir::North:
        previous.NeighbourN = &cell;
        cell.NeighbourS = &previous;
        break;
    case enCellDir::South:
        previous.NeighbourS = &cell;
        cell.NeighbourN = &previous;
        break;
    case enCellDir::East:
        previous.NeighbourE = &cell;
        cell.NeighbourW = &previous;
        break;
    case enCellDir::West:
        previous.NeighbourW = &cell;
        cell.NeighbourE = &previous;
        break;
    default:
        break;
    }
}

// The size test comes first because std::equal reads as many characters from the second text as
// the first one has. The casts are needed since tolower is undefined for negative char values.
bool EqualsIgnoreCase(const std::string& text, const char* other) {
    const std::string_view b(other);
    return text.size() == b.size() && std::equal(text.begin(), text.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Without track assets a shared empty set is returned, so callers can use the reference without a
// null check.
TrackAssets& csHobbin::Assets() const {
    static TrackAssets none;
    return world_.trackAssets != nullptr ? *world_.trackAssets : none;
}

bool csHobbin::BossFightOn() const {
    return world_.game->InBossFight || (world_.boss != nullptr && world_.boss->hasStartedBossFight);
}

enCellDir csHobbin::RunnerDirection() const {
    return world_.player != nullptr ? world_.player->PlayerDirection : enCellDir::North;
}

// Compares addresses and gives -1 for null and for a cell that is not on the track, such as one
// still held in a junction's branch set. Callers must test for that before using the result as an
// index.
int csHobbin::IndexOf(const stCell* cell) const {
    for (size_t i = 0; i < track_.cells.size(); ++i)
        if (track_.cells[i].get() == cell)
            return static_cast<int>(i);
    return -1;
}

// The index must be valid. The cell leaves the track before Release runs, so the track no longer
// lists a cell that is being torn down. Cells after it move down by one, which is why loops that
// release several cells walk backwards.
void csHobbin::ReleaseCellAt(size_t index) {
    std::unique_ptr<stCell> cell = std::move(track_.cells[index]);
    track_.cells.erase(track_.cells.begin() + static_cast<std::ptrdiff_t>(index));
    cell->Release();
    // Kept until the next frame: a caller further up may still hold it.
    track_.released.push_back(std::move(cell));
}

// The track holds pointers, so the returned reference stays good when the container grows or
// earlier cells are erased.
stCell& csHobbin::AppendCell(std::unique_ptr<stCell> cell) {
    track_.cells.push_back(std::move(cell));
    return *track_.cells.back();
}

// Places the cell at the origin with no cell before it, and takes the theme from the stream, so
// CurrentTheme must be set first. It appends to the track, so callers rebuilding everything empty
// the track beforehand.
stCell& csHobbin::MakeRootCell(enCellType type, enCellDir direction, std::shared_ptr<WFTile> tile) {
    auto root =
        tile ? std::make_unique<stCell>(world_, eng::Vec3(0.0f), direction, type, nullptr, std::move(tile))
             : std::make_unique<stCell>(world_, eng::Vec3(0.0f), direction, type, nullptr);
    root->CellTheme = world_.stream->CurrentTheme;
    return AppendCell(std::move(root));
}

void csHobbin::GenerateStartingTheme() {
    LevelStreamState& stream = *world_.stream;
    // This path leaves startTheme untouched, so later code has to test CurrentTheme for the
    // tutorial before it relies on startTheme.
    if (!SaveData::CompletedTutorial()) {
        stream.CurrentTheme = enCellTheme::Tutorial;
        return;
    }
    enCellTheme theme = enCellTheme::ArmyBase;
    static const std::vector<std::string> kNoList;
    const std::vector<std::string>& list =
        world_.remote != nullptr ? world_.remote->StartingEnvironment() : kNoList;
    if (world_.game->LevelToSpawnBoss) {
        theme = enCellTheme::ArmyBase;
    } else if (world_.game->TrialActive || list.empty()) {
        theme = world_.random->Range(0, 10) < 5 ? enCellTheme::Suburb : enCellTheme::Forest;
    } else {
        // Steps through the first three entries run by run. With a list of two, counts 0, 1 and 2
        // give entries 0, 1 and 0, because index 2 falls back to the first. CreateCells raises the
        // count.
        size_t index = static_cast<size_t>(SaveData::RunsSinceCompletingTutorial() % 3);
        if (index >= list.size())
            index = 0;
        const std::string& entry = list[index];
        if (EqualsIgnoreCase(entry, "S"))
            theme = enCellTheme::Suburb;
        else if (EqualsIgnoreCase(entry, "W"))
            theme = enCellTheme::Forest;
        else
            theme = enCellTheme::ArmyBase;
    }
    startTheme = theme;
    stream.CurrentTheme = theme;
}

// Needs an empty track and a theme already chosen by GenerateStartingTheme. It lays the root,
// queues the opening tiles behind it, and leaves the rest to CreateNewCellsIfNeeded, which tops up
// the queue with segments.
void csHobbin::CreateCells() {
    LevelStreamState& stream = *world_.stream;
    if (SaveData::CompletedTutorial())
        SaveData::SetRunsSinceCompletingTutorial(SaveData::RunsSinceCompletingTutorial() + 1);

    const bool plainStart =
        stream.CurrentTheme != enCellTheme::Tutorial && startTheme != enCellTheme::ArmyBase;
    if (plainStart)
        MakeRootCell(enCellType::Straight_Tall, enCellDir::North, WFTile::StraightEmptyTall());
    else
        MakeRootCell(enCellType::Entrance, enCellDir::North,
                     NewTile("Tutorial Start", enCellType::Entrance, 1, enCellSubTheme::MainThemeEntrance));

    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Run2SpawnCrate) {
        stream.TileSpawnList.push_back(WFTile::StraightEmptyTall());
        CreateLootCrateCell();
        // The stage moves on after the call, not before: CreateLootCrateCell turns down every
        // stage except Run2SpawnCrate and OnboardingEnd.
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Run2CapXP);
        return;
    }
    if (plainStart) {
        stream.TileSpawnList.push_back(WFTile::StraightEmptyTall());
        stream.TileSpawnList.push_back(WFTile::StraightEmptyTallWithCoins(emptyCoinIndex));
    } else {
        stream.TileSpawnList.push_back(
            NewTile("Tutorial Start", enCellType::Entrance, 1, enCellSubTheme::MainThemeEntrance));
        stream.TileSpawnList.push_back(
            NewTile("Tutorial Start Entrance", enCellType::Entrance, 0, enCellSubTheme::MainThemeEntrance));
    }
    CreateNewCellsIfNeeded(true);
}

// Tops up the tile queue, then decides whether to build: a plain call waits until the runner has
// moved on and drops the cells behind, while a forced call skips both the wait and the dropping.
// Building starts from the last cell, and then the front cells get their content. It can be
// re-entered, since a cell's model may call back here through ClearUninitilized.
void csHobbin::CreateNewCellsIfNeeded(bool forceCreate) {
    GameData& game = *world_.game;
    TileSpawnList& queue = world_.stream->TileSpawnList;

    // Refills only while both the queue and the track are short. In a boss fight an empty queue
    // grows 0, 2, 4, 6 and then stops. The request limit ends the loop even if a successful
    // request adds no tiles.
    for (int requests = 0; requests < MaxRefillRequests && queue.size() <= 4 && track_.cells.size() <= 4;
         ++requests) {
        if (BossFightOn()) {
            queue.push_back(WFTile::StraightEmpty());
            queue.push_back(WFTile::StraightEmpty());
        } else if (world_.segments == nullptr || !world_.segments->AddSegments(1)) {
            // Queuing a tile here lets the track keep growing when the chooser has nothing to
            // give.
            auto placeholder = NewTile(kPlaceholderName, enCellType::Run, 0, enCellSubTheme::MainTheme);
            placeholder->Segment = kPlaceholderName;
            queue.push_back(std::move(placeholder));
        }
    }

    const int runnerIndex = IndexOf(game.PlayerCurrentCell);
    const float timer = world_.player != nullptr ? world_.player->PlayerTimer : 0.0f;
    // Due once at least one cell lies behind the runner and the runner's timer has passed 0.5. An
    // index of -1, for a runner whose cell is not on the track, also counts as not due.
    const bool due = runnerIndex >= 1 && timer > 0.5f;
    if (!forceCreate && !due)
        return;
    if (!forceCreate) {
        // Walking backwards keeps the lower indexes valid. With the runner at index 2, cells 1 and
        // 0 go, and the runner's cell ends up at index 0.
        for (int i = runnerIndex - 1; i >= 0; --i)
            if (static_cast<size_t>(i) < track_.cells.size() &&
                track_.cells[static_cast<size_t>(i)].get() != game.PlayerCurrentCell)
                ReleaseCellAt(static_cast<size_t>(i));
    }
    // There is no last cell to build from, so the queued tiles wait until a root exists.
    if (track_.cells.empty())
        return;
    CreateNextCell(track_.cells.back().get(), static_cast<int>(track_.cells.size()));

    // Content for the front cells only, in stages. By index with the count read again: a cell's
    // model may clear and refill the track under this walk.
    for (size_t i = 0; i < static_cast<size_t>(InitializedCells) && i < track_.cells.size(); ++i)
        InitializeTile(*track_.cells[i]);
    for (size_t i = 0; i < static_cast<size_t>(InitializedCells) && i < track_.cells.size(); ++i)
        InitializeTileObstacles(*track_.cells[i]);
    for (size_t i = 0; i < static_cast<size_t>(InitializedCells) && i < track_.cells.size(); ++i)
        InitializeTileSwitches(*track_.cells[i]);
}

// Builds as many cells as it can, not one: it goes on until the queue runs out, an unvisited
// junction with two ways out is reached, or `previous` has been released. Corners have one way
// out, so the track continues past them at once. Returns whether the track grew.
bool csHobbin::CreateNextCell(stCell* previous, int /*count*/) {
    GameData& game = *world_.game;
    TileSpawnList& queue = world_.stream->TileSpawnList;
    bool made = false;

    while (previous != nullptr && !previous->IsReleased()) {
        // A visited junction whose branch is chosen: its cells join the track.
        if (previous->Visited() && IsJunctionType(previous->CellType) &&
            !previous->GetInsertionCellSet().empty()) {
            // The branch cells already have their positions, directions and links from
            // CreateJunctionCell, so they are only moved over. Ownership passes to the track
            // before the sets are cleaned up, and the queue then continues from the last branch
            // cell.
            for (auto& set : previous->CellSets) {
                if (set->Type != previous->InsertionCellSetType || !set->HasCells())
                    continue;
                for (auto& cell : set->TakeCells())
                    AppendCell(std::move(cell));
                break;
            }
            previous->CleanUpCellSets();
            previous = track_.cells.back().get();
            made = true;
            continue;
        }
        // Nothing is built past a junction the runner has not entered.
        if (!previous->Visited() && previous->CellDirectionSecondary != enCellDir::None)
            break;
        if (queue.empty())
            break;

        std::shared_ptr<WFTile> tile = queue.front();
        queue.pop_front();
        // The action moves from the tile to the cell, so a shared record queued again does not run
        // it a second time. This happens before the copy below, which therefore carries no action
        // either.
        std::function<void()> onVisited = tile->OnCellVisited();
        tile->SetOnCellVisited(nullptr);
        if (IsJunctionType(tile->Type) && (game.SpawnBoostTiles || game.DistanceThisRun <= 19)) {
            // A straight stands in for the junction. The record is shared with the level
            // content, so the change is made on a copy.
            auto straight = std::make_shared<WFTile>(*tile);
            straight->Type = enCellType::Run;
            straight->CoinLocations.clear();
            straight->CoinCurves.clear();
            tile = std::move(straight);
        }

        // The step follows the previous cell's heading, not the new one's: a corner sits straight
        // ahead of the cell before it, and the turn shows only in the position of the cell after
        // the corner.
        eng::Vec3 position = previous->CellPosition + DirectionVector(previous->CellDirection) * kCellSpacing;
        // The cell after a hill and the cell after the ramp's end each sit MegaRampDrop lower, so
        // a ramp with one of each goes down twice. tileOffsetY is lowered by the same amount to
        // keep the running total in step with the cells.
        if (previous->CellType == enCellType::Mega_Ramp_Hill || previous->CellType == enCellType::Mega_Ramp) {
            position.y -= MegaRampDrop;
            game.tileOffsetY -= MegaRampDrop;
        }
        auto cell = std::make_unique<stCell>(world_, position, enCellDir::North, tile->Type, previous, tile);
        cell->onVisited = std::move(onVisited);
        cell->CellTheme = world_.stream->CurrentTheme;

        const enCellDir from = previous->CellDirection;
        // North, given at construction, is only a start value. Arriving northwards, a right turn
        // leaves East and a left turn West, while a full junction gets West as its main direction
        // and East as its second.
        if (IsTravelDirection(from)) {
            switch (tile->Type) {
            case enCellType::Junction_Turn_Right:
                cell->CellDirection = TurnRight(from);
                break;
            case enCellType::Junction_Turn_Left:
                cell->CellDirection = TurnLeft(from);
                break;
            case enCellType::Junction:
                cell->CellDirection = TurnLeft(from);
                cell->CellDirectionSecondary = TurnRight(from);
                break;
            default:
                cell->CellDirection = from;
                break;
            }
        }
        // Linked by the heading that leads into the cell, since a corner's own CellDirection
        // already points out of the turn.
        Link(*previous, *cell, from);
        previous = &AppendCell(std::move(cell));
        made = true;
    }
    return made;
}

// Chooses the model by cell type, theme and variation. Several types also rewrite the track ahead
// through ClearUninitilized, which releases cells without HasInitialized. Unless it is the
// runner's own, a cell must have that flag set before its model is made, or it goes too.
void csHobbin::CreateCellModel(stCell& cell) {
    GameData& game = *world_.game;
    LevelStreamState& stream = *world_.stream;
    TrackAssets& assets = Assets();
    if (!game.LevelLoaded)
        eng::Log::Info("Create cell model");

    const eng::Quat rotation = eng::EulerDegrees(0.0f, DirectionYaw(cell.CellDirection), 0.0f);
    const enCellTheme theme = cell.CellTheme;
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    auto place = [&](const AssetReference& model, eng::Quat turn) {
        cell.SetCellModel(LendModel(model, cell.CellPosition, turn));
    };

    switch (cell.CellType) {
    case enCellType::StartTile:
        place(assets.StartTile(), rotation);
        break;
    case enCellType::Run:
        CreateStraightModel(cell, rotation);
        break;
    case enCellType::Mega_Ramp_Hill:
        place(assets.GetMegaRampHillTile(theme), rotation);
        break;
    case enCellType::Mega_Ramp_Start:
        place(assets.GetMegaRampStartTile(theme), rotation);
        break;
    case enCellType::Mega_Ramp:
        place(assets.GetMegaRampEndTile(theme), rotation);
        // Set before the rebuild, because the straights made during that rebuild read this flag to
        // switch to the flight's sub-theme.
        game.SpawnFlightTiles = true;
        ClearUninitilized(true);
        break;
    case enCellType::During_Glide:
        place(assets.GetStraightTile(theme, enCellSubTheme::MainTheme, variation), rotation);
        break;
    case enCellType::Bridge_Over:
        place(assets.GetBridgeTile(theme, variation), rotation);
        break;
    case enCellType::Bridge_Under:
        place(assets.GetBridgeUnderTile(theme, variation), rotation);
        break;
    case enCellType::Entrance:
        place(assets.GetEntranceTile(theme, variation), rotation);
        break;
    case enCellType::Straight_Raised:
        place(assets.GetStraightRaisedTile(theme, variation), rotation);
        break;
    case enCellType::Straight_Tall:
        place(assets.GetStraightTallTile(theme, variation), rotation);
        break;
    case enCellType::Exit:
        place(assets.GetExitTile(theme, variation), rotation);
        // Only exits marked MainThemeExit bring a new theme. The exit queued after the tutorial is
        // marked MainTheme, so it passes without drawing another theme and ArmyBase stands.
        if (cell.TileDefinition && cell.TileDefinition->subTheme == enCellSubTheme::MainThemeExit &&
            !BossFightOn())
            ChangeThemeAtExit();
        break;
    case enCellType::TutorialEnd:
        place(assets.GetStraightTile(theme, enCellSubTheme::MainTheme, variation), rotation);
        // The order matters: new cells take CurrentTheme when built, and ClearUninitilized empties
        // the queue, so the theme comes first and the exit and entrance tiles are queued last.
        // Nothing is rebuilt in between, or other tiles could get ahead of them.
        stream.CurrentTheme = enCellTheme::ArmyBase;
        ClearUninitilized(false);
        stream.TileSpawnList.push_back(
            NewTile("TutorialEnd", enCellType::Exit, 0, enCellSubTheme::MainTheme));
        if (world_.segments != nullptr) {
            world_.segments->AddSpecificSegment(std::string_view("BASE-ENTRANCE-TUTORIAL"));
            world_.segments->TimeBetweenTransitions = 100;
        }
        break;
    case enCellType::Junction:
    case enCellType::Junction_Turn_Right:
    case enCellType::Junction_Turn_Left:
        if (game.SpawnBoostTiles) {
            cell.CellType = enCellType::Run;
            CreateStraightModel(cell, rotation);
        } else if (cell.CellType == enCellType::Junction) {
            CreateJunctionCell(cell);
        } else if (cell.CellType == enCellType::Junction_Turn_Right) {
            CreateCornerRightCell(cell);
        } else {
            CreateCornerLeftCell(cell);
        }
        break;
    }

    if (!game.LevelLoaded) {
        // The run's loop starts once the first model is in place; with no model there is
        // nothing to wait for.
        eng::Ref<csHobbin> self(*this);
        // May run after the controller is gone, hence the handle checked on use. LevelLoaded is
        // tested again because several cells can get models, and so several callbacks, before the
        // first one fires.
        auto loaded = [self] {
            csHobbin* owner = self.Get();
            if (owner == nullptr || owner->world_.game->LevelLoaded)
                return;
            owner->world_.game->LevelLoaded = true;
            eng::Log::Info("============\n===========\nCellModel Loaded\n===========");
        };
        if (cell.CellModel())
            cell.CellModel()->DelayedCall(loaded);
        else
            loaded();
    }
    // Read last, since making a straight's model can change the stream's sub-theme.
    cell.subTheme = stream.CurrentSubTheme;
}

void csHobbin::CreateStraightModel(stCell& cell, eng::Quat rotation) {
    GameData& game = *world_.game;
    LevelStreamState& stream = *world_.stream;
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    // The model is picked before the switch below, so the straight that triggers a switch still
    // has the old sub-theme's look. The cells rebuilt after it take the new one.
    cell.SetCellModel(LendModel(Assets().GetStraightTile(cell.CellTheme, stream.CurrentSubTheme, variation),
                                cell.CellPosition, rotation));
    // Straights follow the flight: the track ahead switches to the flight's sub-theme and back.
    const bool flying = world_.player != nullptr && world_.player->currentPlayerState == PlayerState::Flying;
    if (flying || game.SpawnFlightTiles) {
        if (stream.CurrentSubTheme != enCellSubTheme::GliderOrBoost) {
            // Must change before the rebuild: the rebuild makes straights that come through here
            // again, and with the old value each would clear and rebuild in turn without end. The
            // switch back below follows the same rule.
            stream.CurrentSubTheme = enCellSubTheme::GliderOrBoost;
            ClearUninitilized(true);
        }
    } else if (stream.CurrentSubTheme == enCellSubTheme::GliderOrBoost) {
        stream.CurrentSubTheme = enCellSubTheme::MainTheme;
        ClearUninitilized(true);
    }
}

// Draws the next theme and lays its first tiles. The clearing must follow the draw and precede the
// queuing, since it empties the queue; building comes last, so the first tile already carries its
// action.
void csHobbin::ChangeThemeAtExit() {
    GameData& game = *world_.game;
    LevelStreamState& stream = *world_.stream;
    eng::Log::Info("GenerateNewTheme. Distance ran this run = " + std::to_string(game.DistanceThisRun));
    stream.CurrentTheme = GenerateNewTheme(stream.CurrentTheme);
    ClearUninitilized(false);
    if (stream.CurrentTheme != enCellTheme::ArmyBase) {
        stream.TileSpawnList.push_back(WFTile::StraightEmptyWithCoins(emptyCoinIndex));
        // A faster runner gets a second empty straight before the new theme's segments begin.
        if (game.PlayerRunSpeed > 0.6f)
            stream.TileSpawnList.push_back(WFTile::StraightEmptyWithCoins(emptyCoinIndex));
    } else if (world_.segments != nullptr) {
        world_.segments->AddSpecificSegment(enCellSubTheme::MainThemeEntrance);
    }
    if (!stream.TileSpawnList.empty()) {
        RunWorld* world = &world_;
        // Handed to the first tile of the new theme and run when its cell is visited, so the daily
        // task counts the runner's arrival and not the building of the track ahead. Tutorial
        // leaves it empty.
        std::function<void()> entry;
        switch (stream.CurrentTheme) {
        case enCellTheme::Forest:
            entry = [world] { HooksOf(*world).AddDailyTaskProgress(DailyTaskType::EnterWoodlandTimes, 1); };
            break;
        case enCellTheme::Suburb:
            entry = [world] { HooksOf(*world).AddDailyTaskProgress(DailyTaskType::EnterSuburbTimes, 1); };
            break;
        case enCellTheme::ArmyBase:
            entry = [world] { HooksOf(*world).AddDailyTaskProgress(DailyTaskType::EnterRobotBaseTimes, 1); };
            break;
        case enCellTheme::Tutorial:
            break;
        }
        // Shared tiles (the generated straights) are not marked: the action goes on a copy.
        auto first = std::make_shared<WFTile>(*stream.TileSpawnList.front());
        first->SetOnCellVisited(std::move(entry));
        stream.TileSpawnList.front() = std::move(first);
    }
    CreateNewCellsIfNeeded(true);
}

// From speed 0.55 the first change of theme in a run goes to ArmyBase if it has not been seen;
// below that speed ArmyBase is refused. Otherwise it draws until the theme differs from the
// current one and is not Tutorial. For example, at 0.5 in Suburb, draws of Suburb, Tutorial and
// ArmyBase are all thrown away, while Forest is accepted.
enCellTheme csHobbin::GenerateNewTheme(enCellTheme current) {
    GameData& game = *world_.game;
    for (;;) {
        if (current != enCellTheme::ArmyBase && game.PlayerRunSpeed >= 0.55f &&
            !game.hasSeenArmyBaseThisRun) {
            game.hasSeenArmyBaseThisRun = true;
            return enCellTheme::ArmyBase;
        }
        enCellTheme drawn = current;
        while (drawn == current || drawn == enCellTheme::Tutorial)
            drawn = static_cast<enCellTheme>(world_.random->Range(0, kCellThemeCount));
        if (drawn == enCellTheme::ArmyBase && game.PlayerRunSpeed < 0.55f) {
            eng::Log::Info("Too Soon To Spawn Robot Base, generating different theme");
            continue;
        }
        return drawn;
    }
}

// Builds both ways out ahead of the runner's choice. The branch cells wait in the junction's sets,
// off the track, until CreateNextCell takes over the chosen side.
void csHobbin::CreateJunctionCell(stCell& cell) {
    TileSpawnList& queue = world_.stream->TileSpawnList;
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    cell.SetCellModel(LendModel(Assets().GetJunctionTile(cell.CellTheme, variation), cell.CellPosition,
                                eng::EulerDegrees(0.0f, GetJunctionCellRotation(cell), 0.0f)));

    stCell::CellSet& left = cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_LEFT);
    stCell::CellSet& right = cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_RIGHT);
    stCell* lastLeft = &cell;
    stCell* lastRight = &cell;
    // Takes up to two tiles, and each one serves both sides, so left and right match tile for
    // tile. A further junction tile ends the branches early and stays queued for the track after
    // the choice.
    for (int k = 1; k <= 2 && !queue.empty() && !IsJunctionType(queue.front()->Type); ++k) {
        std::shared_ptr<WFTile> tile = queue.front();
        queue.pop_front();
        // Measured from the junction itself: the first pair lies one spacing out to either side,
        // the second pair two.
        const float along = static_cast<float>(k) * kCellSpacing;
        auto makeBranch = [&](stCell::CellSet& set, stCell* before, enCellDir direction) {
            auto branch =
                std::make_unique<stCell>(world_, cell.CellPosition + DirectionVector(direction) * along,
                                         direction, tile->Type, before, tile);
            branch->CellTheme = cell.CellTheme;
            return set.AddCellToSet(std::move(branch));
        };
        lastLeft = makeBranch(left, lastLeft, cell.CellDirection);
        lastRight = makeBranch(right, lastRight, cell.CellDirectionSecondary);
        // Done here because the walk over the front cells covers only the track, and these cells
        // are not on it yet.
        InitializeTile(*lastLeft);
        InitializeTile(*lastRight);
    }
    if (left.HasCells())
        LinkCells(left.Cells(), &cell, cell.CellDirection);
    if (right.HasCells())
        LinkCells(right.Cells(), &cell, cell.CellDirectionSecondary);
}

void csHobbin::CreateCornerRightCell(stCell& cell) {
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    cell.SetCellModel(LendModel(Assets().GetTurnRightTile(cell.CellTheme, variation), cell.CellPosition,
                                eng::EulerDegrees(0.0f, GetCornerCellRotation(cell), 0.0f)));
    // The set gets no cells here: a corner leaves nothing to choose, so the following tiles join
    // the track directly along CellDirection.
    cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_RIGHT);
}

void csHobbin::CreateCornerLeftCell(stCell& cell) {
    const int variation = cell.TileDefinition ? cell.TileDefinition->variation : 0;
    cell.SetCellModel(LendModel(Assets().GetTurnLeftTile(cell.CellTheme, variation), cell.CellPosition,
                                eng::EulerDegrees(0.0f, GetCornerCellRotation(cell), 0.0f)));
    cell.CreateNewInsertionSet(stCell::CellSetType::JUNCTION_LEFT);
}

// Chains the cells in order, the first to `previous` and each later one to the cell before it.
// `previous` must not be null, and one direction serves for all because a branch runs straight.
void csHobbin::LinkCells(const std::vector<stCell*>& cells, stCell* previous, enCellDir direction) {
    for (stCell* cell : cells) {
        cell->SetPrevious(previous);
        Link(*previous, *cell, direction);
        previous = cell;
    }
}

// Works out the way in from the links, as CellDirection already points left. Entered heading East,
// the junction points North and has the earlier cell as NeighbourW, giving 90. Entered heading
// West, it points South with NeighbourW empty, giving 270.
float csHobbin::GetJunctionCellRotation(const stCell& cell) {
    switch (cell.CellDirection) {
    case enCellDir::North:
    case enCellDir::South:
        return cell.NeighbourW != nullptr ? 90.0f : 270.0f;
    case enCellDir::East:
    case enCellDir::West:
        return cell.NeighbourS != nullptr ? 0.0f : 180.0f;
    default:
        return 0.0f;
    }
}

// Uses the heading of the cell before, because the corner's own direction is the one after the
// turn. A corner with no cell before it is left unturned.
float csHobbin::GetCornerCellRotation(stCell& cell) {
    stCell* previous = cell.Previous();
    return previous != nullptr ? DirectionYaw(previous->CellDirection) : 0.0f;
}

stCell* csHobbin::GetCellFromIndex(int id) const {
    for (const auto& cell : track_.cells)
        if (cell->id == id)
            return cell.get();
    return nullptr;
}

// PlayerCurrentCell is not changed here, so a caller that lays a new root has to point it there,
// as CreateResurrectionCells does.
void csHobbin::DestroyAllCells() {
    world_.stream->TileSpawnList.clear();
    while (!track_.cells.empty())
        ReleaseCellAt(track_.cells.size() - 1);
}

// Drops the queue and the cells ahead that have no content yet, keeping the runner's own cell in
// either case. Pass false when tiles must be queued by hand before anything is built; with true
// the refill starts at once from the last cell kept.
void csHobbin::ClearUninitilized(bool andCreate) {
    TileSpawnList& queue = world_.stream->TileSpawnList;
    queue.clear();
    for (size_t i = track_.cells.size(); i-- > 0;) {
        if (i >= track_.cells.size())
            continue;
        stCell* cell = track_.cells[i].get();
        if (cell != world_.game->PlayerCurrentCell && !cell->HasInitialized)
            ReleaseCellAt(i);
    }
    queue.clear();
    if (andCreate)
        CreateNewCellsIfNeeded(true);
}

// Keeps just the runner's cell and builds on from it. If that cell is not on the track, everything
// is released and the refill has nothing to start from.
void csHobbin::DestroyAndCreate(bool resetSpawnBools) {
    GameData& game = *world_.game;
    if (resetSpawnBools)
        game.SpawnFlightTiles = game.SpawnFlightTiles2 = game.SpawnBoostTiles = false;
    world_.stream->TileSpawnList.clear();
    for (size_t i = track_.cells.size(); i-- > 0;)
        if (i < track_.cells.size() && track_.cells[i].get() != game.PlayerCurrentCell)
            ReleaseCellAt(i);
    // CreateLootCrateCell queues and builds its own tile, so it takes the place of the plain
    // straight below.
    if (waitingToReachLootCrate) {
        CreateLootCrateCell();
        return;
    }
    world_.stream->TileSpawnList.push_back(WFTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
}

// Starts afresh at the origin heading North, whichever way the runner was going. The spawn flags
// are cleared first, so that they do not shape the tiles of the new track.
void csHobbin::DestroyAndReRoot(int emptyTiles) {
    GameData& game = *world_.game;
    game.SpawnFlightTiles = game.SpawnFlightTiles2 = game.SpawnBoostTiles = false;
    ClearUninitilized(false);
    world_.stream->TileSpawnList.clear();
    while (!track_.cells.empty())
        ReleaseCellAt(0);
    stCell& root = MakeRootCell(enCellType::Straight_Tall, enCellDir::North, WFTile::StraightEmptyTall());
    for (int i = 0; i < emptyTiles; ++i)
        world_.stream->TileSpawnList.push_back(WFTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
    // Building can release the root through ClearUninitilized, as it is not yet the runner's cell.
    // The reference may still be asked, because released cells are kept until the next frame.
    if (!root.IsReleased())
        game.PlayerCurrentCell = &root;
}

void csHobbin::CreateResurrectionCells(enCellTheme theme) {
    LevelStreamState& stream = *world_.stream;
    // Set before the root is made, since the root copies its theme from the stream. The root then
    // takes the runner's heading, so the new track leads the way the runner already faces.
    stream.CurrentTheme = theme;
    DestroyAllCells();
    stream.TileSpawnList.clear();
    stream.CurrentSubTheme = enCellSubTheme::MainTheme;
    stCell& root = MakeRootCell(enCellType::Run, RunnerDirection(), nullptr);
    stream.TileSpawnList.push_back(WFTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
    if (!root.IsReleased())
        world_.game->PlayerCurrentCell = &root;
}

// Keeps the theme already chosen, but CreateCells counts another run once the tutorial is
// completed.
void csHobbin::RecreateCells() {
    DestroyAllCells();
    CreateCells();
}

// A cell outside the track, such as one in a branch set, is released in place and stays with its
// owner; null does nothing.
void csHobbin::RecycleCell(stCell* cell) {
    if (cell == nullptr)
        return;
    const int index = IndexOf(cell);
    if (index >= 0)
        ReleaseCellAt(static_cast<size_t>(index));
    else
        cell->Release();
}

// True when the cell directly behind the heading is linked. A cell entered and left northwards has
// NeighbourS, so it is straight. A right turn entered northwards points East but has its link on
// the south side, so it is not; a root without neighbours is not either.
bool csHobbin::IsStraightCell(const stCell& cell) {
    switch (cell.CellDirection) {
    case enCellDir::North:
        return cell.NeighbourS != nullptr;
    case enCellDir::East:
        return cell.NeighbourW != nullptr;
    case enCellDir::West:
        return cell.NeighbourE != nullptr;
    case enCellDir::South:
        return cell.NeighbourN != nullptr;
    default:
        return false;
    }
}

// Maps linearly without clamping: 2.5 from 0..10 onto 100..200 gives 125, and 15 gives 250. a0 and
// a1 must differ, as their difference is the divisor.
float csHobbin::ConvertRange(float a0, float a1, float b0, float b1, float value) {
    return (value - a0) * (b1 - b0) / (a1 - a0) + b0;
}

// Gives null when there is no model or no pool. Callers pass that on to the cell, and
// CreateCellModel then marks the level loaded at once instead of waiting on a model.
WFPoolingManager::Handle csHobbin::LendModel(const AssetReference& model, eng::Vec3 position,
                                             eng::Quat rotation) {
    if (!model || world_.assetPools == nullptr)
        return nullptr;
    return world_.assetPools->CreateObject(model, position, rotation, true);
}

} // namespace fq
