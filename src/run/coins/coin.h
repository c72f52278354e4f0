#pragma once
// One pooled coin: a behaviour on each coin object. Coins run no per-frame work of their own;
// the coin pool moves the ones that follow a moving parent.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace eng {
class Object;
}

namespace fq {

class stCell;

// Why a coin leaves play; passed along, it changes nothing.
enum class CoinDestroyReason { DEFAULT = 0, RECYCLING_TILE = 1, PLAYER_PICKUP = 2, DELETE_ALL = 3 };

class Coin final : public eng::Behaviour {
public:
    // Where a coin waits in the pool, and where a coin given a position that is not a number goes.
    static constexpr eng::Vec3 kParkedPosition{0.0f, -10000.0f, 0.0f};
    static constexpr eng::Vec3 kOutOfPlayPosition{0.0f, 100000.0f, 0.0f};

    eng::Quat rotationOffsetQuaternion{1.0f, 0.0f, 0.0f, 0.0f}; // kept for the content; not read
    float rotationOffset = 1;
    float rotationOffsetMult = 20;
    eng::Vec3 startPos{0.0f};          // at activation; for a coin with a parent, its offset
    eng::Vec3 doubleCoinsPosMod{0.0f}; // the sideways shift while it has a twin
    bool magnetised = false;           // the magnet pulls it; it no longer follows its parent
    bool isActive = false;
    bool fromCurve = false; // part of a coin arc: collecting it raises the coin sound's pitch
    bool isInDoubleState = false;
    stCell* currentCell = nullptr;
    stCell* parentCell = nullptr; // the cell whose coin list holds it
    int monetaryValue = 1;
    eng::Ref<eng::Object> parentObject; // the moving object it follows, or none

    eng::Vec3 Position() const { return position_; } // its logical world position
    void SetPosition(eng::Vec3 position) { position_ = position; }

    // Puts the coin in play at `position` (with a parent: at the parent's position plus
    // `position`, which becomes its offset).
    void Activate(eng::Vec3 position, eng::Object* parent, float rotationOffset);
    // Follows the parent unless magnetised, and moves the object to Position.
    void UpdateCoin();
    void StartDoubleCoinsPosMod(eng::Vec3 shift);
    void EndDoubleCoinsPosMod();
    void Deactivate(CoinDestroyReason reason);
    void Deactivate() { Deactivate(CoinDestroyReason::DEFAULT); }
    void ResetCoin() { Deactivate(); }
    // Sets Position only.
    void UpdatePosition(eng::Vec3 position) { position_ = position; }

private:
    void MoveObject();

    eng::Vec3 position_{0.0f};
};

} // namespace fq
