/*
 * Builds a modal card once in Awake and then shows or hides it to match LocalReview. The button
 * changes only the review's state; Refresh, run in each late update, carries that state over to
 * the screen object.
 */
#include "platform/review_sheet.h"

#include "engine/scene/object.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "platform/local_review.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;

void ReviewSheet::Awake() {
    eng::Object& screen = Panel(GetObject(), "ReviewScreen");
    screen_ = &screen;
    // Keeps the colour bits of kInk and sets the top byte to 0xC8, 200 of 255.
    screen.AddComponent<eng::ui::Image>().color = (kInk & 0x00FFFFFFu) | 0xC8000000u;

    eng::Object& card = Card(screen);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(460.0f, 400.0f));
    eng::ui::Image& star = Icon(card, "star.svg");
    star.preserveAspect = true;
    Place(star.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 22.0f), Vec2(84.0f));
    eng::ui::Text& title = Label(card, "Rate the game", 40.0f, Surface::Paper);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 112.0f), Vec2(420.0f, 50.0f));
    eng::ui::Text& body = Label(card,
                                "This build has no store review. Nothing is sent, and the game "
                                "will not ask again.",
                                26.0f, Surface::Paper);
    body.settings.wrap = true;
    body.settings.autoShrink = true;
    // The text spans 172 to 282 from the card's top; the button begins at 400 - 24 - 80 = 296,
    // which leaves 14 between them.
    Place(body.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 172.0f), Vec2(400.0f, 110.0f));
    eng::ui::Button& close = BigButton(card, "reviewSheetCloseButton", kGo, "OK", "", 36.0f);
    Place(close.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(260.0f, 80.0f));
    subscriptions_.push_back(close.onClick.Subscribe([this] { review_.CloseSheet(); }));
    Refresh();
}

void ReviewSheet::Refresh() {
    // Comparing first means SetActive is called only on a change. screen_ is null until Awake has
    // run.
    if (screen_ != nullptr && screen_->ActiveSelf() != review_.SheetOpen())
        screen_->SetActive(review_.SheetOpen());
}

bool ReviewSheet::Showing() const {
    return screen_ != nullptr && screen_->ActiveSelf();
}

} // namespace fq
