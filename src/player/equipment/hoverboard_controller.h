#pragma once
// The hoverboard under the runner's feet: shown, hidden and dissolved, with its boost and nitro
// effects. A behaviour on the character model. The board is a copy of the chosen board's model
// hung from the character's board bone; a dissolve takes half a second to show or hide it, and a
// new Show or Hide replaces a running one from its own start.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace eng {
class Object;
}

namespace fq {

class GameCamera;
struct RunWorld;

class HoverboardController final : public eng::Behaviour {
public:
    static constexpr float DissolveRate = 2; // of the whole dissolve, per second
    static constexpr float BoostFOV = 20;    // extra field of view while boosting
    static constexpr const char* BoneName = "Attach.Board";

    explicit HoverboardController(RunWorld* world = nullptr) : world_(world) {}

    // Makes a copy of the board model of that id and sets it up; without a model no board shows.
    void SetUp(int hoverboardId);
    // Takes `board` (a copy, now the controller's) as the board: invisible, hung from the bone.
    void SetUp(eng::Object* board);
    void Show();
    void Hide();
    bool IsShowing() const { return showing_; }
    // The runner's camera takes the boost's wider view; without one only the effects change.
    void EnableBoost();
    void DisableBoost();
    void EnableBoost(GameCamera* camera);
    void DisableBoost(GameCamera* camera);
    void EnableSlow();
    void DisableSlow();
    void EnableNitro();
    void DisableNitro();

    eng::Ref<eng::Object> hoverboard;
    eng::Ref<eng::Object> boostParticles, slowParticles, nitroParticles, boostTrail;
    eng::Ref<eng::Object> hoverboardBone;                    // found by BoneName when not set
    std::vector<eng::Ref<eng::Object>> playerBoostParticles; // effects on the character itself
    bool CoroutineActive = false;                            // a dissolve is running
    float dissolveAmount = 1;                                // the board's: 0 whole, 1 gone

private:
    static eng::Routine Dissolve(HoverboardController* self, bool appear);
    void StartDissolve(bool appear);
    void SetDissolveAmount(float amount);
    GameCamera* RunnerCamera() const;

    RunWorld* world_;
    eng::RoutineHandle dissolveCoroutine_;
    bool showing_ = false; // the last dissolve was an appearance
};

} // namespace fq
