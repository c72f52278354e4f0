// The run speed, in cells per second: the rise through the remote speed steps, the states that
// replace or multiply it, pads, portals, the stumble, and the score the distance earns.

#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/equipment/hoverboard_controller.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <vector>

namespace fq {

// Adds one step's climb to the speed UpdateRunSpeed stored last time. Outside the tutorial the
// result is unclamped; the caller clamps it and stores it back, which is what makes the climb
// accumulate.
float GamePlayer::BaseRunSpeed(float step) {
    GameData& game = Game();
    if (!TutorialComplete())
        return std::clamp(game.speeds.MinSpeed, game.speeds.MinSpeed, game.speeds.MaxSpeed);

    static const std::vector<SpeedIncreaseStep> kNoSteps;
    const std::vector<SpeedIncreaseStep>& steps =
        world_.remote ? world_.remote->SpeedIncreaseSteps() : kNoSteps;
    float speed = game.PreviousPlayerRunSpeed;
    // Without any step the speed holds where it is: there is nothing to climb.
    if (!steps.empty()) {
        const int last = static_cast<int>(steps.size()) - 1;
        int& index = game.SpeedIncreaseStepIndex;
        // The index moves at most one entry per call, so a jump in timeRunning is caught up over
        // several frames. With times 0, 10 and 30, index 0 and timeRunning 12, the second entry's
        // time is reached and its increase already applies in this call.
        if (index < last) {
            if (index < 0)
                index = 0;
            if (timeRunning >= steps[static_cast<size_t>(index) + 1].time)
                ++index;
        } else {
            // An index beyond a shorter list is pulled back: 5 with three entries becomes 2.
            index = last;
        }
        if (!game.InBossFight)
            speed += steps[static_cast<size_t>(index)].increase * step;
    }
    return speed;
}

void GamePlayer::UpdateRunSpeed(float step) {
    GameData& game = Game();
    // Both are easing fractions, clamped so that a long frame cannot overshoot the target. A step
    // of 0.02 gives b = 0.006 and c = 0.02.
    const float b = eng::Clamp01(step * 0.3f);
    const float c = eng::Clamp01(step);

    if (game.GameState != GameState::Pause && !game.InCutscene) {
        if (TutorialComplete() && !game.InBossFight)
            timeRunning += step;

        bool multiply = true;
        // The portal speed is rebuilt from its base each frame and leaves PreviousPlayerRunSpeed
        // alone, so the track's climb later resumes where it stopped.
        if (game.inRacingPortal) {
            multiply = false;
            if (game.portalCrashedTimeLeft > 0)
                game.portalCrashedTimeLeft -= step;
            HoverboardController* board = HoverboardControl.Get();
            if (game.nitroTimeLeft > 0)
                game.nitroTimeLeft -= step;
            else if (board)
                board->DisableNitro();
            if (game.boostPadTimeLeft > 0)
                game.boostPadTimeLeft -= step;
            else if (board)
                board->DisableBoost();
            const float slow = game.slowPadAndCrashPortalSpeedMod;
            // The modifiers add up: on a slow pad during a crash, the same slow amount counts
            // twice.
            const float modifier =
                (game.isOnSlowPad() ? slow : 0.0f) + (game.portalCrashedTimeLeft > 0 ? slow : 0.0f) +
                (game.boostPadTimeLeft > 0 ? game.boostPadPortalSpeedMod + game.currentBoardSpeedpadAdd
                                           : 0.0f) +
                (game.nitroTimeLeft > 0 ? game.nitroPortalSpeedMod : 0.0f);
            game.PlayerRunSpeed = game.basePortalSpeed + modifier;
        } else if (game.inShootingPortal) {
            multiply = false;
            game.PlayerRunSpeed = game.baseShootingPortalSpeed;
        } else if (editorTest.active && !editorTest.incrementing) {
            game.PlayerRunSpeed = editorTest.speed;
        } else {
            // The clamped speed is stored before any state multiplier is applied, so boosts and
            // pads never compound into the next frame's climb.
            game.PlayerRunSpeed = std::clamp(BaseRunSpeed(step), game.speeds.MinSpeed, game.speeds.MaxSpeed);
            game.PreviousPlayerRunSpeed = game.PlayerRunSpeed;
        }
        // A portal's own speed is not the track's: what spawns ahead still follows the run's base.
        if (multiply)
            game.PlayerSpawnSpeed = game.PlayerRunSpeed;

        if (multiply) {
            const float base = game.PlayerRunSpeed;
            const stCell* cell = CurrentCell();
            switch (currentPlayerState) {
            case PlayerState::OnHill:
            case PlayerState::MegaRamp:
                if (!cell || cell->CellType != enCellType::Mega_Ramp_Start) {
                    // The hill speed ignores the base: as hillMult eases from 1 towards 2, the
                    // speed goes from 0.5 towards 1.
                    hillMult += b * (2 - hillMult);
                    BoostMult += c * (1 - BoostMult);
                    game.PlayerRunSpeed = hillMult * 0.5f;
                }
                break;
            case PlayerState::PinataRocket:
                BoostMult += b * (rocketSpeed - BoostMult);
                game.PlayerRunSpeed = BoostMult * 0.4f;
                break;
            case PlayerState::Boosting:
                BoostMult += b * (boostingSpeed - BoostMult);
                // Boosting also draws the run clock towards 60, so BaseRunSpeed reaches later
                // steps sooner. With b = 0.01, a clock of 20 becomes 20.4.
                timeRunning += b * (60 - timeRunning);
                game.PlayerRunSpeed = base * BoostMult;
                break;
            default: {
                // The hill factor restarts at once for the next hill, while BoostMult eases back
                // to 1 so that the end of a boost is gradual.
                hillMult = 1;
                BoostMult += c * (1 - BoostMult);
                float speed = base * BoostMult;
                if (game.isOnSlowPad())
                    speed *= 0.75f;
                if (game.boostPadTimeLeft > 0) {
                    // The frame in which the timer runs out still gets the boost. With a slow pad
                    // as well, the factors combine to 0.75 * 1.25 = 0.9375.
                    game.boostPadTimeLeft -= step;
                    speed *= 1.25f;
                } else if (HoverboardController* board = HoverboardControl.Get();
                           board && board->IsShowing()) {
                    board->Hide();
                    if (playerAnim)
                        playerAnim->PlayRun(true);
                    board->DisableBoost();
                }
                game.PlayerRunSpeed = speed;
                break;
            }
            }
        }

        // Applied after the spawn and stored speeds are taken, so a lesson's factor of 0 halts the
        // runner without losing the pace.
        game.PlayerRunSpeed *= game.TutorialSpeed;

        if (currentPlayerState != PlayerState::Dead) {
            // A stumble slows the movement only; the score below uses the undivided speed. At
            // speed 1.3 the runner covers 1 cell per second, yet a step of 0.02 with multiplier 2
            // scores 0.02 * 100 * 1.3 * 2 = 5.2.
            const float speed = stumble > 0 ? game.PlayerRunSpeed / 1.3f : game.PlayerRunSpeed;
            const float amount = PlayerUpdateTimeMultiplier * step * speed;
            game.PlayerMovementAmount = amount;
            PlayerTimer += amount;
            game.PlayerMovementThisFrame += amount;
            scoreAddition = step * 100 * game.PlayerRunSpeed * static_cast<float>(game.ScoreMultiplier());
            game.AddScoreToRun(scoreAddition);
        }
    }

    // Outside the pause check, so a queued jump can lapse even while the run is halted.
    if (jumpQueued_ && jumpQueue.Expired(GameTime()))
        jumpQueued_ = false;
}

// Spends the whole collected count at once. UpdateRunSpeed then counts nitroTimeLeft down and
// turns the board's nitro off; without a board the speed gain still applies.
void GamePlayer::CheckUseNitro() {
    GameData& game = Game();
    if (!game.inRacingPortal || game.nitroCollected < game.maxNitroToBeginUsing)
        return;
    if (HoverboardController* board = HoverboardControl.Get())
        board->EnableNitro();
    game.nitroTimeLeft = game.nitroBaseTime;
    game.nitroCollected = 0;
}

} // namespace fq
