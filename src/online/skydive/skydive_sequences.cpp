// The scripted parts of the skydiving scene: the fade-in, the race's countdown and start line,
// the glider with the finish cut-scene and the wait for the racers, and the crash of a failed
// intro dive. Each ends by handing back to the main scene.
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/dive_joystick.h"
#include "online/skydive/skydive_ai.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_world.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fq {

namespace {

// Plays the scripted stretches of a dive as coroutines that move a frame at a time and write to
// the SkydiveManager they are given. IEventStart counts down with IAnimateStartLine running beside
// it, then opens the controls, coins and racers. IDeployGlider closes a successful dive and
// IEndCutscene a failed one; both stop the coins, move the character into a separate set, fade to
// white and finish with Exit, passing false for success and true for failure. Scene references are
// mostly fetched again after a wait and tested for null, so an absent piece is skipped while the
// sequence runs on.
eng::Rgba8 White(float alpha) {
    return eng::PackRgba(255, 255, 255,
                         static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)));
}

// Any opacity above zero also switches the image on, so the closing fades need no activation of
// their own. Zero switches it off, so no invisible image stays active over the scene.
void SetFade(SkydiveManager& self, float alpha) {
    if (eng::ui::Image* fade = self.screenFadeImage.Get()) {
        fade->color = White(alpha);
        fade->GetObject().SetActive(alpha > 0.0f);
    }
}

// The spherical interpolation of two points about the origin, as a dive's swing reads.
eng::Vec3 Slerp(eng::Vec3 a, eng::Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = glm::length(a), lb = glm::length(b);
    // A point at the origin has no direction, and normalising it would divide by zero, so the
    // blend is a straight line there.
    if (la < 1e-6f || lb < 1e-6f)
        return eng::Lerp(a, b, t);
    const eng::Vec3 na = a / la, nb = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float d = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(d);
    // For nearly parallel directions sin(angle) approaches zero and the weights below would divide
    // by it; a straight line is as good over so small an arc.
    if (angle < 1e-4f)
        return eng::Lerp(a, b, t);
    const float s = std::sin(angle);
    const eng::Vec3 dir = na * (std::sin((1 - t) * angle) / s) + nb * (std::sin(t * angle) / s);
    // Direction and distance are blended separately. From (2,0,0) to (0,4,0) at t = 0.5 the
    // direction is (0.707, 0.707, 0) and the length 3, giving about (2.12, 2.12, 0).
    return dir * (la + (lb - la) * t);
}

// Clearing the local pose makes the character take on the holder's place, tilt and size. It also
// undoes what the sequences did before: the glider's backward tilt, or the shrinking of the failed
// dive, which would otherwise leave the character invisible in its new set.
void Reparent(eng::Object& character, eng::Object* holder, int layer) {
    character.SetParent(holder, false);
    character.SetLocalPosition(eng::Vec3(0.0f));
    character.SetLocalRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    character.SetLocalScale(eng::Vec3(1.0f));
    character.SetLayerRecursively(layer);
}

float Dt(SkydiveManager* self) {
    return self->Time().deltaTime;
}

// The start or finish line at an opacity, its colours kept: its banner and its label (and the
// label's outline) fade together, so no text is left hanging over a banner that has gone.
void SetLineAlpha(SkydiveManager* self, float alpha) {
    eng::Object* line = self->eventStartFinishLine.Get();
    if (!line)
        return;
    // The clamp matters because the fades pass 1 - t and their last step overshoots: t = 1.02
    // gives -0.02, which must become 0 before the unsigned conversion.
    const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    // Alpha is the top byte of the packed colour, so the lower 24 bits keep the tint. An opacity
    // of 0.5 becomes 128, or 0x80 in that byte.
    const auto withAlpha = [a](eng::Rgba8 colour) { return (colour & 0x00FFFFFFu) | (a << 24); };
    std::vector<eng::ui::Image*> images;
    line->GetComponentsInChildren(images, true);
    for (eng::ui::Image* image : images)
        image->color = withAlpha(image->color);
    std::vector<eng::ui::Text*> texts;
    line->GetComponentsInChildren(texts, true);
    for (eng::ui::Text* text : texts) {
        text->color = withAlpha(text->color);
        text->outlineColor = withAlpha(text->outlineColor);
    }
}

} // namespace

// Starts at full white and clears in half a second, as t gains twice the frame time.
eng::Routine FadeOut(SkydiveManager* self) {
    for (float t = 0.0f; t < 1.0f;) {
        SetFade(*self, 1.0f - t);
        co_await eng::NextFrame{};
        t += 2.0f * Dt(self);
    }
    // The loop ends without drawing the step that reaches 1, so this call removes the last trace
    // of white and switches the image off.
    SetFade(*self, 0.0f);
}

// Grows the line over timeToAnimate seconds, which must be above zero because it is a divisor,
// then fades it in a third of a second. With the 3 seconds IEventStart passes, full size is
// reached at about the moment "GO!" begins to appear.
eng::Routine IAnimateStartLine(SkydiveManager* self, float timeToAnimate) {
    eng::Object* line = self->eventStartFinishLine.Get();
    if (!line)
        co_return;
    line->SetLocalScale(eng::Vec3(0.0f));
    SetLineAlpha(self, 1.0f);
    line->SetActive(true);
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t += Dt(self) / timeToAnimate;
        if (eng::Object* l = self->eventStartFinishLine.Get())
            l->SetLocalScale(eng::Vec3(std::min(t, 1.0f)));
    }
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t += 3.0f * Dt(self);
        SetLineAlpha(self, 1.0f - t);
    }
    // The finish uses this same object, so it is put away here until IAnimateFinishLine resets its
    // scale and opacity.
    eng::SetActive(self->eventStartFinishLine, false);
}

// Growth follows the distance left and not a clock, so the routine waits here until other code
// brings distanceToFinishNormalised down to zero.
eng::Routine IAnimateFinishLine(SkydiveManager* self) {
    eng::Object* line = self->eventStartFinishLine.Get();
    if (!line)
        co_return;
    line->SetLocalScale(eng::Vec3(0.0f));
    SetLineAlpha(self, 1.0f);
    line->SetActive(true);
    while (self->distanceToFinishNormalised > 0) {
        // The line stays at zero size until the last fifth of the course: 0.2 left gives scale 0,
        // 0.1 gives 0.5 and 0.02 gives 0.9.
        if (eng::Object* l = self->eventStartFinishLine.Get())
            l->SetLocalScale(eng::Vec3(1.0f - eng::Clamp01(self->distanceToFinishNormalised * 5.0f)));
        co_await eng::NextFrame{};
    }
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t += 3.0f * Dt(self);
        SetLineAlpha(self, 1.0f - t);
    }
    eng::SetActive(self->eventStartFinishLine, false);
}

eng::Routine IEventStart(SkydiveManager* self) {
    co_await eng::WaitSeconds{0.5f};
    eng::ui::Text* text = self->eventCountdownText.Get();
    auto style = [self](float scale, float alpha) {
        if (eng::ui::Text* t = self->eventCountdownText.Get()) {
            t->GetObject().SetLocalScale(eng::Vec3(scale, scale, 1.0f));
            t->color = White(alpha);
            t->outlineColor = (t->outlineColor & 0x00FFFFFFu) |
                              (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) << 24);
        }
    };
    // The label is made transparent and double-sized before it is switched on, so it never flashes
    // up in an earlier look.
    if (text) {
        style(2.0f, 0.0f);
        text->SetText("3");
        text->GetObject().SetActive(true);
    }
    // Started as a routine of its own, not awaited, so that the line grows while the numbers
    // count.
    self->StartRoutine(IAnimateStartLine(self, 3.0f));
    static constexpr const char* kSteps[] = {"3", "2", "1", "GO!"};
    for (int step = 0; step < 4; ++step) {
        if (eng::ui::Text* t = self->eventCountdownText.Get())
            t->SetText(kSteps[step]);
        // Each step shrinks from double to normal size while fading in, over half a second. With
        // the pause after a digit, "3", "2" and "1" take about a second apiece.
        for (float t = 0.0f; t < 1.0f;) {
            style(eng::Lerp(2.0f, 1.0f, t), t);
            co_await eng::NextFrame{};
            t += 2.0f * Dt(self);
        }
        style(1.0f, 1.0f);
        // "GO!" skips the pause, so control passes to the player as soon as the word has settled.
        if (step < 3) {
            SkydiveAudio::PlayCountdown();
            co_await eng::WaitSeconds{0.5f};
        }
    }
    SkydiveAudio::PlayCountdownGo();
    if (DiveJoystick* stick = self->joystick.Get())
        stick->GetObject().SetActive(true);
    // These two flags are static, shared beyond this one manager object; IDeployGlider and
    // IEndCutscene both clear them again when the dive ends.
    SkydiveManager::CanSpawnCoins = SkydiveManager::CanCollectCoins = true;
    self->canUpdateAltimeter = true;
    self->eventLaunching = false;
    if (SkydiveAI* ai = self->aiManager.Get())
        ai->StartAI();
    GameData* game = self->World().game;
    // With a fuel count of 5 or more the rocket and its buttons appear; with 4 or fewer the bars
    // show the share gathered so far. Without game data neither is touched.
    if (game && game->SkyDivingFuel > 4) {
        self->ShowFuelButtons(true);
        eng::SetActive(self->playerRocket, true);
    } else if (game) {
        self->SetFuelBars(static_cast<float>(game->SkyDivingFuel) / SkydiveManager::FuelToEnableRocket, true);
    }
    co_await eng::WaitSeconds{0.5f};
    if (eng::ui::Text* t = self->eventCountdownText.Get())
        t->GetObject().SetActive(false);
}

// Here t runs at twice real time: the glider opens at 0.3 (0.15 seconds in), the move starts at
// 0.75 (0.375 seconds) and the loop ends at 1.5 (0.75 seconds).
eng::Routine IDeployGlider(SkydiveManager* self) {
    static constexpr float kStart = -20.0f, kEnd = -50.0f;
    float t = 0.0f;
    bool deployed = false;
    const eng::Vec3 startPos =
        self->playerObject.Get() ? self->playerObject->LocalPosition() : eng::Vec3(0.0f);
    // A stumble trigger still pending could otherwise cut in on the glider animation.
    if (eng::Animator* a = self->playerAnims.Get())
        a->ResetTrigger("Stumble");
    while (t < 1.5f) {
        t += 2.0f * Dt(self);
        eng::Object* character = self->playerObject.Get();
        if (character)
            character->SetLocalRotation(glm::slerp(eng::EulerDegrees(kStart, 0, 0),
                                                   eng::EulerDegrees(kEnd, 0, 0), std::min(t, 1.0f)));
        // The flag makes the opening, its sound and the end of coin collecting happen once, though
        // the condition stays true for the rest of the loop.
        if (!deployed && t >= 0.3f) {
            deployed = true;
            eng::SetActive(self->playerParachute, true);
            self->Trigger("OpenGlider");
            SkydiveManager::CanCollectCoins = SkydiveManager::CanSpawnCoins = false;
            SkydiveAudio::PlayParachuteOpen();
        }
        // Subtracting the threshold starts the blend at zero, so the character leaves startPos
        // without a jump.
        if (character && t >= 0.75f)
            character->SetLocalPosition(Slerp(startPos, {0.0f, 3.0f, -5.0f}, t - 0.75f));
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{0.5f};

    // The finish cut-scene: the character under its glider against the sky, with the racers.
    eng::SetActive(self->endCutsceneHolder, true);
    if (eng::Object* character = self->playerObject.Get())
        Reparent(*character, self->endCutsceneCharacterHolder.Get(), 22);
    SkydiveWorld& world = self->World();
    if (self->IsEventRace() && world.random && world.characterModel) {
        for (const eng::Ref<eng::Object>& anchor : self->endCutsceneAIHolders) {
            eng::Object* at = anchor.Get();
            if (!at || world.characterCount <= 0)
                continue;
            // Every anchor draws independently, so two racers may share a model.
            const eng::Object* model = world.characterModel(world.random->Range(0, world.characterCount));
            if (!model)
                continue;
            eng::Object& racer = self->GetScene().Instantiate(*model, at);
            Reparent(racer, at, 22);
            // The models handed out for copying are kept switched off, so the copy has to be
            // switched on.
            racer.SetActive(true);
            if (world.parachuteModel && world.parachuteCount > 0)
                if (const eng::Object* chute =
                        world.parachuteModel(world.random->Range(0, world.parachuteCount))) {
                    eng::Object& c = self->GetScene().Instantiate(*chute, &racer);
                    c.SetLocalPosition({0.0f, 0.755f, 0.173f});
                    c.SetActive(true);
                    // Reparent set the racer's layers before the glider was attached, so the
                    // glider needs its own call.
                    c.SetLayerRecursively(22);
                }
            if (eng::Animator* a = racer.GetComponentInChildren<eng::Animator>(true)) {
                // The controller is replaced before the trigger is set, so that GliderLoop goes to
                // the skydiving controller.
                if (self->skydivingAnimatorController)
                    a->SetController(self->skydivingAnimatorController);
                a->SetTrigger("GliderLoop");
            }
        }
    }
    co_await eng::WaitSeconds{2.0f};

    if (!self->IsEventRace()) {
        self->LogAnalytics("Skydiving", "Completed");
    } else {
        eng::SetActive(self->waitingToFinishObject, true);
        float waitTime = 0;
        while (self->aiManager.Get() && !self->aiManager->HasAllAIFinished()) {
            co_await eng::WaitSeconds{0.25f};
            waitTime += 0.25f;
            // The wait for slow racers is capped. Sixteen polls make exactly 4.0, which does not
            // pass the test, so the break comes on the seventeenth, at 4.25 seconds.
            if (waitTime > 4.0f)
                break;
        }
        // Runs whether the racers all finished or the wait ran out, and before
        // playerFinishPosition is read for the analytics event.
        if (SkydiveAI* ai = self->aiManager.Get())
            ai->SetFinishPositions();
        eng::SetActive(self->waitingToFinishObject, false);
        if (world.analytics)
            world.analytics->Analytics().LogEvent(
                "EventHubSkyDiving",
                {WFAnalyticsParameter("Action", "CompletedGame"),
                 WFAnalyticsParameter("value",
                                      static_cast<int64_t>(MenuEventComplete::playerFinishPosition))});
    }
    for (float f = 0.0f; f < 1.0f;) {
        co_await eng::NextFrame{};
        f += Dt(self);
        SetFade(*self, f);
    }
    // Leaving comes after the fade, so the change of scene happens behind full white.
    self->Exit(false);
}

eng::Routine IEndCutscene(SkydiveManager* self) {
    self->canUpdateAltimeter = false;
    self->inCutscene = true;
    SkydiveAudio::StopWarning();
    SkydiveManager::CanCollectCoins = SkydiveManager::CanSpawnCoins = false;
    // All three landing sets are switched off first, so the pick below leaves exactly one on.
    // Without a random source it is the robot base.
    eng::SetActive(self->endCutsceneFailedRobotBase, false);
    eng::SetActive(self->endCutsceneFailedSuburbs, false);
    eng::SetActive(self->endCutsceneFailedWoodland, false);
    self->LogAnalytics("Skydiving", "Failed");
    const int pick = self->World().random ? self->World().random->Range(0, 3) : 0;
    eng::SetActive(pick == 0   ? self->endCutsceneFailedRobotBase
                   : pick == 1 ? self->endCutsceneFailedSuburbs
                               : self->endCutsceneFailedWoodland,
                   true);
    self->Trigger("Falling");
    SkydiveAudio::PlayFallScream();
    // From here this routine moves the character itself.
    self->canUpdatePosition = false;
    eng::SetActive(self->normalSkydivingUIHolder, false);
    eng::SetActive(self->eventSkydivingUIHolder, false);
    if (DiveJoystick* stick = self->joystick.Get())
        stick->GetObject().SetActive(false);
    eng::SetActive(self->altimeterAlertObject, false);
    eng::SetActive(self->altimeterWarningBackgroundObject, false);
    eng::SetActive(self->swipeControlTextObject, false);
    self->canShowAltimeterWarning = false;

    // For one second the character drifts forward along z and shrinks away, which hides its move
    // into the landing set.
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t += Dt(self);
        if (eng::Object* character = self->playerObject.Get()) {
            eng::Vec3 p = character->LocalPosition();
            p.z += 0.2f;
            character->SetLocalPosition(p);
            character->SetLocalScale(eng::Vec3(eng::Lerp(1.0f, 0.0f, t)));
        }
    }
    if (PlayerDiveTrails* trails = self->playerTrails.Get())
        trails->DestroyTrails();
    eng::SetActive(self->endCutsceneFailedHolder, true);
    if (eng::Object* character = self->playerObject.Get())
        Reparent(*character, self->endCutsceneFailedCharacterHolder.Get(), 21);
    bool triggeredLand = false;
    // The holder drops from 3 units up to its resting place in a second, carrying the character,
    // whose own local position stays at zero.
    for (float t = 0.0f; t < 1.0f;) {
        co_await eng::NextFrame{};
        t += Dt(self);
        if (eng::Object* holder = self->endCutsceneFailedCharacterHolder.Get())
            holder->SetLocalPosition(eng::Lerp(eng::Vec3(0.0f, 3.0f, 0.0f), eng::Vec3(0.0f), t));
        // The landing animation starts a tenth of a second before touchdown, and the flag keeps it
        // from being triggered again on later frames.
        if (!triggeredLand && t >= 0.9f) {
            triggeredLand = true;
            self->Trigger("FallingLand");
        }
    }
    SkydiveAudio::PlayFallDeath();
    co_await eng::WaitSeconds{1.0f};
    for (float f = 0.0f; f < 1.0f;) {
        co_await eng::NextFrame{};
        f += Dt(self);
        SetFade(*self, f);
    }
    self->Exit(true);
}

} // namespace fq
