#pragma once
// The few interface sounds that the shared services play. The game's sound bank implements it and
// the scene's wiring hands it to the message box and the button sounds; without one they play
// nothing. It must outlive the behaviours it is given to (both live in the same scene).

namespace fq {

class MenuSounds {
public:
    virtual ~MenuSounds() = default;
    virtual void PlayMenuForward() = 0;
    virtual void PlayMenuBack() = 0;
    virtual void PlayCoin() = 0; // at its normal pitch
    virtual void PlayMenuSpendGems() = 0;
};

} // namespace fq
