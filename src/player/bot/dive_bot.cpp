#include "player/bot/dive_bot.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {
constexpr int64_t kBotFinger = 4242;
}

void DiveBot::Start() {
    // A player opens the glider somewhere between halfway and the warning.
    deployAt = random_.Range(45.0f, 110.0f);
}

void DiveBot::OnDisable() {
    Release();
}

float DiveBot::ChooseLane(const DiveView& view) const {
    float best = view.aim, bestScore = -1e9f;
    for (float lane : kLanes) {
        float score = 0;
        for (const DiveView::Thing& thing : view.ahead) {
            const float dz = thing.z - view.z;
            if (dz < 0.0f || dz > kLookAhead)
                continue;
            // Where the diver will be when it meets the thing: it slides at about 0.9 a second
            // and falls at 10 or more.
            const float reach = std::abs(lane - view.x) / 0.9f * 10.0f;
            const float weight = dz < reach ? 0.3f : 1.0f; // too late to be sure of it
            const float apart = std::abs(thing.x - lane);
            if (thing.harmful && apart < 0.4f)
                score -= 10.0f * weight * (1.0f + (kLookAhead - dz) / kLookAhead);
            else if (!thing.harmful && apart < 0.3f)
                score += thing.worth * weight * (kLookAhead - dz) / kLookAhead;
        }
        score -= std::abs(lane - view.aim) * 0.2f; // a little loyalty to the current line
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void DiveBot::Hold(const char* key) {
    if (heldKey_ == key)
        return;
    eng::Input& input = GetEngine().GetInput();
    if (heldKey_)
        input.OnKey(heldKey_, false);
    heldKey_ = key;
    if (heldKey_)
        input.OnKey(heldKey_, true);
}

void DiveBot::Release() {
    Hold(nullptr);
    if (fingerDown_) {
        GetEngine().GetInput().OnFingerCancel(kBotFinger);
        fingerDown_ = false;
    }
}

bool DiveBot::Tap(const std::string& fieldName) {
    eng::ui::Button* button = GetEngine().Ui().FindButton(fieldName);
    if (!button || !button->GetObject().ActiveInHierarchy() || !button->IsInteractable())
        return false;
    const eng::ui::RectTransform* rect = button->GetRect();
    if (!rect)
        return false;
    const eng::Vec2 at = rect->ScreenRect().Center();
    eng::Input& input = GetEngine().GetInput();
    input.OnFingerDown(kBotFinger, at.x, at.y);
    tapAt_ = at;
    fingerDown_ = true;
    sinceGesture_ = 0;
    return true;
}

void DiveBot::Update() {
    eng::Input& input = GetEngine().GetInput();
    if (fingerDown_) { // a tap is a press in one frame and a release in the next
        input.OnFingerUp(kBotFinger, tapAt_.x, tapAt_.y);
        fingerDown_ = false;
    }
    if (!enabled || !look) {
        Hold(nullptr);
        return;
    }
    const std::optional<DiveView> view = look();
    if (!view) {
        Hold(nullptr);
        return;
    }
    sinceGesture_ += Time().unscaledDeltaTime;
    auto showing = [&](const char* name) {
        return std::find(view->buttons.begin(), view->buttons.end(), name) != view->buttons.end();
    };
    if (sinceGesture_ > kGestureGap) {
        if (view->intro && view->distanceLeft <= deployAt) {
            if (Tap(showing("largeDeployButton") ? "largeDeployButton" : "smallDeployButton"))
                return;
        }
        for (const char* rocket : {"fuelBoostButton", "swipeFuelBoostButton"})
            if (showing(rocket) && Tap(rocket))
                return;
    }
    if (!view->steering) {
        Hold(nullptr);
        return;
    }
    const float lane = ChooseLane(*view);
    if (view->swipes) {
        // One press, one swipe, a step of the aim at a time; course x falls to the right.
        Hold(nullptr);
        if (sinceGesture_ > kGestureGap && std::abs(lane - view->aim) > 0.01f) {
            Hold(lane < view->aim ? "right" : "left");
            sinceGesture_ = 0;
        }
        return;
    }
    // The stick: held right aims at the right lane, left at the left one, centred at the middle.
    Hold(lane < -0.01f ? "right" : lane > 0.01f ? "left" : nullptr);
}

} // namespace fq
