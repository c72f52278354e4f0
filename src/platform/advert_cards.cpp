/*
 * Shows the state held by adverts_ as a full-screen card and a banner along the bottom edge. Awake
 * builds both once and then calls Refresh, which compares the widgets with that state and changes
 * what differs; the countdown moves on when Refresh runs again. The close button and the back key
 * do not hide anything themselves: they call PlayerClose, and the card goes when a Refresh finds
 * no current advert.
 */
#include "platform/advert_cards.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "platform/local_adverts.h"

#include <cmath>

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

struct Feature {
    const char* icon;
    const char* text;
};

constexpr eng::Rgba8 kFeatureBand = eng::PackRgba(0xf6, 0xe7, 0xcc);

// What the game's own advertisement tells of it.
constexpr Feature kFeatures[] = {
    {"coin.svg", "Dash three lanes for coins"},
    {"chest.svg", "Open supply crates for new runners"},
    {"trophy.svg", "Race the weekly skydiving event"},
};

// Leaves a label alone when its text is the same, so repeated refreshes cost a comparison; the
// countdown, for one, changes once a second. A label not built yet is skipped.
void SetTextIfChanged(eng::ui::Text* text, const std::string& value) {
    if (text != nullptr && text->Value() != value)
        text->SetText(value);
}

} // namespace

void AdvertCards::Awake() {
    BuildFullscreen(GetObject());
    BuildBanner(GetObject());
    // Must follow both builders, since it works through the pointers they set.
    Refresh();
}

void AdvertCards::BuildFullscreen(eng::Object& root) {
    eng::Object& screen = Panel(root, "AdvertScreen");
    fullscreen_ = &screen;
    // The backdrop takes every touch, so nothing under the advert can be pressed.
    eng::ui::Image& dim = screen.AddComponent<eng::ui::Image>();
    // Keeps the ink's colour bits and sets alpha to 0xE0, 224 of 255, so the game shows faintly
    // behind the card.
    dim.color = (kInk & 0x00FFFFFFu) | 0xE0000000u;

    eng::Object& card = Card(screen);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -20.0f), Vec2(470.0f, 600.0f));
    card.AddComponent<eng::ui::CanvasGroup>();
    cardTween_ = &card.AddComponent<eng::ui::PanelTween>();

    eng::ui::Text& tag = Label(card, "Advertisement", 22.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(tag.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(26.0f, 20.0f), Vec2(240.0f, 30.0f));

    // The "3" is a placeholder that Refresh replaces with the time left.
    eng::Object& pill = Pill(card, "video.svg", "3");
    Place(pill, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-20.0f, 14.0f), Vec2(110.0f, 44.0f));
    countdown_ = pill.GetComponentInChildren<eng::ui::Text>();

    eng::ui::Text& title = Label(card, "FERNQUILL", 64.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 78.0f), Vec2(420.0f, 80.0f));
    heading_ = &Label(card, "", 28.0f, Surface::Paper);
    Place(heading_->GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 164.0f), Vec2(420.0f, 40.0f));

    // Rows are 66 high and 78 apart, so they start at 226, 304 and 382 and the last ends at 448.
    // The footnote begins at 466 on this 600-high card, so a fourth row would run into it.
    float y = 226.0f;
    for (const Feature& f : kFeatures) {
        // A band of the card's own paper, a shade warmer, with ink writing: read as a list.
        eng::Object& row = Node(card, "Feature");
        eng::ui::Image& band = row.AddComponent<eng::ui::Image>();
        eng::ui::BoxStyle box = CardBox(14.0f);
        box.face = box.band = kFeatureBand;
        box.outline = 2.0f;
        box.lip = 3.0f;
        band.SetBox(box);
        band.raycastTarget = false;
        Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, y), Vec2(420.0f, 66.0f));
        Place(Icon(row, f.icon).GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(12.0f, -1.0f),
              Vec2(44.0f));
        eng::ui::Text& line = Label(row, f.text, 24.0f, Surface::Paper, eng::ui::HAlign::Left);
        // The left inset of 68 clears the icon, which ends at 12 + 44 = 56, by 12.
        Stretch(line.GetObject(), Vec4(68.0f, 0.0f, 10.0f, 0.0f));
        y += 78.0f;
    }

    footnote_ = &Label(card, "", 20.0f, Surface::Paper);
    Place(footnote_->GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -104.0f),
          Vec2(420.0f, 30.0f));

    eng::ui::Button& close = BigButton(card, "advertCloseButton", kNavigate, "Close", "", 32.0f);
    Place(close.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f), Vec2(260.0f, 72.0f));
    // The handler captures this, so the subscription is kept with the component.
    subscriptions_.push_back(close.onClick.Subscribe([this] { adverts_.PlayerClose(); }));
}

void AdvertCards::BuildBanner(eng::Object& root) {
    eng::Object& bar = Card(root);
    bar.SetName("AdvertBanner");
    banner_ = &bar;
    // Read once while building; a later change of banner height is not followed here.
    const float height = static_cast<float>(adverts_.BannerHeightPixels());
    eng::ui::RectTransform& rt = *bar.GetComponent<eng::ui::RectTransform>();
    rt.anchorMin = Vec2(0.0f, 1.0f);
    rt.anchorMax = Vec2(1.0f, 1.0f);
    rt.pivot = Vec2(0.5f, 1.0f);
    rt.anchoredPosition = Vec2(0.0f, 0.0f);
    // With the anchors stretched across the parent, -12 leaves a margin of 6 on either side. The
    // bar rests on the bottom edge, and the missing 6 in height become a gap above it.
    rt.sizeDelta = Vec2(-12.0f, height - 6.0f);
    Place(Icon(bar, "trophy.svg").GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(14.0f, 0.0f),
          Vec2(height * 0.55f));
    eng::ui::Text& name = Label(bar, "FERNQUILL", 30.0f, Surface::World, eng::ui::HAlign::Left);
    // For a height of 100 the icon spans 14 to 69 and the text starts at 81. The name takes the
    // upper half and the pitch the lower, both stopping 120 short of the right edge to leave room
    // for the "Ad" mark.
    Stretch(name.GetObject(), Vec4(height * 0.55f + 26.0f, 8.0f, 120.0f, height * 0.45f));
    eng::ui::Text& pitch =
        Label(bar, "Skydive the weekly event!", 22.0f, Surface::Paper, eng::ui::HAlign::Left);
    Stretch(pitch.GetObject(), Vec4(height * 0.55f + 26.0f, height * 0.5f, 120.0f, 8.0f));
    eng::ui::Text& ad = Label(bar, "Ad", 20.0f, Surface::Paper, eng::ui::HAlign::Right);
    Place(ad.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-16.0f, 8.0f), Vec2(60.0f, 26.0f));
}

void AdvertCards::Update() {
    // Scene updates all run before any late update, so the menus' back key sees the claim.
    if (!adverts_.Current())
        return;
    // Reached only while an advert is up, so at other times the back key is left to the menus.
    if (GetEngine().GetInput().ClaimKeysForBack())
        adverts_.PlayerClose();
}

void AdvertCards::Refresh() {
    const auto current = adverts_.Current();
    // Acting on a change alone keeps the opening tween from restarting at every refresh.
    if (fullscreen_ != nullptr && fullscreen_->ActiveSelf() != current.has_value()) {
        fullscreen_->SetActive(current.has_value());
        if (current && cardTween_ != nullptr)
            cardTween_->Show();
    }
    if (banner_ != nullptr) {
        // The banner gives way while a full-screen advert is up and returns afterwards if it is
        // still wanted.
        const bool show = adverts_.BannerShowing() && !current.has_value();
        if (banner_->ActiveSelf() != show)
            banner_->SetActive(show);
    }
    if (!current)
        return;
    const bool rewarded = current->kind == AdvertKind::Rewarded;
    SetTextIfChanged(heading_,
                     rewarded ? "Watch to the end for your reward" : "A word from the game you play");
    SetTextIfChanged(countdown_, CountdownText());
    // The warning applies to a rewarded advert whose reward is not yet earned; once it is, the
    // line goes blank.
    SetTextIfChanged(footnote_, rewarded && !current->earned ? "Closing early gives no reward" : "");
}

// Answers from the widget, so it reflects the last Refresh, and is false before Awake has built
// the screen.
bool AdvertCards::FullscreenShowing() const {
    return fullscreen_ != nullptr && fullscreen_->ActiveSelf();
}
bool AdvertCards::BannerShowing() const {
    return banner_ != nullptr && banner_->ActiveSelf();
}

std::string AdvertCards::CountdownText() const {
    const auto current = adverts_.Current();
    if (!current)
        return "";
    // Rounding up keeps "0" from showing while time is left: 2.1 seconds reads "3" and 0.4 reads
    // "1".
    return std::to_string(static_cast<int>(std::ceil(current->remaining)));
}

} // namespace fq
