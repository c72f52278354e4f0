/*
 * Holds a coin's logical position and copies it to the scene object in MoveObject, which ends each
 * change made here. Activate stores an offset, UpdateCoin rebuilds the position from it and the
 * parent's, and the double-coin pair shifts both and takes the shift back. Deactivate takes the
 * coin out of play and ends any shift.
 */
#include "run/coins/coin.h"

#include "engine/scene/object.h"

#include <cmath>

namespace fq {

namespace {

bool IsFinite(eng::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void Coin::Activate(eng::Vec3 position, eng::Object* parent, float offset) {
    magnetised = false;
    // Checked before startPos is taken, so a NaN or infinity in the argument reaches neither the
    // offset nor the object.
    if (!IsFinite(position))
        position = kOutOfPlayPosition;
    parentObject = eng::Ref<eng::Object>(parent);
    rotationOffset = rotationOffsetMult * offset;
    rotationOffsetQuaternion = eng::EulerDegrees(0.0f, rotationOffset, 0.0f);
    position_ = position;
    startPos = position;
    isActive = true;
    if (parent)
        position_ = parent->Position() + startPos;
    MoveObject();
}

void Coin::UpdateCoin() {
    if (eng::Object* parent = parentObject.Get(); parent && !magnetised)
        position_ = parent->Position() + startPos;
    MoveObject();
}

void Coin::StartDoubleCoinsPosMod(eng::Vec3 shift) {
    // Shifts do not add up: -0.4 and then -0.5 leaves the coin 0.5 off, not 0.9.
    if (isInDoubleState)
        EndDoubleCoinsPosMod();
    isInDoubleState = true;
    doubleCoinsPosMod = shift;
    // The offset moves with the coin, so that a coin on a moving obstacle keeps its shift.
    startPos += shift;
    position_ += shift;
    MoveObject();
}

void Coin::EndDoubleCoinsPosMod() {
    if (!isInDoubleState)
        return;
    isInDoubleState = false;
    startPos -= doubleCoinsPosMod;
    position_ -= doubleCoinsPosMod;
    doubleCoinsPosMod = eng::Vec3(0.0f);
    MoveObject();
}

void Coin::Deactivate(CoinDestroyReason) {
    magnetised = false;
    isActive = false;
    position_ = kParkedPosition;
    MoveObject();
    currentCell = nullptr;
    EndDoubleCoinsPosMod();
}

void Coin::MoveObject() {
    GetObject().SetPosition(position_);
}

} // namespace fq
