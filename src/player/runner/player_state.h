/*
 * Gives the runner's movement states fixed numbers and pairs each with a text name, so that a
 * report can show a state by name.
 */
#pragma once
// The runner's movement state.

#include "engine/core/enum_names.h"

namespace fq {

enum class PlayerState {
    Dead = 0,
    Running = 1,
    Flying = 2,
    OnHill = 3,
    MegaRamp = 4,
    PinataRocket = 5,
    Boosting = 6,
    BoostHelicopterStart = 7,
};

inline constexpr eng::EnumNames<PlayerState>::Entry kPlayerStateNames[] = {
    {PlayerState::Dead, "Dead"},         {PlayerState::Running, "Running"},
    {PlayerState::Flying, "Flying"},     {PlayerState::OnHill, "OnHill"},
    {PlayerState::MegaRamp, "MegaRamp"}, {PlayerState::PinataRocket, "PinataRocket"},
    {PlayerState::Boosting, "Boosting"}, {PlayerState::BoostHelicopterStart, "BoostHelicopterStart"},
};
// The argument serves only for its type: overloading picks the right table, so callers pass
// PlayerState{}.
constexpr eng::EnumNames<PlayerState> EnumNamesOf(PlayerState) {
    return eng::EnumNames<PlayerState>(kPlayerStateNames);
}

} // namespace fq
