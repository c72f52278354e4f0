#include "run/coins/game_coin_manager.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_geometry.h"
#include "state/game_data.h"

#include <algorithm>
#include <vector>

namespace fq {

eng::Ref<GameCoinManager> GameCoinManager::instance_;

namespace {

bool Contains(const std::vector<Coin*>& list, const Coin* coin) {
    return std::find(list.begin(), list.end(), coin) != list.end();
}

bool Remove(std::vector<Coin*>& list, const Coin* coin) {
    const auto it = std::find(list.begin(), list.end(), coin);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

GameCoinManager::GameCoinManager(RunWorld& world) : world_(world) {}
GameCoinManager::~GameCoinManager() = default;

void GameCoinManager::Awake() {
    instance_ = eng::Ref<GameCoinManager>(this);
}

eng::Object* GameCoinManager::Prefab() {
    if (eng::Object* prefab = CoinPrefab.Get())
        return prefab;
    if (triedPrefab_)
        return nullptr;
    triedPrefab_ = true;
    eng::AssetStore& assets = GetEngine().Assets();
    eng::ModelAsset* model = assets.Load(eng::AssetRef(kCoinModel));
    if (!model) {
        eng::Log::Warning("GameCoinManager:: no coin model at {}; coins are laid without one", kCoinModel);
        return nullptr;
    }
    // The template stays switched off under the pool; copies are switched on.
    eng::Object& prefab = assets.Instantiate(*model, GetScene(), &GetObject());
    prefab.SetActive(false);
    // A coin between the camera and the runner is one the runner has passed without taking it
    // (carried past in a set piece): it is not drawn, rather than filling the view as the
    // camera comes through it.
    std::vector<eng::MeshRenderer*> meshes;
    prefab.GetComponentsInChildren(meshes, true);
    for (eng::MeshRenderer* mesh : meshes)
        mesh->SetHiddenInSight(true);
    CoinPrefab = eng::Ref<eng::Object>(prefab);
    return &prefab;
}

void GameCoinManager::CreateCoins(int count) {
    eng::Object* prefab = Prefab();
    for (int i = 0; i < count; ++i) {
        eng::Object& copy = prefab ? GetScene().Instantiate(*prefab, &GetObject())
                                   : GetScene().CreateObject("Coin", &GetObject());
        copy.SetActive(true);
        Coin& coin = copy.AddComponent<Coin>();
        coin.ResetCoin();
        inactiveCoins.push_back(&coin);
    }
}

Coin* GameCoinManager::TakeFromPool() {
    if (inactiveCoins.empty())
        CreateCoins(kGrowBy);
    Coin* coin = inactiveCoins.front(); // the one returned longest ago
    inactiveCoins.erase(inactiveCoins.begin());
    return coin;
}

// A coin's face looks along its cell's running direction, so it reads the same whichever way
// the track heads.
void GameCoinManager::FaceAlongCell(Coin& coin, const stCell* cell) {
    const float yaw = cell ? GamePlayer::YawOf(cell->CellDirection) : 0.0f;
    coin.GetObject().SetRotation(eng::EulerDegrees(0.0f, yaw, 0.0f));
}

Coin* GameCoinManager::SpawnCoin(eng::Vec3 position, stCell* cell) {
    ++coinsSpawnedThisRun;
    Coin* coin = ActivateCoin(TakeFromPool(), position, cell);
    if (isDoubling)
        SpawnDoubleCoin(coin, nullptr);
    return coin;
}

Coin* GameCoinManager::SpawnCoin(eng::Vec3 position, eng::Object* parent, stCell* cell) {
    Coin* coin = ActivateCoin(TakeFromPool(), position, parent, cell);
    // The twin of a coin on a moving obstacle follows the obstacle too.
    if (isDoubling)
        SpawnDoubleCoin(coin, parent);
    return coin;
}

Coin* GameCoinManager::ActivateCoin(Coin* coin, eng::Vec3 position, stCell* cell) {
    return ActivateCoin(coin, position, nullptr, cell);
}

Coin* GameCoinManager::ActivateCoin(Coin* coin, eng::Vec3 position, eng::Object* parent, stCell* cell) {
    coin->GetObject().SetActive(true);
    coin->Activate(position, parent, static_cast<float>(activeCoins.size()));
    coin->parentCell = cell;
    coin->monetaryValue = 1;
    coin->fromCurve = false;
    FaceAlongCell(*coin, cell);
    activeCoins.push_back(coin);
    return coin;
}

void GameCoinManager::SpawnDoubleCoin(Coin* main, eng::Object* parent) {
    ++coinsSpawnedThisRun;
    const eng::Vec3 right = world_.player ? world_.player->Vec3Right() : eng::Vec3(1.0f, 0.0f, 0.0f);
    const eng::Vec3 shift = right * kTwinSpacing;
    Coin* twin = TakeFromPool();
    twin->GetObject().SetActive(true);
    // A twin that follows a parent takes an offset from it: the main coin's own offset, moved aside.
    const eng::Vec3 at = parent ? main->startPos + shift : main->Position() + shift;
    twin->Activate(at, parent, static_cast<float>(activeCoins.size()));
    twin->monetaryValue = 1;
    twin->fromCurve = false;
    twin->parentCell = main->parentCell;
    FaceAlongCell(*twin, main->parentCell);
    doubleCoinsList.push_back(twin);
    if (main->parentCell)
        main->parentCell->m_Coins.push_back(twin);
    main->StartDoubleCoinsPosMod(-shift);
}

void GameCoinManager::DestroyCoin(Coin* coin, CoinDestroyReason reason) {
    if (!coin)
        return;
    if (Contains(inactiveCoins, coin)) {
        eng::Log::Warning("Inactive coins already has this coin!");
        return;
    }
    coin->Deactivate(reason);
    if (!Remove(doubleCoinsList, coin))
        Remove(activeCoins, coin);
    inactiveCoins.push_back(coin);
    restartCount = true;
}

void GameCoinManager::RecycleCoin(Coin* coin, CoinDestroyReason reason) {
    if (GameCoinManager* pool = GetInstance())
        pool->DestroyCoin(coin, reason);
}

void GameCoinManager::UpdateCellCoins(stCell* cell) {
    if (!cell)
        return;
    // From the last so that a coin leaving the list during the walk disturbs nothing.
    for (size_t i = cell->m_Coins.size(); i-- > 0;)
        if (i < cell->m_Coins.size())
            cell->m_Coins[i]->UpdateCoin();
}

void GameCoinManager::OnUpdate() {
    // The coins are not turned; the turn is kept for the coins' sake.
    updateRotation = eng::EulerDegrees(0.0f, rot, 0.0f);
    stCell* cell = world_.game ? world_.game->PlayerCurrentCell : nullptr;
    if (!cell)
        return;
    UpdateCellCoins(cell->Previous());
    UpdateCellCoins(cell);
    UpdateCellCoins(cell->GetNextCell());
}

void GameCoinManager::StartDoubleCoins() {
    isDoubling = true;
    StartRoutine(IStartDoubleCoins());
    if (endDoubleCoinsCoroutine_)
        StopRoutine(endDoubleCoinsCoroutine_);
    endDoubleCoinsCoroutine_ = StartRoutine(EndDoubleCoins());
}

eng::Routine GameCoinManager::IStartDoubleCoins() {
    restartCount = false;
    size_t index = 0;
    while (true) {
        if (restartCount) {
            // A coin left the list since the last step, so the ones after it moved down.
            index = index >= 2 ? index - 2 : 0;
            restartCount = false;
        }
        if (index >= activeCoins.size() || !isDoubling)
            co_return;
        Coin* coin = activeCoins[index];
        if (!coin->isInDoubleState)
            SpawnDoubleCoin(coin, coin->parentObject.Get());
        ++index;
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
    }
}

eng::Routine GameCoinManager::EndDoubleCoins() {
    GameData* game = world_.game;
    if (!game)
        co_return;
    game->DoubleCoinsTimeRemaining = game->currentCharDoubleCoinsTime;
    while (game->DoubleCoinsTimeRemaining >= 0) {
        if (game->GameState == GameState::Playing)
            game->DoubleCoinsTimeRemaining -= Time().deltaTime;
        else if (game->GameState != GameState::Pause)
            game->DoubleCoinsTimeRemaining = 0;
        co_await eng::NextFrame{};
    }
    isDoubling = false;
    for (Coin* coin : activeCoins)
        if (coin->isInDoubleState)
            coin->EndDoubleCoinsPosMod();
    for (size_t i = doubleCoinsList.size(); i-- > 0;) {
        Coin* twin = doubleCoinsList[i];
        twin->Deactivate();
        if (twin->parentCell)
            Remove(twin->parentCell->m_Coins, twin);
        inactiveCoins.push_back(twin);
    }
    doubleCoinsList.clear();
    endDoubleCoinsCoroutine_ = {};
}

} // namespace fq
