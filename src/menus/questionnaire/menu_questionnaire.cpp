/*
 * Offers a one-question survey in place of a rewarded video and pays the video's callback when it
 * ends. ShowQuestionnaireInsteadOfVideo asks ShouldShowQuestionnaire and, on yes, calls Show,
 * which settles the player's country from the save or by a lookup and starts ShowRoutine. That
 * routine waits for downloadedRegionInfo, fills the five rows, shows the panel and counts waitTime
 * down until the close button appears. Submitting and closing both end in Hide, which runs the
 * stored callback, so closing without an answer pays too.
 */
#include "menus/questionnaire/menu_questionnaire.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/questionnaire/questionnaire_option.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_firebase.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// A function-local static is built at first use, so the start-up order of other files does not
// matter.
eng::Ref<MenuQuestionnaire>& Published() {
    static eng::Ref<MenuQuestionnaire> instance;
    return instance;
}

std::string Trimmed(const std::string& text) {
    // Characters are taken as unsigned because isspace is undefined for negative values. For a
    // blank string first is the end and last the beginning, so the test below gives an empty
    // string.
    const auto first =
        std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto last =
        std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    return first < last ? std::string(first, last) : std::string();
}

RegionInfo Fallback() {
    // The literal stands in should the table not hold the fallback code, so there is a region to
    // return either way.
    return FindRegion(MenuQuestionnaire::kFallbackRegion).value_or(RegionInfo{"IN", "India"});
}

// Waits for the country, sets up the rows, shows the panel and counts down to the close button.
eng::Routine ShowRoutine(eng::Ref<MenuQuestionnaire> ref) {
    // The handle is tested on each pass because the object can be destroyed while the routine
    // waits.
    while (ref && !ref->downloadedRegionInfo)
        co_await eng::NextFrame{};
    MenuQuestionnaire* q = ref.Get();
    if (!q)
        co_return;
    // The answers already offered give way to India.
    if (q->region.code == "US" || q->region.code == "BR" || q->region.code == "FR")
        q->region = Fallback();
    // The order has to match AnswerValue, which turns a row number back into the logged value. A
    // saved FR would have listed France twice; after the swap the fourth row reads India, and
    // since region itself was changed, AnswerValue(3) gives India as well.
    const std::string names[5] = {"United States of America", "Brazil", "France", q->region.englishName,
                                  "Other / Prefer not to say"};
    for (int i = 0; i < 5; ++i)
        if (QuestionnaireOption* option = q->options[static_cast<size_t>(i)].Get())
            option->SetUp(i, names[i], [ref](int index) {
                if (MenuQuestionnaire* m = ref.Get())
                    m->SelectedOption(index);
            });
    SetActive(q->panel, true);
    q->waitTime = MenuQuestionnaire::kCountdownSeconds;
    while (true) {
        q = ref.Get();
        if (!q)
            co_return;
        if (q->waitTime <= 0.0f)
            break;
        // Rounded up, so 4.2 seconds left reads 5 and the last part of a second reads 1 rather
        // than 0.
        if (eng::ui::Text* timer = q->timerText.Get())
            timer->SetText(fmt::format("{} seconds remaining", static_cast<int>(std::ceil(q->waitTime))));
        co_await eng::NextFrame{};
        // Unscaled time keeps the count going while the game's time scale is zero. An empty handle
        // is left to the test at the top of the loop.
        if ((q = ref.Get()))
            q->waitTime -= q->Time().unscaledDeltaTime;
    }
    SetActive(q->countdownHolder, false);
    if (eng::ui::Button* close = q->closeButton.Get())
        close->GetObject().SetActive(true);
}

} // namespace

MenuQuestionnaire* MenuQuestionnaire::Instance() {
    return Published().Get();
}

void MenuQuestionnaire::Awake() {
    Published() = this;
}

void MenuQuestionnaire::OnDestroy() {
    // Only the published instance withdraws the handle: an older one destroyed after a newer one's
    // Awake must not clear the newer one's entry.
    if (Published().Get() == this)
        Published().Reset();
}

void MenuQuestionnaire::Start() {
    if (eng::ui::Button* close = closeButton.Get())
        bindings_.push_back(close->onClick.Subscribe([this] { CloseOnClick(); }));
    if (eng::ui::Button* submit = submitButton.Get())
        bindings_.push_back(submit->onClick.Subscribe([this] { SubmitOnClick(); }));
}

// The first test to fail is logged as the reason and ends the check. An absent service counts as a
// refusal, and one rewarded advert watched is enough.
bool MenuQuestionnaire::ShouldShowQuestionnaire() const {
    const auto no = [](const std::string& why) {
        eng::Log::Info("ShouldShowQuestionnaire? FALSE - " + why);
        return false;
    };
    if (!world || !world->gdpr || !world->gdpr->ShowPersonalisedAds())
        return no("Personalised Ads = false");
    if (!world->remote || !world->remote->QuestionnaireEnabled())
        return no("Remote config value = false");
    if (SaveData::RewardedAdvertsWatched() <= 0)
        return no(fmt::format("Rewarded ads watched < 1 ({})", SaveData::RewardedAdvertsWatched()));
    if (world->settings.systemLanguage != "English")
        return no("System language != English");
    if (SaveData::ShownQuestionnaire())
        return no("Already shown questionnaire");
    eng::Log::Info("ShouldShowQuestionnaire? TRUE");
    return true;
}

void MenuQuestionnaire::Show(std::function<void()> videoWatched) {
    isShowing = true;
    SaveData::SetShownQuestionnaire(true);
    SaveData::SaveAll(); // a questionnaire cut short by leaving is not offered again
    SetActive(advertBlocker, true);
    LogQuestionnaire("Started");
    onVideoWatched = std::move(videoWatched);

    const std::string& saved = SaveData::IsoCountryCode();
    // A saved code needs no request and ends the routine's wait at once; one the table does not
    // know gives the fallback.
    if (saved.empty()) {
        StartLookup();
    } else {
        region = FindRegion(saved).value_or(Fallback());
        downloadedRegionInfo = true;
    }

    SetActive(countdownHolder, true);
    if (eng::ui::Button* close = closeButton.Get())
        close->GetObject().SetActive(false);
    for (const eng::Ref<QuestionnaireOption>& option : options)
        if (QuestionnaireOption* o = option.Get())
            o->ChangeSelectedState(false);
    indexSelected = -1;
    SetSubmitAlpha(0.2f);
    StartRoutine(ShowRoutine(eng::Ref<MenuQuestionnaire>(*this)));
}

void MenuQuestionnaire::StartLookup() {
    downloadedRegionInfo = false;
    const std::string host = world ? world->settings.countryLookupHost : "";
    // A null world gives an empty host, so the first test also guards the access to world->http.
    // The failed reply is passed on directly, which puts the fallback in place before Show starts
    // the routine.
    if (host.empty() || !world->http) {
        TakeLookupReply(false, "");
        return;
    }
    eng::HttpRequest request;
    request.url = "https://" + host + "/api/country";
    request.timeoutSeconds = lookupTimeout;
    eng::Ref<MenuQuestionnaire> self(*this);
    world->http->Send(request, [self](const eng::HttpResponse& response) {
        MenuQuestionnaire* q = self.Get();
        if (!q)
            return;
        const bool ok = response.error == eng::HttpError::None && response.status >= 200 &&
                        response.status < 300 && !response.body.empty();
        if (!ok)
            eng::Log::Info("Questionnaire:: country lookup failed ({} {})", response.status,
                           response.errorText);
        q->TakeLookupReply(ok, response.body);
    });
}

// Both outcomes set downloadedRegionInfo, without which ShowRoutine would go on waiting. Only a
// country found in the table is saved, so the fallback is not recorded as the player's own.
void MenuQuestionnaire::TakeLookupReply(bool succeeded, const std::string& body) {
    const std::string answer = Trimmed(body);
    // "XX", the service's unknown country, is no code the table knows.
    const std::optional<RegionInfo> found = succeeded ? FindRegion(answer) : std::nullopt;
    if (found) {
        SaveData::SetIsoCountryCode(found->code);
        SaveData::SaveAll();
        region = *found;
    } else {
        region = Fallback();
    }
    downloadedRegionInfo = true;
}

bool MenuQuestionnaire::IsPanelShowing() const {
    const eng::Object* p = panel.Get();
    // isShowing covers the wait for the country, when the questionnaire has begun but its panel is
    // still off.
    return (p && p->ActiveSelf()) || isShowing;
}

void MenuQuestionnaire::SetSubmitAlpha(float alpha) {
    // An alpha of 0.2 becomes 51 and 1.0 becomes 255; the clamp keeps other input within the
    // byte's range.
    const auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    const eng::Rgba8 colour = eng::PackRgba(255, 255, 255, a);
    if (eng::ui::Button* submit = submitButton.Get())
        if (auto* image = submit->GetObject().GetComponent<eng::ui::Image>())
            image->color = colour;
    if (eng::ui::Text* caption = submitButtonText.Get())
        caption->color = colour;
}

void MenuQuestionnaire::SelectedOption(int index) {
    // Each row is set, not just the chosen one, so an earlier choice is cleared in the same pass.
    for (const eng::Ref<QuestionnaireOption>& option : options)
        if (QuestionnaireOption* o = option.Get())
            o->ChangeSelectedState(o->thisIndex == index);
    indexSelected = index;
    SetSubmitAlpha(1.0f);
}

std::string MenuQuestionnaire::AnswerValue(int index) const {
    switch (index) {
    case 0:
        return "UnitedStates";
    case 1:
        return "Brazil";
    case 2:
        return "France";
    case 3: {
        // Spaces are dropped to match the form of the fixed answers: South Africa would be logged
        // as SouthAfrica, like UnitedStates.
        std::string name = region.englishName;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name;
    }
    default:
        return "Other";
    }
}

void MenuQuestionnaire::SubmitOnClick() {
    LogQuestionnaire("Answered", AnswerValue(indexSelected));
    Hide();
}

void MenuQuestionnaire::CloseOnClick() {
    // Closing does nothing until the countdown has run out, the same rule that keeps the button
    // hidden.
    if (waitTime > 0.0f)
        return;
    LogQuestionnaire("Closed");
    Hide();
}

void MenuQuestionnaire::Hide() {
    SetActive(advertBlocker, false);
    SetActive(panel, false);
    isShowing = false;
    if (onVideoWatched) {
        // The callback is moved out and cleared before it runs. A second Hide then finds nothing
        // to pay, and a new callback stored while reward runs is not wiped afterwards.
        const std::function<void()> reward = std::move(onVideoWatched);
        onVideoWatched = nullptr;
        reward();
    }
}

void MenuQuestionnaire::LogQuestionnaire(const std::string& action, const std::string& value) {
    if (!world || !world->analytics)
        return;
    std::vector<WFAnalyticsParameter> parameters{{"Action", action}};
    // Started and Closed come without a value, so the parameter is left out rather than sent
    // empty.
    if (!value.empty())
        parameters.emplace_back("value", value);
    world->analytics->Analytics().LogEvent("Questionnaire", parameters);
}

// A false result means the callback was neither stored nor called, so the reward is still the
// caller's to arrange.
bool ShowQuestionnaireInsteadOfVideo(std::function<void()> videoWatched) {
    MenuQuestionnaire* questionnaire = MenuQuestionnaire::Instance();
    if (!questionnaire || !questionnaire->ShouldShowQuestionnaire())
        return false;
    questionnaire->Show(std::move(videoWatched));
    return true;
}

} // namespace fq
