/*
 * Queues messages and shows them one at a time in a modal panel, with coroutines for the pop-in
 * and for collecting a reward. Show only adds to the queue; Update or a finishing message takes
 * the front entry and opens it through ShowMsgDialog, while IShowReward opens its form itself
 * without queuing it. Clicks, the back gesture and CloseOpenMessageBox end in FinishMsgDialog,
 * directly or after the collect animation. They share currentMessage_, answered_, collecting_ and
 * serial_, which Open sets together, so a new way to open a message has to go through Open.
 */
#include "services/msgbox/wf_msgbox.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "services/tweens/wf_ienum_utility.h"
#include "services/ui/menu_sounds.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// Timeline of an opening box: the fade starts at 0 s, the pop starts at 0.1 s while the fade is
// still running, and the pop takes another 0.2 s, so the box is at rest after about 0.3 s.
constexpr float kFadeSeconds = 0.2f;
constexpr float kPopDelaySeconds = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;

std::string Upper(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte characters are above 0x7f and stay as they are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

template <class T> void SetActive(const eng::Ref<T>& behaviour, bool active) {
    if (T* b = behaviour.Get())
        b->GetObject().SetActive(active);
}

// An Object is scaled itself, a component through the object it sits on. An empty reference is
// skipped, so optional parts need no check at the call.
template <class T> void SetScale(const eng::Ref<T>& ref, eng::Vec3 scale) {
    if constexpr (std::is_same_v<T, eng::Object>) {
        if (eng::Object* o = ref.Get())
            o->SetLocalScale(scale);
    } else if (T* b = ref.Get()) {
        b->GetObject().SetLocalScale(scale);
    }
}

// Spherical interpolation of two vectors as points: the direction turns, the length is
// interpolated linearly. Straight interpolation when either is (nearly) zero.
eng::Vec3 SlerpVector(eng::Vec3 a, eng::Vec3 b, float t) {
    t = eng::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f)
        return glm::mix(a, b, t);
    const eng::Vec3 da = a / la, db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
    const float length = glm::mix(la, lb, t);
    // For nearly equal directions sin(angle) is close to zero and the division below would blow
    // up, so the directions are mixed directly.
    if (angle < 1e-5f)
        return glm::mix(da, db, t) * length;
    if (angle > 3.14159f) // opposite: no plane to turn in
        return glm::mix(a, b, t);
    const float s = std::sin(angle);
    const eng::Vec3 d = (std::sin((1.0f - t) * angle) / s) * da + (std::sin(t * angle) / s) * db;
    return d * length;
}

// A plain number: whole amounts without a decimal point or exponent, others in the shortest
// form that reads back the same.
std::string PlainNumber(float amount) {
    // The 1e15 bound keeps the cast to long long in range, and the finite test sends infinities
    // and NaN to the general format. 250.0f becomes "250", 2.5f becomes "2.5".
    if (std::isfinite(amount) && std::abs(amount) < 1e15f && std::trunc(amount) == amount)
        return fmt::format("{}", static_cast<long long>(amount));
    return fmt::format("{}", amount);
}

} // namespace

// --- static operations ---

WFMsgBox* WFMsgBox::Instance() {
    WFMsgBox* box = instance_.Get();
    // An object already marked for destruction counts as gone, even if the reference still
    // resolves to it.
    return box && !box->GetObject().PendingDestroy() ? box : nullptr;
}

void WFMsgBox::Show(std::string_view title, std::string_view message) {
    Show(title, message, WFMsgBoxType::OK, {});
}

void WFMsgBox::Show(std::string_view title, std::string_view message, WFMsgBoxType type) {
    Show(title, message, type, {});
}

void WFMsgBox::Show(std::string_view title, std::string_view message, WFMsgBoxType type,
                    WFMsgBoxHandler handler) {
    WFMsgBox* box = Instance();
    // Without a box the message is lost and its handler is not called, unlike the missing-part
    // case further down, which does answer.
    if (!box) {
        eng::Log::Warning("WFMsgBox: Show() - _Instance is null!!!");
        return;
    }
    if (box->CanMsgBoxShow()) {
        // Nothing appears yet: the message waits for Update or for the open message to finish. The
        // title is put in capitals here, which is why reward titles, which skip this path, keep
        // their case.
        box->messageBoxQueue_.push_back({Upper(title), std::string(message), type, std::move(handler)});
        return;
    }
    if (handler) {
        eng::Log::Warning("WFMsgBox: Show() - Could not show message box so invoking function");
        // The handler runs inside this call, before Show returns, so a caller must be ready for an
        // immediate answer.
        handler(type == WFMsgBoxType::OK ? WFMsgBoxResponse::OK : WFMsgBoxResponse::YES);
    }
}

void WFMsgBox::ShowReward(std::string_view title, std::string_view sprite, float amount,
                          WFMsgBoxHandler handler) {
    // The coroutine gets its own strings because it can wait over many frames, long after the
    // caller's views may have gone.
    if (WFMsgBox* box = Instance())
        box->StartRoutine(
            box->IShowReward(std::string(title), std::string(sprite), amount, std::move(handler)));
}

void WFMsgBox::CloseOpenMessageBox() {
    WFMsgBox* box = Instance();
    if (!box)
        return;
    // The queue has to be emptied first: FinishMsgDialog opens the next waiting message, so
    // dismissing first would bring up another box. An open reward is not closed at once but
    // collected, with its animation.
    box->messageBoxQueue_.clear();
    if (box->currentMessage_)
        box->Dismiss();
}

bool WFMsgBox::IsShowingDialog() {
    const WFMsgBox* box = Instance();
    return box && box->currentMessage_.has_value();
}

// --- instance ---

bool WFMsgBox::CanMsgBoxShow() const {
    // Only the first missing part is reported. The reward parts, the background and the close
    // buttons are not required here; the code that uses them checks each one itself.
    const char* missing = nullptr;
    if (!PanelParent)
        missing = "PanelParent";
    else if (!ScaleParent)
        missing = "ScaleParent";
    else if (!TitleLabel)
        missing = "TitleLabel";
    else if (!MainTextLabel)
        missing = "MainTextLabel";
    else if (!ButtonYes)
        missing = "ButtonYes";
    else if (!ButtonNo)
        missing = "ButtonNo";
    else if (!ButtonOk)
        missing = "ButtonOk";
    if (missing) {
        eng::Log::Warning("WFMsgBox: {} is null", missing);
        return false;
    }
    return true;
}

void WFMsgBox::ShowOkDialogFromExternalRequest(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    // Splits at every '#', keeping empty pieces: "A#B#C" gives three parts and shows A with B,
    // ignoring C, and "A#" shows A with an empty message.
    for (size_t at; (at = text.find('#', from)) != std::string_view::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    if (parts.size() >= 2)
        Show(parts[0], parts[1], WFMsgBoxType::OK);
}

void WFMsgBox::Awake() {
    instance_ = this;
}

void WFMsgBox::OnDestroy() {
    // A box that woke later has taken over instance_, so an older one going away must not withdraw
    // it.
    if (instance_.Get() == this)
        instance_ = {};
}

void WFMsgBox::Start() {
    // With a required part missing no button is connected at all, including the optional ones.
    if (!CanMsgBoxShow())
        return;
    const auto listen = [this](const eng::Ref<eng::ui::Button>& button, void (WFMsgBox::*click)()) {
        if (eng::ui::Button* b = button.Get())
            clicks_.push_back(b->onClick.Subscribe([this, click] { (this->*click)(); }));
    };
    listen(ButtonYes, &WFMsgBox::ButtonYesOnClick);
    listen(ButtonNo, &WFMsgBox::ButtonNoOnClick);
    listen(ButtonOk, &WFMsgBox::ButtonOkOnClick);
    listen(ButtonClose, &WFMsgBox::ButtonCloseOnClick);
    listen(backgroundCloseButton, &WFMsgBox::ButtonCloseOnClick);
    listen(ButtonGet, &WFMsgBox::ButtonGetOnClick);
}

void WFMsgBox::Update() {
    if (!currentMessage_) {
        if (!messageBoxQueue_.empty()) {
            WFMsgBoxMessage next = std::move(messageBoxQueue_.front());
            messageBoxQueue_.pop_front();
            ShowMsgDialog(std::move(next));
        } else {
            HidePanel();
        }
        // The back gesture is not looked at in the frame that opens a message from here, so one
        // press cannot both precede a box and dismiss it.
        return;
    }
    eng::Input& input = GetEngine().GetInput();
    const auto& gestures = input.Gestures();
    if (std::find(gestures.begin(), gestures.end(), eng::Gesture::Back) != gestures.end()) {
        // The key is the box's for the rest of the frame: a screen reading it later would find
        // no box open any more and act on it too (the hub would ask again whether to quit).
        input.ClaimKeys();
        Dismiss();
    }
}

void WFMsgBox::ButtonYesOnClick() {
    FinishMsgDialog(WFMsgBoxResponse::YES);
}
void WFMsgBox::ButtonNoOnClick() {
    FinishMsgDialog(WFMsgBoxResponse::NO);
}
void WFMsgBox::ButtonOkOnClick() {
    FinishMsgDialog(WFMsgBoxResponse::OK);
}
void WFMsgBox::ButtonGetOnClick() {
    StartCollect();
}
void WFMsgBox::ButtonCloseOnClick() {
    // The form is told from whether the OK button is really visible, its parents included. The
    // reward form hides the body that holds it, so a close there answers NO.
    const eng::ui::Button* ok = ButtonOk.Get();
    FinishMsgDialog(ok && ok->GetObject().ActiveInHierarchy() ? WFMsgBoxResponse::OK : WFMsgBoxResponse::NO);
}

void WFMsgBox::Dismiss() {
    if (!currentMessage_)
        return;
    switch (currentMessage_->MsgType) {
    case WFMsgBoxType::YES_NO:
        FinishMsgDialog(WFMsgBoxResponse::NO);
        break;
    case WFMsgBoxType::GET:
        // A reward cannot be declined this way: dismissing it starts the same collection as its
        // button, and the answer follows when the animation ends.
        StartCollect();
        break;
    case WFMsgBoxType::OK:
        FinishMsgDialog(WFMsgBoxResponse::OK);
        break;
    }
}

// Sets the state AnimateMsgBox starts from: parts at scale zero and the background white with zero
// alpha.
void WFMsgBox::PrepareAnimation() {
    // The reward body and the header pop in with the body, so every form eases in.
    SetScale(ScaleParent, eng::Vec3(0.0f));
    SetScale(rewardParent, eng::Vec3(0.0f));
    SetScale(headerHolder, eng::Vec3(0.0f));
    if (eng::ui::Image* background = BackgroundImage.Get())
        background->color = eng::PackRgba(255, 255, 255, 0);
}

void WFMsgBox::Open(WFMsgBoxMessage message) {
    GetObject().SetAsLastSibling(); // over every screen made after the box
    currentMessage_ = std::move(message);
    // A routine or handler that remembered the old number can tell that its message has been
    // replaced.
    ++serial_;
    answered_ = false;
    collecting_ = false;
}

void WFMsgBox::ShowMsgDialog(WFMsgBoxMessage message) {
    PrepareAnimation();
    // Checked again because a part may have gone while the message waited in the queue.
    if (!CanMsgBoxShow())
        return; // dropped, its handler not called
    Open(std::move(message));
    PanelParent->SetActive(true);
    TitleLabel->SetText(currentMessage_->Title);
    MainTextLabel->SetText(currentMessage_->Message);
    // The reward form turns this body off and its own body and header icon on, and leaves them so;
    // these lines undo that for a normal message.
    ScaleParent->SetActive(true);
    SetActive(rewardParent, false);
    SetActive(headerImage, false);
    switch (currentMessage_->MsgType) {
    case WFMsgBoxType::YES_NO:
        SetMsgBoxAsTypeYesNo();
        break;
    case WFMsgBoxType::OK:
        SetMsgBoxAsTypeOK();
        break;
    case WFMsgBoxType::GET:
        SetMsgBoxAsTypeGET();
        break;
    }
    StartAnimation();
}

void WFMsgBox::StartAnimation() {
    // An earlier run may still be in its 0.1 s wait and would pop the new message in too early.
    StopRoutine(animation_);
    animation_ = StartRoutine(AnimateMsgBox());
}

void WFMsgBox::SetButtons(bool background, bool yes, bool no, bool ok, bool get) {
    SetActive(backgroundCloseButton, background);
    SetActive(ButtonYes, yes);
    SetActive(ButtonNo, no);
    SetActive(ButtonOk, ok);
    SetActive(ButtonGet, get);
}

void WFMsgBox::SetMsgBoxAsTypeYesNo() {
    SetButtons(true, true, true, false, false);
}
void WFMsgBox::SetMsgBoxAsTypeOK() {
    SetButtons(true, false, false, true, false);
}
void WFMsgBox::SetMsgBoxAsTypeGET() {
    SetButtons(false, false, false, false, true);
}

void WFMsgBox::HidePanel() {
    // Update calls this in every idle frame, so the panel is touched only while it is still on.
    if (eng::Object* panel = PanelParent.Get(); panel && panel->ActiveSelf())
        panel->SetActive(false);
}

void WFMsgBox::FinishMsgDialog(WFMsgBoxResponse response) {
    // One answer per message: a second click in the same frame, or an answer from inside the
    // handler, is ignored.
    if (!currentMessage_ || answered_)
        return;
    answered_ = true;
    if (sounds)
        sounds->PlayMenuForward();
    const uint64_t serial = serial_;
    // A copy, because the handler may cause currentMessage_ to be replaced, which would destroy
    // the function while it runs.
    if (WFMsgBoxHandler handler = currentMessage_->CallBack)
        handler(response);
    if (serial_ != serial)
        return; // the handler opened a reward pop-up; it stays
    if (!messageBoxQueue_.empty()) {
        WFMsgBoxMessage next = std::move(messageBoxQueue_.front());
        messageBoxQueue_.pop_front();
        // Cleared before the next one opens: ShowMsgDialog can drop its message, and an answered
        // one left here would stop Update from ever taking the next from the queue.
        currentMessage_.reset();
        ShowMsgDialog(std::move(next));
        return;
    }
    currentMessage_.reset();
    HidePanel();
}

void WFMsgBox::StartCollect() {
    if (!currentMessage_ || answered_ || collecting_)
        return;
    // Blocks a second collection while the routine runs. The OK answer comes only at the end of
    // IAnimateGetClick, about a second later.
    collecting_ = true;
    StartRoutine(IAnimateGetClick(serial_));
}

eng::Routine WFMsgBox::AnimateMsgBox() {
    WFIEnumUtility* tweens = WFIEnumUtility::Instance(GetEngine().Scenes());
    if (eng::ui::Image* background = BackgroundImage.Get()) {
        if (tweens)
            tweens->FadeAlpha(*background, kFadeSeconds, 1.0f);
        else
            background->color = 0xFFFFFFFFu;
    }
    // The fade is started but not awaited, so it goes on during this pause.
    co_await eng::WaitSeconds{kPopDelaySeconds};
    for (const eng::Ref<eng::Object>& part : {ScaleParent, rewardParent, headerHolder}) {
        if (eng::Object* o = part.Get()) {
            if (tweens)
                tweens->TweenScale(*o, kPopSeconds, eng::Vec3(1.0f));
            else
                o->SetLocalScale(eng::Vec3(1.0f));
        }
    }
}

eng::Routine WFMsgBox::IShowReward(std::string title, std::string sprite, float amount,
                                   WFMsgBoxHandler handler) {
    // Messages already waiting go first; Update and FinishMsgDialog drain the queue meanwhile.
    while (!messageBoxQueue_.empty())
        co_await eng::NextFrame{};
    Open({"", "", WFMsgBoxType::GET, std::move(handler)});
    SetMsgBoxAsTypeGET();
    SetActive(ScaleParent, false);
    SetActive(rewardParent, true);
    SetActive(rewardImage, true);
    SetActive(rewardText, true);
    SetActive(rewardStarburst, true);
    if (eng::ui::Text* label = TitleLabel.Get())
        label->SetText(title);
    // Kept for the collection, which draws the flying copy from it and picks the sound by it.
    rewardSprite_ = sprite;
    if (eng::ui::Image* icon = rewardImage.Get())
        icon->SetSvg(sprite);
    if (eng::ui::Image* header = headerImage.Get()) {
        header->SetSvg(sprite);
        header->GetObject().SetActive(true);
        header->GetObject().SetLocalScale(eng::Vec3(1.0f));
    }
    if (eng::ui::Text* amountLabel = rewardText.Get())
        amountLabel->SetLiteral("x" + PlainNumber(amount));
    // Scales go to zero before the panel is turned on, so the form is not seen at full size before
    // its pop.
    PrepareAnimation();
    SetActive(PanelParent, true);
    StartAnimation();
}

eng::Routine WFMsgBox::IAnimateGetClick(uint64_t serial) {
    SetActive(ButtonGet, false);
    SetActive(rewardText, false);
    SetActive(rewardStarburst, false);

    // The flying copy: a picture like the icon, under the icon's parent, from the icon's place
    // to the header's (as the last layout placed them).
    eng::Ref<eng::ui::RectTransform> copy;
    eng::Vec2 start{0.0f}, end{0.0f};
    if (eng::ui::Image* icon = rewardImage.Get(); icon && icon->GetObject().Parent()) {
        eng::Object& iconObject = icon->GetObject();
        eng::Object& flying = GetScene().CreateObject("RewardFlying", iconObject.Parent());
        auto& rect = flying.AddComponent<eng::ui::RectTransform>();
        if (const auto* iconRect = iconObject.GetComponent<eng::ui::RectTransform>()) {
            rect.anchorMin = iconRect->anchorMin;
            rect.anchorMax = iconRect->anchorMax;
            rect.pivot = iconRect->pivot;
            rect.anchoredPosition = iconRect->anchoredPosition;
            rect.sizeDelta = iconRect->sizeDelta;
            start = iconRect->anchoredPosition;
            end = start;
            // The copy shares the icon's anchors and pivot, so adding the distance between the two
            // centres lands it on the header. With start (0, 140), icon centre (360, 500) and
            // header centre (100, 200), end is (-260, -160). Without laid-out rectangles end stays
            // at start and the copy shrinks in place.
            if (const eng::ui::Image* header = headerImage.Get())
                if (const auto* headerRect = header->GetObject().GetComponent<eng::ui::RectTransform>();
                    headerRect && headerRect->LaidOut() && iconRect->LaidOut())
                    end = start + headerRect->LayoutRect().Center() - iconRect->LayoutRect().Center();
        }
        auto& picture = flying.AddComponent<eng::ui::Image>();
        picture.preserveAspect = icon->preserveAspect;
        picture.raycastTarget = false;
        picture.SetSvg(rewardSprite_);
        copy = rect;
        // The copy takes the icon's place; IShowReward turns the icon on again for the next
        // reward.
        iconObject.SetActive(false);
    }

    float t = 0.0f;
    while (t < 1.0f) {
        // A rate of 2 per second makes the flight last half a second at any frame rate. The last
        // step may pass 1, which SlerpVector clamps.
        t += 2.0f * Time().deltaTime;
        if (eng::ui::RectTransform* rect = copy.Get()) {
            rect->anchoredPosition = eng::Vec2(SlerpVector(eng::Vec3(start, 0.0f), eng::Vec3(end, 0.0f), t));
            rect->GetObject().SetLocalScale(SlerpVector(eng::Vec3(1.0f), eng::Vec3(0.0f), t));
        }
        co_await eng::NextFrame{};
    }
    if (sounds) {
        if (rewardSprite_ == coinsSprite)
            sounds->PlayCoin();
        else
            sounds->PlayMenuSpendGems();
    }
    t = 0.0f;
    while (t < 1.0f) {
        t += 2.0f * Time().deltaTime;
        // Up to 1.5 in the first half and back in the second: t = 0.25 and t = 0.75 both give
        // 1.25.
        const float k = t < 0.5f ? eng::Lerp(1.0f, kPulseScale, 2.0f * t)
                                 : eng::Lerp(kPulseScale, 1.0f, 2.0f * (t - 0.5f));
        SetScale(headerImage, eng::Vec3(k));
        co_await eng::NextFrame{};
    }
    if (eng::ui::RectTransform* rect = copy.Get())
        GetScene().Destroy(rect->GetObject());
    // Answered some other way meanwhile (a close button): nothing more to do.
    if (serial_ == serial && collecting_) {
        // If a close button already ended this message and none followed, the number still
        // matches, but currentMessage_ is empty and FinishMsgDialog returns without a second
        // answer.
        collecting_ = false;
        FinishMsgDialog(WFMsgBoxResponse::OK);
    }
}

} // namespace fq
