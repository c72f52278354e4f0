/*
 * Places a pedestrian in a track cell, then walks it, throws it ahead, shrinks it and retires it
 * in separate steps. OnStart resets the state those steps share, so it has to run before them on
 * each reuse. The steps work from m_Position, and SetPosition keeps the scene object in line with
 * it. UpdateSmashedSize leaves its result in m_SmashScale, which SetInactiveAfterSmash reads to
 * clear ChavActive, the flag the manager polls.
 */
#include "editor/legacy/chav.h"

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "services/pools/pooling_manager.h"
#include "state/game_data.h"

#include <algorithm>

namespace fq {

namespace {

// A new shadow waits here until SetShadowAtChavPosition moves it under the pedestrian.
const eng::Vec3 kOffscreen(-10000.0f);

// Unit step along a cell's direction; none for the two-way and unknown ones.
eng::Vec3 Along(enCellDir dir) {
    switch (dir) {
    case enCellDir::North:
        return {0, 0, 1};
    case enCellDir::East:
        return {1, 0, 0};
    case enCellDir::West:
        return {-1, 0, 0};
    case enCellDir::South:
        return {0, 0, -1};
    default:
        return eng::Vec3(0.0f);
    }
}

} // namespace

void Chav::Awake() {
    m_Transform = &GetObject();
    m_Renderer = GetObject().GetComponentInChildren<eng::Drawable>(true);
}

void Chav::SetPosition(eng::Vec3 position) {
    m_Position = position;
    GetObject().SetPosition(position);
}

void Chav::OnStart(eng::Vec3 position, enCellDir dir, int slot, eng::Random& random) {
    // Runs along the world axis whatever the facing: slot 0 is at -19.995 and slot 4 at 4 * 7.998
    // - 19.995 = 11.997, for North and South alike.
    const float a = SlotOffset(slot);
    // The upper end of the range is left out, so b is -0.27, 0 or 0.27.
    const float b = kLaneStep * static_cast<float>(random.Range(-1, 2));
    float yaw = 0.0f;
    switch (dir) {
    case enCellDir::North:
        position.z += a;
        position.x += b;
        break;
    case enCellDir::East:
        yaw = 90.0f;
        position.x += a;
        position.z += b;
        break;
    case enCellDir::West:
        yaw = 270.0f;
        position.x += a;
        position.z += b;
        break;
    case enCellDir::South:
        yaw = 180.0f;
        position.z += a;
        position.x += b;
        break;
    // Two-way and unknown cells use neither offset: the pedestrian stands at the cell's own place,
    // and Along gives it no walking step.
    default:
        break;
    }
    GetObject().SetEulerAngles(eng::Vec3(0.0f, yaw, 0.0f));
    SetScale(1.0f);
    RandomSmashDirection = random.Range(-0.5f, 0.5f);
    Smashed = false;
    AttackAnimationApplied = false;
    Direction = dir;
    SetPosition(position);
    SmashYSpeed = InitialSmashYSpeed;
    if (auto* clips = GetObject().GetComponentInChildren<eng::ClipPlayer>(true))
        clips->Play("run");
    // The previous shadow must have gone back through SetShadowOffscreen by now, since this
    // assignment only replaces the handle.
    if (eng::Object* shadow = ShadowPrefab.Get())
        m_ShadowObject = PoolingManager::Create(*shadow, kOffscreen);
    ChavActive = true;
    m_SmashTime = 0.0f;
    m_SmashScale = 1.0f;
    m_CurrentScale = eng::Vec3(0.0f);
}

void Chav::UpdateWalkingPosition(float dt) {
    SetPosition(m_Position - Along(Direction) * (Speed * dt));
}

// Speed is lowered before it is used. It starts at 2 and loses 2 per second, so the climb ends
// after about one second, by which time UpdateSmashedSize, given the same dt, has shrunk the
// pedestrian away.
void Chav::UpdateSmashedPosition(float dt) {
    SmashYSpeed -= SmashYGravity * dt;
    const float runSpeed = game ? game->PlayerRunSpeed : 0.0f;
    eng::Vec3 step = Along(Direction) * ((runSpeed + SmashSpeed) * dt);
    step.y += SmashYSpeed * dt;
    // Sideways: across the direction of travel.
    const eng::Vec3 along = Along(Direction);
    // For North, along is (0, 0, 1) and this gives (1, 0, 0): a RandomSmashDirection of 0.5 drifts
    // half a unit per second towards +x.
    step += eng::Vec3(along.z, 0.0f, -along.x) * (RandomSmashDirection * dt);
    SetPosition(m_Position + step);
}

// Shrinks evenly over one second: 0.25 s after the smash the scale is 0.75. The clamp stops it
// from going negative later.
void Chav::UpdateSmashedSize(float dt) {
    m_SmashTime += dt;
    const float scale = 1.0f - std::clamp(m_SmashTime, 0.0f, 1.0f);
    SetScale(scale);
    m_SmashScale = scale;
}

void Chav::SetInactiveAfterSmash() {
    if (m_SmashScale > kGoneScale)
        return;
    ChavActive = false;
    SetShadowOffscreen();
}

void Chav::SetShadowAtChavPosition() {
    // Only x and z follow the pedestrian, so the shadow stays on the ground while a smashed one
    // flies.
    if (m_ShadowObject)
        if (eng::Object* shadow = m_ShadowObject->GameObject())
            shadow->SetPosition(eng::Vec3(m_Position.x, kShadowHeight, m_Position.z));
}

void Chav::SetShadowOffscreen() {
    PoolingManager::Recycle(m_ShadowObject);
    m_ShadowObject.reset();
}

void Chav::SetRendererEnabled(bool enabled) {
    if (eng::Drawable* renderer = m_Renderer.Get())
        renderer->SetEnabled(enabled);
}

void Chav::SetScale(float scale) {
    GetObject().SetLocalScale(eng::Vec3(scale));
}

} // namespace fq
