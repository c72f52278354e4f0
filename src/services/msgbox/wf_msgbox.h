#pragma once
// The modal message box: a queue of messages (title, text, type, optional handler) shown one at a
// time in a panel that fades its background in and pops its body in. Three forms: a yes/no
// question, an OK notice, and the reward pop-up (GET), whose icon flies to the header when it is
// collected. The back key answers an open box as its dismiss button would.
//
// The box publishes itself when its object wakes and withdraws when the object goes; the static
// operations reach it that way and do nothing (with a warning for Show) while there is none.
// When the box is there but a required part is missing, Show answers at once: OK for an OK box,
// YES for the others, so the caller's flow goes on as if the player had confirmed.
//
// A handler runs after the answer's sound and before the next message shows; it may call Show,
// and that message opens at once when nothing else is queued.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class MenuSounds;

enum class WFMsgBoxType { YES_NO = 0, OK = 1, GET = 2 };
enum class WFMsgBoxResponse { YES = 0, NO = 1, OK = 2 };

using WFMsgBoxHandler = std::function<void(WFMsgBoxResponse)>;

class WFMsgBox final : public eng::Behaviour {
public:
    struct WFMsgBoxMessage {
        std::string Title;
        std::string Message;
        WFMsgBoxType MsgType = WFMsgBoxType::OK;
        WFMsgBoxHandler CallBack; // may be empty
    };

    // --- parts, set when the box is built ---
    eng::Ref<eng::Object> PanelParent;     // the whole box with its background
    eng::Ref<eng::Object> ScaleParent;     // the body with the title, text and buttons
    eng::Ref<eng::Object> rewardParent;    // the reward pop-up's body
    eng::Ref<eng::Object> rewardStarburst; // behind the reward icon
    eng::Ref<eng::Object> headerHolder;    // where a collected reward flies to
    eng::Ref<eng::ui::Image> BackgroundImage;
    eng::Ref<eng::ui::Image> rewardImage;
    eng::Ref<eng::ui::Image> headerImage;
    eng::Ref<eng::ui::Text> TitleLabel;
    eng::Ref<eng::ui::Text> MainTextLabel;
    eng::Ref<eng::ui::Text> rewardText;
    eng::Ref<eng::ui::Button> ButtonYes;
    eng::Ref<eng::ui::Button> ButtonNo;
    eng::Ref<eng::ui::Button> ButtonOk;
    eng::Ref<eng::ui::Button> ButtonGet;
    eng::Ref<eng::ui::Button> ButtonClose; // shown or not as built; code leaves it alone
    eng::Ref<eng::ui::Button> backgroundCloseButton;
    // Icon names (SVG): a collected reward with the coin icon plays the coin sound, any other
    // the gem-spending sound.
    std::string coinsSprite = "coin.svg";
    // Optional; see MenuSounds.
    MenuSounds* sounds = nullptr;

    // --- static operations ---
    static WFMsgBox* Instance();
    static void Show(std::string_view title, std::string_view message);
    static void Show(std::string_view title, std::string_view message, WFMsgBoxType type);
    static void Show(std::string_view title, std::string_view message, WFMsgBoxType type,
                     WFMsgBoxHandler handler);
    // Waits for the queue to empty (not for an open message), then shows the reward form with
    // "x" + the amount. The title is shown as given.
    static void ShowReward(std::string_view title, std::string_view sprite, float amount,
                           WFMsgBoxHandler handler);
    // Drops the queue (without calling its handlers) and dismisses the open message.
    static void CloseOpenMessageBox();
    static bool IsShowingDialog();

    // --- instance operations ---
    bool CanMsgBoxShow() const;
    // "Title#Message" shows an OK box; text without a "#" does nothing.
    void ShowOkDialogFromExternalRequest(std::string_view text);
    void ButtonYesOnClick();
    void ButtonNoOnClick();
    void ButtonOkOnClick();
    void ButtonGetOnClick();
    void ButtonCloseOnClick();

    // Messages waiting (not counting the open one).
    size_t QueuedCount() const { return messageBoxQueue_.size(); }
    const WFMsgBoxMessage* CurrentMessage() const { return currentMessage_ ? &*currentMessage_ : nullptr; }
    bool Collecting() const { return collecting_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open(WFMsgBoxMessage message);
    void StartAnimation();
    void ShowMsgDialog(WFMsgBoxMessage message);
    void SetMsgBoxAsTypeOK();
    void SetMsgBoxAsTypeYesNo();
    void SetMsgBoxAsTypeGET();
    void SetButtons(bool background, bool yes, bool no, bool ok, bool get);
    void FinishMsgDialog(WFMsgBoxResponse response);
    void Dismiss(); // as the back key
    void HidePanel();
    void PrepareAnimation();
    void StartCollect();

    eng::Routine AnimateMsgBox();
    eng::Routine IShowReward(std::string title, std::string sprite, float amount, WFMsgBoxHandler handler);
    eng::Routine IAnimateGetClick(uint64_t serial);

    static inline eng::Ref<WFMsgBox> instance_;

    std::deque<WFMsgBoxMessage> messageBoxQueue_;
    std::optional<WFMsgBoxMessage> currentMessage_;
    std::string rewardSprite_; // the icon the reward form shows
    bool collecting_ = false;
    bool answered_ = false; // the open message has had its answer
    uint64_t serial_ = 0;   // counts opened messages
    eng::RoutineHandle animation_;
    std::vector<eng::Subscription> clicks_;
};

} // namespace fq
