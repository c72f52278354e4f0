#include "run/coins/coin_curve_generator.h"

#include "engine/scene/object.h"
#include "run/coins/game_coin_manager.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "run/track/track_geometry.h"
#include "services/platform/wf_firebase.h"
#include "services/utility/wf_utility.h"
#include "state/game_data.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace fq {

namespace {

struct ArcShape {
    float height;
    float endOffsets; // the same share at the start and at the end
    float lengthFactor;
};

constexpr float kStandardHeight = 1.25f;

bool ShapeOf(CoinJumpType type, ArcShape& out) {
    switch (type) {
    case CoinJumpType::STANDARD:
        out = {kStandardHeight, 0.0f, 1.0f};
        return true;
    case CoinJumpType::SPRING:
        out = {5.3f, 0.2f, 2.5f};
        return true;
    case CoinJumpType::RAMP:
        out = {1.95f, 0.1f, 1.6f};
        return true;
    }
    return false;
}

// Progress lines for the crash reports, so that a report shows how far an arc got.
void Breadcrumb(RunWorld& world, const char* step) {
    if (world.analytics)
        world.analytics->Crashlytics().LogEvent(step);
}

// The coins an arc gets: from minCoins at the run's lowest speed to maxCoins at its highest.
int CoinCount(const RunWorld& world, int minCoins, int maxCoins, float boostMult) {
    if (!world.game)
        return minCoins;
    const GameData& game = *world.game;
    const float range = game.speeds.MaxSpeed - game.speeds.MinSpeed;
    const float share = (game.PlayerRunSpeed / boostMult - game.speeds.MinSpeed) / range;
    const float extra = static_cast<float>(maxCoins - minCoins) * share + 0.1f;
    // A speed range of nothing, or a boost of 0, gives no share at all.
    if (!std::isfinite(extra) || std::fabs(extra) > 1e6f)
        return minCoins;
    return minCoins + static_cast<int>(extra);
}

} // namespace

eng::Vec3 CoinCurveGenerator::RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot, eng::Quat rotation) {
    return pivot + rotation * (point - pivot);
}

eng::Vec3 CoinCurveGenerator::RotatePointAroundPivot(eng::Vec3 point, eng::Vec3 pivot,
                                                     eng::Vec3 eulerDegrees) {
    return RotatePointAroundPivot(point, pivot, eng::EulerDegrees(eulerDegrees));
}

eng::Vec3 CoinCurveGenerator::ForwardVector(stCell& cell) {
    enCellDir direction = cell.CellDirection;
    if (cell.CellType == enCellType::Junction || cell.CellType == enCellType::Junction_Turn_Right ||
        cell.CellType == enCellType::Junction_Turn_Left) {
        stCell* previous = cell.Previous();
        direction = previous ? previous->CellDirection : enCellDir::None;
    }
    // A junction with nothing before it runs north.
    return IsTravelDirection(direction) ? DirectionVector(direction) : eng::Vec3(0.0f, 0.0f, 1.0f);
}

void CoinCurveGenerator::GenerateCurve(eng::Vec3 position, float length, stCell& cell, GameCoinManager& pool,
                                       int minCoins, int maxCoins, JumpType jumpType, bool fromCenter,
                                       float boostMult) {
    RunWorld& world = cell.World();
    Breadcrumb(world, "GenerateCurve0");
    float height = kStandardHeight;
    if (ArcShape shape; ShapeOf(jumpType, shape)) {
        height = shape.height;
        curveStartOffset = shape.endOffsets;
        curveEndOffset = shape.endOffsets;
        length *= shape.lengthFactor;
    }
    Breadcrumb(world, "GenerateCurve1");
    if (fromCenter)
        position.z -= length * 0.5f;
    Breadcrumb(world, "GenerateCurve2");
    const int count = CoinCount(world, minCoins, maxCoins, boostMult);
    Breadcrumb(world, "GenerateCurve3");

    const WFPoolingManager::Handle& model = cell.CellModel();
    if (!model || count <= 0)
        return;
    // The offsets are taken now: later arcs set the shared ones before this model may exist.
    const float startOffset = curveStartOffset;
    const float endOffset = curveEndOffset;
    std::weak_ptr<WFPoolingManager::PooledObject> weakModel = model;
    eng::Ref<GameCoinManager> poolRef(pool);
    stCell* cellPtr = &cell;
    model->DelayedCall([weakModel, poolRef, cellPtr, position, length, height, count, startOffset,
                        endOffset] {
        const auto handle = weakModel.lock();
        GameCoinManager* coins = poolRef.Get();
        // A model given back before its copy arrived belongs to a cell that has been released.
        if (!handle || !handle->SetActiveOnInstantiation() || !coins || cellPtr->IsReleased())
            return;
        eng::Object* object = handle->Object();
        if (!object)
            return;
        RunWorld& runWorld = cellPtr->World();
        Breadcrumb(runWorld, "GenerateCurveDelegate0");
        std::array<eng::Vec3, 4> points;
        points[0] = RotatePointAroundPivot(position, object->Position(), object->Rotation());
        points[3] = points[0] + ForwardVector(*cellPtr) * length;
        Breadcrumb(runWorld, "GenerateCurveDelegate1");
        const eng::Vec3 lift(0.0f, height, 0.0f);
        points[1] = points[0] + 0.33f * (points[3] - points[0]) + lift;
        points[2] = points[0] + 0.66f * (points[3] - points[0]) + lift;
        Breadcrumb(runWorld, "GenerateCurveDelegate2");
        const float span = 1.0f - startOffset - endOffset;
        Breadcrumb(runWorld, "GenerateCurveDelegate3");
        for (int i = 0; i < count; ++i) {
            // A lone coin has no spacing: it takes the middle of the arc.
            const float t = count == 1
                                ? startOffset + span * 0.5f
                                : startOffset + static_cast<float>(i) * span / static_cast<float>(count - 1);
            Coin* coin = coins->SpawnCoin(WFUtility::Bezier(points, t), cellPtr);
            cellPtr->m_Coins.push_back(coin);
            coin->fromCurve = true;
        }
        Breadcrumb(runWorld, "GenerateCurveDelegate4");
    });
}

} // namespace fq
