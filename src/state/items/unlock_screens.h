#pragma once
// The item-unlocked popups of the front end, as the catalogues reach them. The app connects the
// menu manager; while there is none, an unlock is stored but shows no popup.

namespace fq {

enum class ItemMenuType : int { Character = 0, Hoverboard = 1, Weapon = 2, Parachute = 3 };

class UnlockScreens {
public:
    virtual ~UnlockScreens() = default;
    // Pushes the item's unlocked popup on the screen stack at once.
    virtual void ShowUnlockedNow(ItemMenuType type, int itemId, bool hidePlayButton) = 0;
    // Queues the popup; queued popups show first in first out with the end-of-run screens.
    virtual void QueueUnlocked(ItemMenuType type, int itemId) = 0;
};

} // namespace fq
