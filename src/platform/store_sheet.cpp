/*
 * Shows the purchase that LocalStore has waiting and sends the player's answer back to it. Awake
 * builds the widgets once and keeps pointers to those that change. Buttons and the back key call
 * the store and never hide the sheet themselves; Refresh reads the store in each late update and
 * brings visibility and texts into line.
 */
#include "platform/store_sheet.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "platform/local_store.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

void StoreSheet::Awake() {
    eng::Object& screen = Panel(GetObject(), "StoreSheetScreen");
    screen_ = &screen;
    screen.AddComponent<eng::ui::Image>().color = (kInk & 0x00FFFFFFu) | 0xC8000000u;

    // The sheet rises from the foot of the screen, as a store's own purchase sheet does.
    eng::Object& card = Card(screen);
    // The card's 470 units are shared out from the top: heading 20 to 70, note 74 to 106, item row
    // 124 to 244, body 256 to 320. The buttons start at 470 - 28 - 84 = 358.
    Place(card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(500.0f, 470.0f));
    card.AddComponent<eng::ui::CanvasGroup>();
    tween_ = &card.AddComponent<eng::ui::PanelTween>();

    eng::ui::Text& heading = Label(card, "Confirm purchase", 40.0f, Surface::Paper);
    Place(heading.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 20.0f), Vec2(460.0f, 50.0f));
    eng::ui::Text& note = Label(card, "Test purchase: no money is charged", 24.0f, Surface::Paper);
    note.settings.autoShrink = true;
    Place(note.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 74.0f), Vec2(460.0f, 32.0f));

    // What is bought: a white inset card with an ink outline, its texts in ink.
    eng::Object& row = Node(card, "Item");
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 124.0f), Vec2(450.0f, 120.0f));
    eng::ui::BoxStyle inset = CardBox(16.0f);
    inset.face = kWhite;
    inset.band = kWhite;
    eng::ui::Image& plate = row.AddComponent<eng::ui::Image>();
    plate.SetBox(inset);
    // The plate is only decoration and stays out of touch handling.
    plate.raycastTarget = false;
    eng::ui::Image& icon = Icon(row, "shop.svg");
    icon.preserveAspect = true;
    Place(icon.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(14.0f, 0.0f), Vec2(80.0f));
    // Created empty; Refresh fills in title and price from the waiting purchase.
    title_ = &Label(row, "", 30.0f, Surface::Paper, eng::ui::HAlign::Left);
    title_->settings.autoShrink = true;
    // The left inset of 108 clears the icon: 14 margin, 80 width, 14 gap. Of the row's 120 units
    // the title gets 120 - 14 - 60 = 46, and the price below it also 46, starting at 62.
    Stretch(title_->GetObject(), Vec4(108.0f, 14.0f, 14.0f, 60.0f));
    price_ = &Label(row, "", 34.0f, Surface::Paper, eng::ui::HAlign::Left);
    price_->settings.autoShrink = true;
    Stretch(price_->GetObject(), Vec4(108.0f, 62.0f, 14.0f, 12.0f));

    eng::ui::Text& body = Label(card, "This build sells nothing for real money. Buy grants the item at once.",
                                22.0f, Surface::Paper);
    body.settings.wrap = true;
    body.settings.autoShrink = true;
    Place(body.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 256.0f), Vec2(440.0f, 64.0f));

    eng::ui::Button& cancel = BigButton(card, "storeSheetCancelButton", kNavigate, "Cancel", "", 32.0f);
    Place(cancel.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(24.0f, -28.0f), Vec2(210.0f, 84.0f));
    eng::ui::Button& buy = BigButton(card, "storeSheetBuyButton", kGo, "Buy", "", 36.0f);
    // Cancel spans 24 to 234 across the card's 500 and Buy spans 266 to 476, so 32 units separate
    // them.
    Place(buy.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -28.0f), Vec2(210.0f, 84.0f));
    subscriptions_.push_back(cancel.onClick.Subscribe([this] { store_.SheetCancel(); }));
    subscriptions_.push_back(buy.onClick.Subscribe([this] { store_.SheetBuy(); }));
    // Matches the new widgets to the store now, without waiting for the first late update.
    Refresh();
}

void StoreSheet::Update() {
    // Scene updates all run before any late update, so the menus' back key sees the claim.
    if (!store_.SheetShowing())
        return;
    // Called on every update while the sheet shows, since the call itself claims the keys; its
    // result only decides whether to cancel.
    if (GetEngine().GetInput().ClaimKeysForBack())
        store_.SheetCancel();
}

void StoreSheet::Refresh() {
    // Read once, so visibility, title and price all come from the same answer.
    const auto sheet = store_.SheetShowing();
    if (screen_ != nullptr && screen_->ActiveSelf() != sheet.has_value()) {
        screen_->SetActive(sheet.has_value());
        // Show runs only on the change from hidden to shown; calling it every frame would keep
        // restarting the animation.
        if (sheet && tween_ != nullptr)
            tween_->Show();
    }
    // With no purchase waiting, the old texts stay on the hidden card until the next one replaces
    // them.
    if (!sheet)
        return;
    // Checked on each refresh, so a different product updates an open sheet, while an unchanged
    // text isn't set again.
    if (title_ != nullptr && title_->Value() != sheet->title)
        title_->SetText(sheet->title);
    if (price_ != nullptr && price_->Value() != sheet->price)
        price_->SetText(sheet->price);
}

bool StoreSheet::Showing() const {
    return screen_ != nullptr && screen_->ActiveSelf();
}

} // namespace fq
