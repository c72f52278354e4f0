#pragma once
// The popups that open over the current screen when the player tries to spend more coins or
// gems than they have: the store packs that cover the shortfall, a rewarded video for a little
// of the currency, and how much is still missing. A check every 0.1 s closes the popup as soon
// as the balance covers the price. MenuNotEnoughCoins and MenuNotEnoughGems differ only in the
// currency; this base holds what they share.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class WFIAP;

class MenuNotEnoughCurrency : public IMenu {
public:
    // One pack slot.
    struct IAPPanel {
        eng::Ref<eng::Object> panel;
        eng::Ref<eng::ui::Button> buyButton;
        eng::Ref<eng::ui::Image> icon;
        eng::Ref<eng::ui::Text> amountText;
        eng::Ref<eng::ui::Text> priceText;
    };

    // --- set with the scene ---
    eng::Ref<eng::Object> ScaleParent;
    eng::Ref<eng::Object> videoPanel;
    eng::Ref<eng::ui::Button> ButtonClose;
    eng::Ref<eng::ui::Button> watchVideoButton;
    eng::Ref<eng::ui::Text> NeedMore; // may be absent
    std::array<IAPPanel, 3> iapPanels;

    bool animating = false;

    void Start() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override;

    void CloseOnClick() { OnBackButtonPressed(); }
    void BackButtonOnClick();
    void WatchVideoOnClick();
    void VideoWatched();
    void BuyOnClick(WFIAP* iap);
    // The position in the pack list of the pack offered first, for the balance now (-1 when the
    // list is empty).
    int GetIAPNeeded();
    void SetUpPanels();
    void SetupIAPData(WFIAP* iap, IAPPanel& panel, int index);

    // The store's packs of this currency (by IAPType), appended in the wrapper's order.
    void AddPacksFromStore();

protected:
    // What tells the two currencies apart.
    struct Currency {
        const char* amountSuffix;   // " Coins"
        const char* needMoreFormat; // "You Need {0} More Coins"
        const char* pageView;
        const char* videoSlot;
        const char* rewardTitle;
        const char* rewardSprite;
        int videoReward;
    };
    virtual const Currency& Kind() const = 0;
    virtual bool IsPack(const WFIAP& iap) const = 0;
    virtual long long Balance() const = 0;
    virtual void PayVideoReward() = 0;
    virtual void Close() = 0; // the manager's hide of this popup
    virtual int Needed() const = 0;
    virtual bool& GotEnough() = 0;
    virtual std::vector<WFIAP*>& PackList() = 0;
    virtual int& PackIndex() = 0;
    virtual const std::vector<std::string>& Sprites() const = 0;

private:
    static eng::Routine SlowUpdate(MenuNotEnoughCurrency* self);
    static eng::Routine AnimatedShow(MenuNotEnoughCurrency* self);
    bool RewardedReady() const;

    eng::RoutineHandle slowUpdate_;
    bool packsRequested_ = false;
    std::vector<eng::Subscription> subscriptions_;
    std::array<std::vector<eng::Subscription>, 3> buySubscriptions_;
};

class MenuNotEnoughCoins final : public MenuNotEnoughCurrency {
public:
    std::vector<std::string> coinSprites; // the icon of each pack, by position; set with the scene
    int CoinsNeeded = 0;
    int coinIAPIndex = -1;
    std::vector<WFIAP*> coinIAPList;

    const char* ScreenName() const override { return "MenuNotEnoughCoins"; }

protected:
    const Currency& Kind() const override;
    bool IsPack(const WFIAP& iap) const override;
    long long Balance() const override;
    void PayVideoReward() override;
    void Close() override;
    int Needed() const override { return CoinsNeeded; }
    bool& GotEnough() override { return gotEnoughCoins; }
    std::vector<WFIAP*>& PackList() override { return coinIAPList; }
    int& PackIndex() override { return coinIAPIndex; }
    const std::vector<std::string>& Sprites() const override { return coinSprites; }

private:
    bool gotEnoughCoins = false;
};

class MenuNotEnoughGems final : public MenuNotEnoughCurrency {
public:
    std::vector<std::string> gemSprites;
    int GemsNeeded = 0;
    int gemIAPIndex = -1;
    std::vector<WFIAP*> gemIAPList;
    // Set by whoever pays the price meanwhile (the revive prompt's gem revive): the next check
    // closes the popup.
    bool GotEnoughGems = false;

    const char* ScreenName() const override { return "MenuNotEnoughGems"; }

protected:
    const Currency& Kind() const override;
    bool IsPack(const WFIAP& iap) const override;
    long long Balance() const override;
    void PayVideoReward() override;
    void Close() override;
    int Needed() const override { return GemsNeeded; }
    bool& GotEnough() override { return GotEnoughGems; }
    std::vector<WFIAP*>& PackList() override { return gemIAPList; }
    int& PackIndex() override { return gemIAPIndex; }
    const std::vector<std::string>& Sprites() const override { return gemSprites; }
};

} // namespace fq
