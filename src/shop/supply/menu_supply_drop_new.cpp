/*
 * Runs the supply drop hub, which shows either the crates for sale or one queued crate, depending
 * on lootCrateStatus. Rare crates come from two refilling stockpiles, epic and legendary ones are
 * bought with gems, and the queued crate waits for an open time held in SaveData. OnUpdate
 * compares that time with Now and turns InProgress into ReadyToOpen; OpenQueuedCrateOnClick then
 * empties the slot and lowers the crate count. Outside the crate lesson, Show expects
 * lootCrateStatus and lootCrateDataIndex to be set already. The lesson takes its own branch in
 * several methods and picks its slot itself.
 */
#include "shop/supply/menu_supply_drop_new.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/death/menu_death_new.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "shop/supply/supply_drop_rules.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// The lesson's unlock lasts this long, so the player sees the whole round at once.
constexpr double kLessonUnlockSeconds = 3.0;

// A local static is built on first use, so it doesn't depend on the order in which other files'
// globals are set up.
eng::Ref<MenuSupplyDropNew>& Published() {
    static eng::Ref<MenuSupplyDropNew> hub;
    return hub;
}

// A missing button counts as not shown.
bool Shown(const eng::Ref<eng::ui::Button>& button) {
    const eng::ui::Button* b = button.Get();
    return b && b->GetObject().ActiveSelf();
}

bool Shown(const eng::Ref<eng::Object>& object) {
    const eng::Object* o = object.Get();
    return o && o->ActiveSelf();
}

void SetAlpha(const eng::Ref<eng::ui::Text>& label, float alpha) {
    if (eng::ui::Text* t = label.Get()) {
        // The alpha sits in the top byte and the mask keeps the other three. At 0.5 it rounds to
        // 128, so 0xFF112233 becomes 0x80112233. The clamp keeps the value within one byte.
        const auto a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        t->color = (t->color & 0x00FFFFFFu) | a << 24;
    }
}

NMenuManager* Manager() {
    return NMenuManager::Manager();
}

} // namespace

void MenuSupplyDropNew::ItemInfo::SetText(int least, int most, int chance) {
    const CrateInfoRow row{least, most, chance};
    if (eng::ui::Text* t = amountText.Get())
        t->SetText(InfoAmountText(row));
    if (eng::ui::Text* t = chanceText.Get())
        t->SetText(InfoChanceText(row));
}

// Null until a hub has run Awake and again after the published one is destroyed, so callers must
// check it.
MenuSupplyDropNew* MenuSupplyDropNew::Instance() {
    return Published().Get();
}

void MenuSupplyDropNew::Awake() {
    IMenu::Awake();
    Published() = this;
}

void MenuSupplyDropNew::OnDestroy() {
    // Clears the entry only if it is still this hub; one that woke later and took its place stays
    // published.
    if (Published().Get() == this)
        Published().Reset();
    subscriptions_.clear();
}

// Falls back to default values when there is no world or remote data; static, so the reference
// outlives the call.
const WFRemoteConfigData& MenuSupplyDropNew::Remote() const {
    static const WFRemoteConfigData defaults;
    return world && world->remote ? *world->remote : defaults;
}

// Every time comparison in this class goes through here, so the countdowns share one clock. The
// system clock is used only without an engine.
eng::DateTime MenuSupplyDropNew::Now() const {
    return world && world->engine ? world->engine->GetClock().Now() : eng::SystemClock().Now();
}

bool MenuSupplyDropNew::VideoReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

bool MenuSupplyDropNew::InCrateLesson() const {
    return SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death2CrateTutorial;
}

void MenuSupplyDropNew::LogEvent(const char* name, const char* parameter, const std::string& value) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(name, parameter, value);
}

// --- remote values ---

int MenuSupplyDropNew::MaxRareFreeStockpile() const {
    return Remote().SupplyDropRareMaxFreeStockpile();
}
int MenuSupplyDropNew::MaxRareVideoStockpile() const {
    return Remote().SupplyDropRareMaxVideoStockpile();
}
int MenuSupplyDropNew::RareFreeRefreshHours() const {
    return Remote().SupplyDropRareFreeHoursRefreshRate();
}
int MenuSupplyDropNew::RareVideoRefreshHours() const {
    return Remote().SupplyDropRareVideoHoursRefreshRate();
}
int MenuSupplyDropNew::QueueMaxTimeSkips() const {
    return Remote().SupplyDropMaxVideosPerDay();
}
int MenuSupplyDropNew::QueueMaxGemSkipCost() const {
    return Remote().SupplyDropMaxGemsOpenCost();
}
int MenuSupplyDropNew::QueueVideoSkipTimeMinutesReduction() const {
    return Remote().SupplyDropMinutesReductionForVideoWatch();
}
int MenuSupplyDropNew::EpicCrateCost() const {
    return Remote().EpicChestGemCost();
}
int MenuSupplyDropNew::LegendaryCrateCost() const {
    return Remote().LegendaryChestGemCost();
}
float MenuSupplyDropNew::QueueMaxWaitMinutes() const {
    return static_cast<float>(Remote().SupplyDropMaxMinutesToOpen());
}

eng::TimeSpan MenuSupplyDropNew::GetRareCrateCountdown() {
    const eng::DateTime now = Now();
    // Counts towards the source that refills sooner: the video stock when its refresh is shorter,
    // or when free crates are switched off by a limit of 0. With 4 hours for video and 24 for
    // free, the target is the last video gift plus 4 hours. The result goes negative once the
    // crate is due, which OnUpdate takes as the signal to refill.
    if (RareVideoRefreshHours() < RareFreeRefreshHours() || MaxRareFreeStockpile() <= 0)
        rareCrateCountdown =
            SaveData::SupplyDropLastGiftedRareVideo().AddHours(RareVideoRefreshHours()) - now;
    else
        rareCrateCountdown = SaveData::SupplyDropLastGiftedRareFree().AddHours(RareFreeRefreshHours()) - now;
    return rareCrateCountdown;
}

// Refreshes queueCrateCountdown first, because the price is worked out from the time left.
int MenuSupplyDropNew::QueueGemsSkipCost() {
    queueCrateCountdown = SaveData::SupplyDropNewNextOpenTime() - Now();
    return GemSkipCost(queueCrateCountdown, Remote().SupplyDropMaxMinutesToOpen(), QueueMaxGemSkipCost());
}

bool MenuSupplyDropNew::IsQueueCrateReady() {
    queueCrateCountdown = SaveData::SupplyDropNewNextOpenTime() - Now();
    // TotalHours keeps the fraction, so one minute left is about 0.017 and not ready, while the
    // exact open time is.
    return queueCrateCountdown.TotalHours() <= 0.0;
}

// --- life cycle ---

void MenuSupplyDropNew::Start() {
    // Takes any callable that accepts the menu, so the info buttons can pass a rarity through the
    // same helper as the plain handlers.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, auto handler) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { handler(this); }));
    };
    bind(rareFreeCrateButton, [](MenuSupplyDropNew* m) { m->RareFreeOpenOnClick(); });
    bind(rareVideoCrateButton, [](MenuSupplyDropNew* m) { m->RareVideoOpenOnClick(); });
    bind(epicCrateButton, [](MenuSupplyDropNew* m) { m->EpicCrateBuyOnClick(); });
    bind(legendaryCrateButton, [](MenuSupplyDropNew* m) { m->LegendaryCrateBuyOnClick(); });
    bind(queueOpenCrateButton, [](MenuSupplyDropNew* m) { m->OpenQueuedCrateOnClick(); });
    // The lesson has its own open and start buttons, but they run the same handlers as the normal
    // ones, and those handlers check for the lesson themselves.
    bind(tutorialOpenButton, [](MenuSupplyDropNew* m) { m->OpenQueuedCrateOnClick(); });
    bind(queueSkipGemsButton, [](MenuSupplyDropNew* m) { m->SkipWithGemsOnClick(); });
    bind(queueSkipGemsLargeButton, [](MenuSupplyDropNew* m) { m->SkipWithGemsOnClick(); });
    bind(queueSkipVideoButton, [](MenuSupplyDropNew* m) { m->QueueSkipWithVideoOnClick(); });
    bind(queueBeginUnlockButton, [](MenuSupplyDropNew* m) { m->QueueStartUnlockOnClick(); });
    bind(tutorialStartUnlockButton, [](MenuSupplyDropNew* m) { m->QueueStartUnlockOnClick(); });
    bind(closeInfoWindow, [](MenuSupplyDropNew* m) { m->CloseInfoWindowOnClick(); });
    bind(closePurchaseWindow, [](MenuSupplyDropNew* m) { m->OnBackButtonPressed(); });
    bind(closeQueueWindow, [](MenuSupplyDropNew* m) { m->OnBackButtonPressed(); });
    bind(backgroundCloseButton, [](MenuSupplyDropNew* m) { m->OnBackButtonPressed(); });
    bind(rareCrateInfoButton,
         [](MenuSupplyDropNew* m) { m->OpenInfoWindowOnClick(SupplyDropCrateRarity::Rare); });
    bind(epicCrateInfoButton,
         [](MenuSupplyDropNew* m) { m->OpenInfoWindowOnClick(SupplyDropCrateRarity::Epic); });
    bind(legendaryCrateInfoButton,
         [](MenuSupplyDropNew* m) { m->OpenInfoWindowOnClick(SupplyDropCrateRarity::Legendary); });

    // The skip videos are counted per calendar day: a new date (not merely a new day of the
    // month) starts the count again.
    const eng::DateTime now = Now();
    if (!SameCalendarDay(SaveData::SupplyDropLastOpen(), now)) {
        SaveData::SetSupplyDropTimeSkipsToday(0);
        // Storing the date makes the reset happen once per day; a second Start on the same day
        // finds the dates equal and keeps the count.
        SaveData::SetSupplyDropLastOpen(now);
    }
    SetRareCrateStockpile();
}

// Refills the free and the video stock separately, each with its own limit, refresh time and last
// gift. RefillStockpile works on local copies, and only values that changed are written back to
// the save.
void MenuSupplyDropNew::SetRareCrateStockpile() {
    const eng::DateTime now = Now();
    int free = SaveData::SupplyDropRareFreeStockpile();
    eng::DateTime freeGifted = SaveData::SupplyDropLastGiftedRareFree();
    RefillStockpile(free, freeGifted, MaxRareFreeStockpile(), RareFreeRefreshHours(), now);
    if (free != SaveData::SupplyDropRareFreeStockpile())
        SaveData::SetSupplyDropRareFreeStockpile(free);
    if (freeGifted != SaveData::SupplyDropLastGiftedRareFree())
        SaveData::SetSupplyDropLastGiftedRareFree(freeGifted);

    int video = SaveData::SupplyDropRareVideoStockpile();
    eng::DateTime videoGifted = SaveData::SupplyDropLastGiftedRareVideo();
    RefillStockpile(video, videoGifted, MaxRareVideoStockpile(), RareVideoRefreshHours(), now);
    if (video != SaveData::SupplyDropRareVideoStockpile())
        SaveData::SetSupplyDropRareVideoStockpile(video);
    if (videoGifted != SaveData::SupplyDropLastGiftedRareVideo())
        SaveData::SetSupplyDropLastGiftedRareVideo(videoGifted);
}

// Shows exactly one of three things: the free button, else the video button, else the countdown.
// The saved stock is read as it stands, so SetRareCrateStockpile has to run first.
void MenuSupplyDropNew::UpdateRareCrateButtons() {
    eng::SetActive(rareFreeCrateButton, false);
    eng::SetActive(rareVideoCrateButton, false);
    eng::SetActive(rareCrateCountdownText, false);
    updateRareCountdown = false;
    if (SaveData::SupplyDropRareFreeStockpile() > 0) {
        eng::SetActive(rareFreeCrateButton, true);
    } else if (SaveData::SupplyDropRareVideoStockpile() > 0 && VideoReady()) {
        eng::SetActive(rareVideoCrateButton, true);
    } else {
        // The countdown also appears when video crates are in stock but no video is ready to play.
        eng::SetActive(rareCrateCountdownText, true);
        // Tells OnUpdate to keep the text running and to try a refill at zero.
        updateRareCountdown = true;
    }
}

void MenuSupplyDropNew::Show(bool animate) {
    IMenu::Show(animate);
    SetRareCrateStockpile();
    UpdateRareCrateButtons();

    if (InCrateLesson()) {
        SetTutorialDarken(true);
        eng::SetActive(tutorialHolder, true);
        eng::SetActive(tutorialStepOne, true);
        eng::SetActive(tutorialStepTwo, false);
        eng::SetActive(tutorialStepThree, false);
        eng::SetActive(queueButtonsHolder, false);
        eng::SetActive(queueCountdownHolder, false);
        eng::SetActive(closeQueueWindow, false); // the lesson is left only by opening the crate
        // The lesson needs a crate to open, and opening takes one off the count, so there must be
        // at least one.
        if (SaveData::LootCrates() <= 0)
            SaveData::SetLootCrates(1);
        // Forced to Waiting so that the choice of window further down lands on the queued crate.
        lootCrateStatus = LootCrateStatus::Waiting;
        lootCrateDataIndex = -1;
        // Takes the first waiting slot of the row, so the crate opened in the lesson is one the
        // row already shows.
        if (SupplyDropRowManager* row = SupplyDropRowManager::Instance()) {
            for (const auto& slot : row->data)
                if (slot.CurrentStatus == LootCrateStatus::Waiting) {
                    lootCrateDataIndex = slot.ThisIndex;
                    break;
                }
        }
        // With no row or no waiting slot, slot 0 is made the waiting one. The later steps then
        // have a valid index to update.
        if (lootCrateDataIndex < 0) {
            lootCrateDataIndex = 0;
            SetSlotStatus(0, LootCrateStatus::Waiting);
        }
    } else {
        eng::SetActive(queueButtonsHolder, true);
        eng::SetActive(queueCountdownHolder, true);
        eng::SetActive(closeQueueWindow, true);
        eng::SetActive(tutorialHolder, false);
    }

    SetText(epicCrateButtonText, std::to_string(EpicCrateCost()));
    // A reduction of 30 minutes gives "-30" followed by a smaller "m"; the button and the flashing
    // label share the text.
    const std::string reduction = fmt::format("-{}<size=70%>m", QueueVideoSkipTimeMinutesReduction());
    SetText(queueVideoButtonTimerText, reduction);
    SetText(countdownTimeReductionText, reduction);
    // Stays hidden until a watched video starts its flash.
    eng::SetActive(countdownTimeReductionText, false);

    // A first figure from the saved open time; for a waiting crate SetSupplyDropQueueButtons
    // replaces it with the full price.
    queueGemsSkipCost = QueueGemsSkipCost();

    if (lootCrateStatus == LootCrateStatus::None) {
        eng::SetActive(purchaseCratesWindow, true);
        eng::SetActive(queuedCrateWindow, false);
    } else {
        eng::SetActive(purchaseCratesWindow, false);
        eng::SetActive(queuedCrateWindow, true);
        SetSupplyDropQueueButtons();
    }

    // Picture i lights up when at least i + 1 crates are held, so two crates light pictures 0 and
    // 1.
    for (size_t i = 0; i < queuedCrateImages.size(); ++i)
        eng::SetActive(queuedCrateImages[i], SaveData::LootCrates() >= static_cast<int>(i) + 1);

    SetText(legendaryCrateButtonText, std::to_string(LegendaryCrateCost()));
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Supply_Drop_Menu");
}

// Switches everything off first, so each case below names only what it wants to see and nothing
// lingers from an earlier state.
void MenuSupplyDropNew::SetSupplyDropQueueButtons() {
    eng::SetActive(queueSkipVideoButton, false);
    eng::SetActive(queueSkipGemsButton, false);
    eng::SetActive(queueSkipGemsLargeButton, false);
    eng::SetActive(queueOpenCrateButton, false);
    eng::SetActive(queueNoCratesAvailableText, false);
    eng::SetActive(queueBeginUnlockButton, false);
    eng::SetActive(queueAlreadyUnlockingObject, false);

    SetText(queueTimerText, UnlockDurationText(Remote().SupplyDropMaxMinutesToOpen()));

    // The lesson offers only the start button: no gem or video skip can lead the player off its
    // steps.
    if (InCrateLesson()) {
        eng::SetActive(queueBeginUnlockButton, true);
        return;
    }
    switch (lootCrateStatus) {
    case LootCrateStatus::None:
        eng::Log::Error("SupplyDropMenuNew: something messhed up setting queue buttoins to status.None");
        return;
    case LootCrateStatus::Waiting: {
        eng::SetActive(queueSkipGemsButton, true);
        const SupplyDropRowManager* row = SupplyDropRowManager::Instance();
        // The save holds a single open time, so only one crate can unlock at once. While another
        // is unlocking or ready, this one can still be opened with gems but not started.
        if (row && row->AnyUnlockingOrReady())
            eng::SetActive(queueAlreadyUnlockingObject, true);
        else
            eng::SetActive(queueBeginUnlockButton, true);
        // None of the waiting time has run off yet, so the crate costs the full price.
        queueGemsSkipCost = QueueMaxGemSkipCost();
        SetText(queueGemButtonText, std::to_string(queueGemsSkipCost));
        SetText(queueGemLargeButtonText, std::to_string(queueGemsSkipCost));
        break;
    }
    case LootCrateStatus::InProgress:
        if (SaveData::SupplyDropTimeSkipsToday() <= QueueMaxTimeSkips() && VideoReady()) {
            eng::SetActive(queueSkipVideoButton, true);
            eng::SetActive(queueSkipGemsButton, true);
        } else {
            // Without a video to offer, the large gem button stands in for the pair.
            eng::SetActive(queueSkipGemsLargeButton, true);
        }
        break;
    case LootCrateStatus::ReadyToOpen:
        eng::SetActive(queueOpenCrateButton, true);
        break;
    }
}

bool MenuSupplyDropNew::SlotInRow(int index) const {
    return index >= 0 && index < SupplyDropRowManager::TotalAllowedSupplyDrops;
}

void MenuSupplyDropNew::SetSlotStatus(int index, LootCrateStatus status) {
    if (!SlotInRow(index))
        return;
    if (SupplyDropRowManager* row = SupplyDropRowManager::Instance()) {
        row->data[static_cast<size_t>(index)].UpdateStatus(status);
        return;
    }
    // Without a row on this scene the saved list still follows.
    std::vector<LootCrateStatus> statuses = SaveData::CurrentLootCrateStatuses();
    // Brings the saved list to exactly one entry per slot, so the index below is valid even when
    // the list was shorter or empty.
    statuses.resize(SupplyDropRowManager::TotalAllowedSupplyDrops, LootCrateStatus::None);
    statuses[static_cast<size_t>(index)] = status;
    SaveData::SetCurrentLootCrateStatuses(statuses);
}

void MenuSupplyDropNew::QueueStartUnlockOnClick() {
    if (InCrateLesson()) {
        // An index outside the row falls back to slot 0, so the lesson can't stall on the error
        // message used below.
        if (!SlotInRow(lootCrateDataIndex))
            lootCrateDataIndex = 0;
        SaveData::SetSupplyDropNewNextOpenTime(Now().AddSeconds(kLessonUnlockSeconds));
        lootCrateStatus = LootCrateStatus::InProgress;
        SetSlotStatus(lootCrateDataIndex, LootCrateStatus::InProgress);
        eng::SetActive(queueBeginUnlockButton, false);
        eng::SetActive(tutorialStepOne, false);
        eng::SetActive(tutorialStepTwo, true);
        LogEvent("Onboarding", "value", "StartUnlocking_2");
        return;
    }
    const SupplyDropRowManager* row = SupplyDropRowManager::Instance();
    // Checked again at the tap, because starting a second unlock would overwrite the single saved
    // open time of the first crate.
    if (row && row->AnyUnlockingOrReady()) {
        WFMsgBox::Show("Supply Drop Opening", "Something went wrong, please try again later",
                       WFMsgBoxType::OK);
        if (NMenuManager* manager = Manager())
            manager->PopMenu();
        return;
    }
    // Comes before anything is changed, so a bad index leaves the open time and the status as they
    // were.
    if (!SlotInRow(lootCrateDataIndex)) {
        WFMsgBox::Show("An Error Occurred",
                       "An error occurred trying to unlock a Supply Drop, please try again later",
                       WFMsgBoxType::OK);
        Show(true);
        return;
    }
    // The new open time is stored before the status changes; InProgress with an old time would
    // look finished to OnUpdate.
    SaveData::SetSupplyDropNewNextOpenTime(Now().AddMinutes(Remote().SupplyDropMaxMinutesToOpen()));
    lootCrateStatus = LootCrateStatus::InProgress;
    SetSlotStatus(lootCrateDataIndex, LootCrateStatus::InProgress);
    // Replaces the start button with the skip buttons that suit the new status.
    SetSupplyDropQueueButtons();
}

void MenuSupplyDropNew::SkipWithGemsOnClick() {
    NMenuManager* manager = Manager();
    if (!manager || !manager->CanAfford(false, queueGemsSkipCost, true))
        return;
    // Charges the price last shown on the buttons, the same figure CanAfford has just checked, and
    // doesn't work it out anew.
    const int price = queueGemsSkipCost;
    LogEvent("SupplyCrateRushed", "value", fmt::format("Gem_{}", price));
    SaveData::SetGems(SaveData::Gems() - price);
    // A crate in progress gets its open time moved to now. A waiting crate never had one, and the
    // saved time may belong to another crate that is unlocking, so it is left alone.
    if (lootCrateStatus != LootCrateStatus::Waiting)
        SaveData::SetSupplyDropNewNextOpenTime(Now());
    OpenQueuedCrateOnClick();
}

void MenuSupplyDropNew::QueueSkipWithVideoOnClick() {
    LogEvent("VideoWatched", "Slot", "RushCrate");
    // The video can end after the hub is gone, so the callback holds a Ref and does nothing if the
    // hub no longer exists.
    eng::Ref<MenuSupplyDropNew> self(*this);
    auto watched = [self] {
        if (MenuSupplyDropNew* hub = self.Get())
            hub->QueueSkipWithVideoWatched();
    };
    // A questionnaire can take the video's place; it gets the same callback, so the reward is the
    // same.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show("RushCrate", watched, nullptr);
}

void MenuSupplyDropNew::QueueSkipWithVideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SaveData::SetSupplyDropTimeSkipsToday(SaveData::SupplyDropTimeSkipsToday() + 1);
    // A flash still running from an earlier video would fight the new one over the label's alpha.
    if (reductionFlash_)
        StopRoutine(reductionFlash_);
    reductionFlash_ = StartRoutine(IEnableCountdownReductionText(this));
    // Shortens the stored open time itself, so the gain survives leaving the hub. With 30 minutes
    // off, a crate due at 15:00 opens at 14:30.
    SaveData::SetSupplyDropNewNextOpenTime(
        SaveData::SupplyDropNewNextOpenTime().AddMinutes(-QueueVideoSkipTimeMinutesReduction()));
    SetSlotStatus(lootCrateDataIndex, lootCrateStatus);
    SetSupplyDropQueueButtons();
    LogEvent("SupplyCrateRushed", "value", "Video");
    // When the reduction covers all the time left, say 20 minutes against 30, the crate opens at
    // once without another tap.
    if (SaveData::SupplyDropNewNextOpenTime() <= Now())
        OpenQueuedCrateOnClick();
}

eng::Routine MenuSupplyDropNew::IEnableCountdownReductionText(MenuSupplyDropNew* self) {
    // The previous fade ended at 0, or was cut off midway, so the label is made fully opaque
    // before it shows.
    SetAlpha(self->countdownTimeReductionText, 1.0f);
    eng::SetActive(self->countdownTimeReductionText, true);
    co_await eng::WaitSeconds{1.0f};
    float t = 0.0f;
    while (t < 1.0f) {
        co_await eng::NextFrame{};
        t += self->Time().deltaTime;
        // The last frame can carry t past 1; capping it ends the fade exactly at 0.
        SetAlpha(self->countdownTimeReductionText, 1.0f - std::min(t, 1.0f));
    }
    eng::SetActive(self->countdownTimeReductionText, false);
}

// The common end of every way to open the queued crate: the open button, the lesson's button, the
// gem skip and a video that used up the wait. It doesn't check the open time, so callers must be
// sure the crate is due or paid for.
void MenuSupplyDropNew::OpenQueuedCrateOnClick() {
    NMenuManager* manager = Manager();
    const char* reason = "Epic_Gameplay";
    if (InCrateLesson()) {
        LogEvent("Onboarding", "value", "OpenCrate_2");
        if (manager) {
            // The lesson is reached from the end of a run, so that screen is hidden and the menus
            // are cleared to the main one before the crate opens.
            if (MenuDeathNew* end = ScreenOf(manager->menuDeathNew))
                end->Hide();
            manager->ClearToMainMenu(false, false);
        }
        SaveData::SetCompletedSupplyDropTutorial(true);
        reason = "Epic_Tutorial";
    } else if (manager) {
        // The hub has to leave the stack before OpenCrate puts the opening menu on it.
        manager->PopMenu(false, false);
    }
    OpenCrate(SupplyDropCrateRarity::Epic, reason);

    if (!SlotInRow(lootCrateDataIndex)) {
        WFMsgBox::Show("An Error Occurred",
                       "An error occurred trying to open a queued Supply Drop, please try again later",
                       WFMsgBoxType::OK);
        Show(true);
        return;
    }
    // Status, slot and count change together: Show picks its window by the status and its crate
    // pictures by the count.
    lootCrateStatus = LootCrateStatus::None;
    SetSlotStatus(lootCrateDataIndex, LootCrateStatus::None);
    SaveData::SetLootCrates(SaveData::LootCrates() - 1);
    eng::SetActive(queuedCrateWindow, false);
    eng::SetActive(purchaseCratesWindow, true);
}

void MenuSupplyDropNew::OpenCrate(SupplyDropCrateRarity rarity, const char* reason) {
    if (NMenuManager* manager = Manager())
        manager->DisplaySupplyDropOpeningMenu(rarity, reason);
}

void MenuSupplyDropNew::RareFreeOpenOnClick() {
    SaveData::SetSupplyDropRareFreeStockpile(SaveData::SupplyDropRareFreeStockpile() - 1);
    // Restarts the wait from this opening: with a 24 hour refresh, a crate taken at 10:00 makes
    // the countdown aim at 10:00 the next day.
    SaveData::SetSupplyDropLastGiftedRareFree(Now());
    OpenCrate(SupplyDropCrateRarity::Rare, "Rare_Free");
}

void MenuSupplyDropNew::RareVideoOpenOnClick() {
    LogEvent("VideoWatched", "Slot", "FreeCrate");
    eng::Ref<MenuSupplyDropNew> self(*this);
    auto watched = [self] {
        if (MenuSupplyDropNew* hub = self.Get())
            hub->RareVideoOpenWatched();
    };
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show("FreeCrate", watched, nullptr);
}

// The video crate leaves the stock only here, after the callback, so a video that is broken off
// costs the player nothing.
void MenuSupplyDropNew::RareVideoOpenWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    SaveData::SetSupplyDropRareVideoStockpile(SaveData::SupplyDropRareVideoStockpile() - 1);
    SaveData::SetSupplyDropLastGiftedRareVideo(Now());
    OpenCrate(SupplyDropCrateRarity::Rare, "Rare_Supply_Drop_Video");
}

void MenuSupplyDropNew::EpicCrateBuyOnClick() {
    NMenuManager* manager = Manager();
    // Read once, so the amount checked and the amount charged can't differ.
    const int price = EpicCrateCost();
    if (!manager || !manager->CanAfford(false, price, true))
        return;
    SaveData::SetGems(SaveData::Gems() - price);
    OpenCrate(SupplyDropCrateRarity::Epic, "Epic_Gems");
}

void MenuSupplyDropNew::LegendaryCrateBuyOnClick() {
    NMenuManager* manager = Manager();
    const int price = LegendaryCrateCost();
    if (!manager || !manager->CanAfford(false, price, true))
        return;
    // Gems are taken only after CanAfford has agreed; a refusal returns above with the save
    // unchanged.
    SaveData::SetGems(SaveData::Gems() - price);
    OpenCrate(SupplyDropCrateRarity::Legendary, "Legend_Gems");
}

void MenuSupplyDropNew::OpenInfoWindowOnClick(SupplyDropCrateRarity rarity) {
    SetTutorialDarken(true);
    // All three holders go off first, as the window may last have shown another rarity.
    eng::SetActive(rareInfoHolder, false);
    eng::SetActive(epicInfoHolder, false);
    eng::SetActive(legendaryInfoHolder, false);
    // The odds depend on the player's level; without XP data they are shown for level 1.
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    const CrateInfo info = CrateInfoFor(rarity, Remote(), level);
    auto set = [](ItemInfo& row, const CrateInfoRow& values) {
        row.SetText(values.least, values.most, values.chance);
    };
    // Each rarity fills only the rows its panel has: gems appear for rare crates alone, and the
    // legendary panel has no ammo row. The three card rows after the switch are shared by all
    // rarities.
    switch (rarity) {
    case SupplyDropCrateRarity::Rare:
        eng::SetActive(rareInfoHolder, true);
        SetText(infoWindowTitleText, "Rare Crate");
        set(rareCoinsInfo, info.coins);
        set(rareGemsInfo, info.gems);
        set(rareAmmoInfo, info.ammo);
        set(rareXpInfo, info.xp);
        set(rareConsumableInfo, info.consumable);
        break;
    case SupplyDropCrateRarity::Epic:
        eng::SetActive(epicInfoHolder, true);
        SetText(infoWindowTitleText, "Epic Crate");
        set(epicCoinsInfo, info.coins);
        set(epicAmmoInfo, info.ammo);
        set(epicXpInfo, info.xp);
        set(epicConsumablesInfo, info.consumable);
        break;
    case SupplyDropCrateRarity::Legendary:
        eng::SetActive(legendaryInfoHolder, true);
        SetText(infoWindowTitleText, "Legendary Crate");
        set(legendaryCoinsInfo, info.coins);
        set(legendaryConsumablesInfo, info.consumable);
        set(legendaryXpInfo, info.xp);
        break;
    }
    set(commonCardInfo, info.commonCard);
    set(rareCardInfo, info.rareCard);
    set(epicCardInfo, info.epicCard);
    // Shown last, when all its rows already hold the new values.
    eng::SetActive(infoWindow, true);
}

void MenuSupplyDropNew::CloseInfoWindowOnClick() {
    eng::SetActive(infoWindow, false);
    SetTutorialDarken(false);
}

// Returns whether the window was open before the call, even if it has just closed it, so the
// caller knows the press was used up.
bool MenuSupplyDropNew::InfoWindowIsOpen(bool closeIfOpen) {
    const bool open = Shown(infoWindow);
    if (open && closeIfOpen)
        CloseInfoWindowOnClick();
    return open;
}

void MenuSupplyDropNew::OnBackButtonPressed() {
    // Back does nothing during the lesson, in line with the hidden close button.
    if (InCrateLesson())
        return;
    // The first press closes only the odds window; it takes a second one to leave the hub.
    if (InfoWindowIsOpen(true))
        return;
    IMenu::OnBackButtonPressed();
    if (NMenuManager* manager = Manager())
        manager->ReShowTopBar();
}

void MenuSupplyDropNew::Hide() {
    // The odds window lies outside the panel; opened from here, it goes with the hub.
    eng::SetActive(infoWindow, false);
    SetTutorialDarken(false);
    IMenu::Hide();
}

void MenuSupplyDropNew::OnUpdate() {
    IMenu::OnUpdate();
    if (updateRareCountdown) {
        const eng::TimeSpan left = GetRareCrateCountdown();
        SetText(rareCrateCountdownText, "Refreshes in:\n" + ClockText(left));
        // At zero the stock is refilled and the buttons chosen again. If a crate has arrived,
        // UpdateRareCrateButtons clears updateRareCountdown and this block stops running.
        if (left.TotalMinutes() <= 0.0) {
            SetRareCrateStockpile();
            UpdateRareCrateButtons();
        }
    }
    // A waiting crate has no running time, so its full price and its duration text stay as
    // SetSupplyDropQueueButtons wrote them.
    if (lootCrateStatus != LootCrateStatus::InProgress && lootCrateStatus != LootCrateStatus::ReadyToOpen)
        return;
    queueCrateCountdown = SaveData::SupplyDropNewNextOpenTime() - Now();
    if (queueCrateCountdown.TotalHours() <= 0.0) {
        SetText(queueTimerText, "00:00:00");
        // The open button doubles as a marker that the switch has been made, so the change to
        // ready runs once and not on every update.
        if (!Shown(queueOpenCrateButton)) {
            // The lesson moves to its third step and leaves the status at InProgress; its buttons
            // are set by hand here because SetSupplyDropQueueButtons would bring the start button
            // back.
            if (InCrateLesson()) {
                eng::SetActive(queueOpenCrateButton, true);
                eng::SetActive(tutorialStepTwo, false);
                eng::SetActive(tutorialStepThree, true);
            } else {
                lootCrateStatus = LootCrateStatus::ReadyToOpen;
                SetSupplyDropQueueButtons();
            }
        }
        eng::SetActive(queueCountdownHolder, false);
    } else {
        SetText(queueTimerText, ClockText(queueCrateCountdown));
        // The lesson's wait is only 3 seconds, so the seconds part alone is the whole time left.
        if (InCrateLesson())
            SetText(tutorialQueueTimerText, fmt::format("{}<size=50%>s", queueCrateCountdown.Seconds()));
        // Kept in step with the time left, because SkipWithGemsOnClick charges this stored figure.
        queueGemsSkipCost =
            GemSkipCost(queueCrateCountdown, Remote().SupplyDropMaxMinutesToOpen(), QueueMaxGemSkipCost());
        SetText(queueGemButtonText, std::to_string(queueGemsSkipCost));
        SetText(queueGemLargeButtonText, std::to_string(queueGemsSkipCost));
        // Show hid this holder for the lesson, which has its own timer text, so it must not be
        // switched on again.
        if (!InCrateLesson())
            eng::SetActive(queueCountdownHolder, true);
    }
}

} // namespace fq
