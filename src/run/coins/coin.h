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
    float rotationOffset = 1;
    float rotationOffsetMult = 20;
    eng::Vec3 startPos{0.0f};          // at activation; for a coin with a parent, its offset
    eng::Vec3 doubleCoinsPosMod{0.0f}; // the sideways shift while it has a twin
    bool magnetised = false;           // the magnet pulls it
    bool isActive = false;
    bool fromCurve = false; // part of a coin arc: collecting it raises the coin sound's pitch
    bool isInDoubleState = false;
    stCell* currentCell = nullptr;
    stCell* parentCell = nullptr; // the cell whose coin list holds it
    int monetaryValue = 1;
    eng::Ref<eng::Object> parentObject; // the moving object it follows, or none

    eng::Vec3 Position() const { return position_; } // its logical world position
    void SetPosition(eng::Vec3 position);

    void Activate(eng::Vec3 position, eng::Object* parent, float rotationOffset);
    void UpdateCoin();
    void StartDoubleCoinsPosMod(eng::Vec3 shift);
    void EndDoubleCoinsPosMod();
    void Deactivate(CoinDestroyReason reason);
    void Deactivate() { Deactivate(CoinDestroyReason::DEFAULT); }
    void ResetCoin();

private:
    eng::Vec3 position_{0.0f};
};

} // namespace fq
