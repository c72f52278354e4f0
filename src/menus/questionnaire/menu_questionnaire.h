#pragma once
// The one-time country questionnaire, offered once per installation in place of a rewarded
// video: five answers, the fourth being the player's own country as a lookup service reports it
// (or as saved from an earlier lookup). The panel comes up once the country is known; the close
// button appears after a 30-second countdown; both submitting and closing run the video's
// reward. The answer goes to analytics only.
//
// The lookup is bounded: with no lookup host set it falls back at once, after kLookupTimeout it
// gives up, and only a country code the region table knows is kept.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "menus/questionnaire/region_names.h"

#include <array>
#include <functional>
#include <string>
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

class QuestionnaireOption;
struct MenuWorld;

class MenuQuestionnaire final : public eng::Behaviour {
public:
    static constexpr float kCountdownSeconds = 30.0f;
    static constexpr double kLookupTimeout = 10.0; // seconds for the whole lookup
    static constexpr const char* kFallbackRegion = "IN";

    static MenuQuestionnaire* Instance();

    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<eng::Object> panel;
    eng::Ref<eng::Object> advertBlocker;
    eng::Ref<eng::Object> countdownHolder;
    eng::Ref<eng::ui::Text> timerText;
    eng::Ref<eng::ui::Text> submitButtonText;
    eng::Ref<eng::ui::Button> closeButton, submitButton;
    std::array<eng::Ref<QuestionnaireOption>, 5> options;

    int indexSelected = -1;
    float waitTime = kCountdownSeconds;
    bool isShowing = false;
    bool downloadedRegionInfo = false;
    RegionInfo region;
    std::function<void()> onVideoWatched;
    double lookupTimeout = kLookupTimeout;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool ShouldShowQuestionnaire() const;
    void Show(std::function<void()> videoWatched);
    bool IsPanelShowing() const;
    void SelectedOption(int index);
    void SubmitOnClick();
    void CloseOnClick();
    void Hide();

    // The analytics value of an answer: "UnitedStates", "Brazil", "France", the player's country
    // without blanks, or "Other".
    std::string AnswerValue(int index) const;
    // Takes a lookup's reply: a known code is saved and used, anything else falls back.
    void TakeLookupReply(bool succeeded, const std::string& body);

private:
    void StartLookup();
    void SetSubmitAlpha(float alpha);
    void LogQuestionnaire(const std::string& action, const std::string& value = "");

    std::vector<eng::Subscription> bindings_;
};

// Every rewarded-video button asks this first: when the questionnaire is due it comes up in the
// video's place with the video's reward, and the button must not request the video. False when
// the questionnaire is not due (or not built), and the video goes ahead.
bool ShowQuestionnaireInsteadOfVideo(std::function<void()> videoWatched);

} // namespace fq
