/*
 * Keeps cloud floors under the runner during a super boost by using the same three again and
 * again. StartClouds lays them out ahead, and Update moves each one left behind back to the front.
 * Once stopSpawningClouds is set, passed floors are hidden instead, and the object switches itself
 * off after the last.
 */
#include "player/boost/superboost_clouds.h"

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "run/run_world.h"
#include "state/game_data.h"

#include <cmath>

namespace fq {

namespace {

// Restarts the first clip; a floor without clips is left as it is.
void Replay(eng::Object& floor) {
    if (eng::ClipPlayer* clips = floor.GetComponentInChildren<eng::ClipPlayer>(true))
        if (eng::ClipState* state = clips->State(0))
            clips->Play(state->name);
}

} // namespace

SuperboostClouds::SuperboostClouds(RunWorld& world) : world_(world) {}
SuperboostClouds::~SuperboostClouds() = default;

std::array<eng::Object*, 3> SuperboostClouds::Floors() const {
    return {cloudFloor.Get(), cloudFloor2.Get(), cloudFloor3.Get()};
}

void SuperboostClouds::PlaceFloor(eng::Object& floor, float offset) {
    eng::Random& random = *world_.random;
    const eng::Vec3 old = floor.LocalScale();
    const float flipX = random.Value() < 0.5f ? -1.0f : 1.0f;
    const float flipZ = random.Value() < 0.5f ? -1.0f : 1.0f;
    floor.SetLocalScale({flipX * std::abs(old.x), flipZ * std::abs(old.z), 1.0f});
    // Uniform over [-2.5, 2.5): the draw's closed top end is folded onto the bottom.
    float side = random.Range(-SideRange, SideRange);
    if (side >= SideRange)
        side = -SideRange;
    // The distance counts from the runner's position at this moment, not from another floor.
    floor.SetPosition({side, targetHeight - BelowHeight, world_.game->PlayerPosition.z + offset});
}

void SuperboostClouds::StartClouds(float height) {
    targetHeight = height;
    eng::Object* first = cloudFloor.Get();
    if (first == nullptr)
        return;
    // Copies are made only when missing, so later boosts reuse them. After this loop all three
    // floors exist, which the placing below relies on.
    for (eng::Ref<eng::Object>* copy : {&cloudFloor2, &cloudFloor3})
        if (!copy->Alive())
            *copy = &GetScene().Instantiate(*first, first->Parent());
    // The floors start at 0, 1 and 2 spacings ahead of the runner.
    float offset = 0;
    for (eng::Object* floor : Floors()) {
        PlaceFloor(*floor, offset);
        floor->SetActive(true);
        Replay(*floor);
        offset += FloorSpacing;
    }
    stopSpawningClouds = false;
    GetObject().SetActive(true);
}

// Hides everything at once, without waiting for the runner to pass the floors.
void SuperboostClouds::ForceStopClouds() {
    stopSpawningClouds = true;
    for (eng::Object* floor : Floors())
        if (floor)
            floor->SetActive(false);
    GetObject().SetActive(false);
}

void SuperboostClouds::Update() {
    const float runnerZ = world_.game->PlayerPosition.z;
    bool anyShown = false;
    for (eng::Object* floor : Floors()) {
        if (floor == nullptr)
            continue;
        // Hidden floors are skipped, so one that was retired does not come back.
        if (floor->ActiveSelf() && floor->Position().z < runnerZ - BehindDistance) {
            if (stopSpawningClouds) {
                floor->SetActive(false);
            } else {
                PlaceFloor(*floor, AheadDistance);
                Replay(*floor);
            }
        }
        anyShown = anyShown || floor->ActiveSelf();
    }
    if (stopSpawningClouds && !anyShown)
        GetObject().SetActive(false);
}

} // namespace fq
