#pragma once
// The seasonal event's screen, laid over the hub or stacked after a run that completed a level:
// the season, the event's name, text and character, the level and its tokens, the time left, and
// one row per reward level where reached levels are claimed. A claim opens a small window with
// the rewards and a button that pays them once more after a rewarded video.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "menus/core/imenu.h"
#include "progression/seasonal/seasonal_event_manager.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

// One reward level's row.
class SeasonalEventLevelItem final : public eng::Behaviour {
public:
    struct RewardItem {
        eng::Ref<eng::Object> rewardHolder;
        eng::Ref<eng::ui::Text> rewardAmountText;
        eng::Ref<eng::ui::Image> rewardIcon;
    };

    eng::Ref<eng::ui::Text> levelText, progressText;
    eng::Ref<eng::ui::Image> backgroundImage, progressFill, rightPanel;
    eng::Rgba8 rightPanelCurrent = 0, rightPanelNormal = 0;
    eng::Rgba8 currentItemSprite = 0, otherItemSprite = 0; // the row's backgrounds
    eng::Ref<eng::ui::Button> claimButton;
    eng::Ref<eng::Object> notStartedHolder, progressHolder, claimedHolder;
    std::vector<RewardItem> rewardItems;
    int levelIndex = 0;
    std::function<void(int)> onClaimAction;
    SeasonalEventManager::LevelData* levelData = nullptr;

    void Start() override;
    void SetUp(int index, SeasonalEventManager::LevelData& data, std::function<void(int)> onClaim);
    void ClaimOnClick();

    // The icon of a reward kind in the running event.
    static std::string GetRewardSprite(SeasonalEventReward reward);
    // Shows the level's rewards in the slots (those past the slots are paid but not shown).
    static void FillRewards(const std::vector<RewardItem>& slots,
                            const SeasonalEventManager::LevelData& data);

private:
    std::vector<eng::Subscription> subscriptions_;
};

class MenuSeasonalEvents final : public IMenu {
public:
    enum class RowKind { Plain, Board, Character };

    eng::Ref<eng::Object> mainWindow, claimWindow;
    eng::Ref<eng::ui::Text> seasonText, eventTitleText, eventDescriptionText, levelText, tokenProgressText,
        timerText;
    eng::Ref<eng::ui::Image> tokenProgressSlider, seasonImage;
    eng::Ref<eng::ui::Button> closeButton, claimPanelCloseButton, claimPanelDoubleUpButton;
    eng::Ref<eng::ui::ScrollView> scroll;
    // Makes one row of a kind under the list (the layout's three row designs).
    std::function<SeasonalEventLevelItem&(RowKind)> makeRow;
    std::vector<SeasonalEventLevelItem::RewardItem> claimPanelRewardItems;
    std::vector<eng::Ref<SeasonalEventLevelItem>> levelItemsList;
    bool seenPanelYet = false;
    int claimPanelIndex = 0;

    const char* ScreenName() const override { return "MenuSeasonalEvents"; }

    void Start() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override;

    void UpdateTimerText();
    void ClaimOnClick(int level);
    void ClaimPanelCloseOnClick();
    void ClaimPanelDoubleRewardsOnClick();
    void ClaimDoubleOnWatched();

private:
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
