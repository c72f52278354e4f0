/*
 * Runs the popup shown when a price is higher than the player's balance. Start wires the buttons
 * and asks the store once for its packs. Each Show then picks the packs to offer and starts a
 * routine that watches the balance. Buying a pack or watching a video does not close the popup
 * directly: both lead to a higher balance, which the routine notices at its next check. The coin
 * and gem classes at the end supply the texts, the balance, the pack filter and the way to close.
 */
#include "shop/store/menu_not_enough_currency.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/store/billing_instance.h"
#include "shop/store/wf_iap.h"
#include "state/game_constants.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

void MenuNotEnoughCurrency::Start() {
    if (eng::ui::Button* close = ButtonClose.Get())
        subscriptions_.push_back(close->onClick.Subscribe([this] { CloseOnClick(); }));
    if (eng::ui::Button* video = watchVideoButton.Get())
        subscriptions_.push_back(video->onClick.Subscribe([this] { WatchVideoOnClick(); }));
    // The pack list is filled once, when the store has its products.
    if (!packsRequested_ && BillingInstance::Connected()) {
        packsRequested_ = true;
        // The store may answer after the popup is gone, so the callback holds a reference it can
        // test instead of a bare pointer.
        eng::Ref<MenuNotEnoughCurrency> self(*this);
        BillingInstance::OnPurchasesSetUp([self] {
            if (MenuNotEnoughCurrency* menu = self.Get())
                menu->AddPacksFromStore();
        });
    }
}

// Appends without clearing, so a second run would list each pack twice; packsRequested_ prevents
// that. The store's order is kept, and both the choice of pack and the icons depend on it.
void MenuNotEnoughCurrency::AddPacksFromStore() {
    for (WFIAP* iap : BillingInstance::products)
        if (iap != nullptr && IsPack(*iap))
            PackList().push_back(iap);
}

// The amount needed must be set before this call, because SetUpPanels already works out the
// shortfall from it.
void MenuNotEnoughCurrency::Show(bool animate) {
    SetUpPanels();
    // It answers whichever popup asked for the price (the crate window, the revive prompt), so it
    // stands in front of every other popup, whatever the order they were built in.
    GetObject().SetAsLastSibling();
    IMenu::Show(animate);
    // Cleared before the routine starts, since a flag left from an earlier opening would close the
    // popup at the first check.
    GotEnough() = false;
    // The previous check is stopped first, so that showing the popup again does not leave two of
    // them running. The new one starts after IMenu::Show because its loop ends once the panel is
    // not showing.
    StopRoutine(slowUpdate_);
    slowUpdate_ = StartRoutine(SlowUpdate(this));
    if (animate)
        StartRoutine(AnimatedShow(this));
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView(Kind().pageView);
}

void MenuNotEnoughCurrency::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuNotEnoughCurrency::BackButtonOnClick() {
    StopAllRoutines();
    GameAudioController::PlayMenuBack();
    animating = true;
    Close();
    animating = false;
}

// Returns the first pack that covers the shortfall, or the last pack when none does, which is why
// the loop leaves the last one out. With coin packs of 3000, 17500, 75000 and 200000, a price of
// 20000 and a balance of 1500, the shortfall is 18500 and the result is 2.
int MenuNotEnoughCurrency::GetIAPNeeded() {
    const std::vector<WFIAP*>& packs = PackList();
    if (packs.empty())
        return -1;
    const long long shortfall = static_cast<long long>(Needed()) - Balance();
    for (size_t i = 0; i + 1 < packs.size(); ++i)
        if (packs[i]->currencyGained >= shortfall)
            return static_cast<int>(i);
    return static_cast<int>(packs.size()) - 1;
}

void MenuNotEnoughCurrency::SetUpPanels() {
    std::vector<WFIAP*>& packs = PackList();
    const int first = GetIAPNeeded();
    PackIndex() = first;
    const int count = static_cast<int>(packs.size());
    // The slots show consecutive packs from the first one on. With four packs and first = 2, slots
    // 0 and 1 show packs 2 and 3, and slot 2 would need pack 4 and is hidden. An empty list gives
    // first = -1 and hides all three.
    for (int slot = 0; slot < 3; ++slot) {
        const int at = first + slot;
        const bool shown = first >= 0 && at < count;
        eng::SetActive(iapPanels[static_cast<size_t>(slot)].panel, shown);
        if (shown)
            SetupIAPData(packs[static_cast<size_t>(at)], iapPanels[static_cast<size_t>(slot)], at);
    }
    // The video takes the third place for a player who never bought anything.
    if (SaveData::IapPurchased() || !RewardedReady()) {
        eng::SetActive(videoPanel, false);
    } else {
        eng::SetActive(videoPanel, true);
        eng::SetActive(iapPanels[2].panel, false);
    }
}

// The index is the pack's position in the list and selects the icon; a position past the sprites
// leaves the icon unchanged. The panel must be an element of iapPanels, because the slot number is
// worked out from its address.
void MenuNotEnoughCurrency::SetupIAPData(WFIAP* iap, IAPPanel& panel, int index) {
    if (iap == nullptr)
        return;
    SetText(panel.amountText, eng::culture::FormatThousands(iap->currencyGained) + Kind().amountSuffix);
    SetText(panel.priceText, iap->price);
    const std::vector<std::string>& sprites = Sprites();
    if (index >= 0 && static_cast<size_t>(index) < sprites.size())
        if (eng::ui::Image* icon = panel.icon.Get())
            icon->SetSvg(sprites[static_cast<size_t>(index)]);
    const size_t slot = static_cast<size_t>(&panel - iapPanels.data());
    // The slot's earlier subscription is let go first. Otherwise a button set up again could also
    // ask for the pack it showed before.
    buySubscriptions_[slot].clear();
    if (eng::ui::Button* buy = panel.buyButton.Get())
        buySubscriptions_[slot].push_back(buy->onClick.Subscribe([this, iap] { BuyOnClick(iap); }));
}

void MenuNotEnoughCurrency::BuyOnClick(WFIAP* iap) {
    if (iap != nullptr)
        BillingInstance::RequestPurchase(*iap);
}

bool MenuNotEnoughCurrency::RewardedReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

void MenuNotEnoughCurrency::WatchVideoOnClick() {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", Kind().videoSlot);
    // The video can end after the popup is gone, so this callback also tests its reference. The
    // questionnaire receives the same callback, so either way the reward goes through
    // VideoWatched.
    eng::Ref<MenuNotEnoughCurrency> self(*this);
    auto watched = [self] {
        if (MenuNotEnoughCurrency* menu = self.Get())
            menu->VideoWatched();
    };
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show(Kind().videoSlot, watched, [] {});
}

void MenuNotEnoughCurrency::VideoWatched() {
    // A popup closed meanwhile pays nothing.
    if (!IsPanelShowing())
        return;
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    const Currency& kind = Kind();
    WFMsgBox::ShowReward(kind.rewardTitle, kind.rewardSprite, static_cast<float>(kind.videoReward), {});
    PayVideoReward();
}

eng::Routine MenuNotEnoughCurrency::SlowUpdate(MenuNotEnoughCurrency* self) {
    // Real seconds: the popup also opens over screens that hold game time still.
    while (self->IsPanelShowing()) {
        // The format is only checked at run time, so a needMoreFormat with a malformed placeholder
        // would throw here instead of failing to compile.
        SetText(self->NeedMore, fmt::format(fmt::runtime(self->Kind().needMoreFormat),
                                            static_cast<long long>(self->Needed()) - self->Balance()));
        if (self->Balance() >= self->Needed() || self->GotEnough()) {
            self->GotEnough() = false;
            // This stops all routines of the popup, this one included, so nothing but the return
            // may follow.
            self->BackButtonOnClick();
            co_return;
        }
        co_await eng::WaitRealSeconds{GameConstants::WaitZeroPointOneSecond};
    }
}

eng::Routine MenuNotEnoughCurrency::AnimatedShow(MenuNotEnoughCurrency* self) {
    self->animating = false;
    co_return;
}

// --- coins ---

const MenuNotEnoughCurrency::Currency& MenuNotEnoughCoins::Kind() const {
    // The values are matched to the fields of Currency by position. The first six are all strings,
    // so two in the wrong order would still compile. The reward of 500 is also written in the
    // "+500 Coins" label of the layout.
    static const Currency kind{" Coins",
                               "You Need {0} More Coins",
                               "Not_Enough_Coins_Menu",
                               "NotEnoughCoins",
                               "Coin Video",
                               "coin.svg",
                               500};
    return kind;
}

bool MenuNotEnoughCoins::IsPack(const WFIAP& iap) const {
    return IsCoinPack(iap.iapType);
}

long long MenuNotEnoughCoins::Balance() const {
    return SaveData::Coins();
}

void MenuNotEnoughCoins::PayVideoReward() {
    SaveData::AddCoins(Kind().videoReward);
}

// The manager does the hiding; with no world or no manager this does nothing.
void MenuNotEnoughCoins::Close() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->HideNotEnoughCoinsMenu();
}

// --- gems ---

const MenuNotEnoughCurrency::Currency& MenuNotEnoughGems::Kind() const {
    // The reward of 1 must agree with the "+1 Gem" label that the layout puts beside the video
    // button.
    static const Currency kind{
        " Gems", "You Need {0} More Gems", "Not_Enough_Gems_Menu", "NotEnoughGems", "Gem Video", "gem.svg",
        1};
    return kind;
}

bool MenuNotEnoughGems::IsPack(const WFIAP& iap) const {
    return IsGemPack(iap.iapType);
}

long long MenuNotEnoughGems::Balance() const {
    return SaveData::Gems();
}

void MenuNotEnoughGems::PayVideoReward() {
    SaveData::SetGems(SaveData::Gems() + Kind().videoReward);
}

void MenuNotEnoughGems::Close() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->HideNotEnoughGemsMenu();
}

} // namespace fq
