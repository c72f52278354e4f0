#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_core_layout.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/effect_parts.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"

#include <algorithm>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

constexpr float kMargin = 8.0f;
constexpr float kGap = 6.0f;
constexpr float kHeight = 44.0f;
constexpr float kLevelWidth = 116.0f;
// Before the first layout the three balances share what the level leaves, coins the most.
constexpr float kShares[3] = {0.39f, 0.32f, 0.29f};
// A balance pill's icon and padding, and the room each character of its number wants. The plus
// sits on the pill's top right corner, over the end of the number's room, so that a nine-digit
// balance still reads at 540 wide.
constexpr float kIconSize = 36.0f, kTextLeft = 40.0f, kTextRight = 12.0f, kPlusSize = 22.0f;
constexpr float kPillOverhead = kTextLeft + kTextRight;
constexpr size_t kMinChars = 2;

// A slot of the row: from `left` (a share of the row) and `offset` reference pixels, `width`
// share and `extra` pixels wide.
void PlaceInRow(eng::Object& o, float left, float offset, float width, float extra) {
    eng::ui::RectTransform& rt = *o.GetComponent<eng::ui::RectTransform>();
    rt.anchorMin = Vec2(left, 0.0f);
    rt.anchorMax = Vec2(left + width, 1.0f);
    rt.pivot = Vec2(0.0f, 0.5f);
    rt.anchoredPosition = Vec2(offset, 0.0f);
    rt.sizeDelta = Vec2(extra, 0.0f);
}

// Shares the row among the three balances by the length of their numbers, so that a long coin
// balance takes the room that short gem and token balances leave.
class BalanceRowFit final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::RectTransform> row;
    eng::Ref<eng::ui::RectTransform> pills[3];
    eng::Ref<eng::ui::Text> texts[3];

    void LateUpdate() override {
        const eng::ui::RectTransform* r = row.Get();
        if (!r)
            return;
        const float width = r->LayoutRect().size.x;
        size_t chars[3];
        for (int k = 0; k < 3; ++k) {
            const eng::ui::Text* t = texts[k].Get();
            chars[k] = std::max(kMinChars, t ? t->Value().size() : kMinChars);
        }
        if (width == width_ && std::equal(chars, chars + 3, chars_))
            return;
        width_ = width;
        std::copy(chars, chars + 3, chars_);
        const float fixed = kLevelWidth + 3.0f * kGap;
        const float room = width - fixed - 3.0f * kPillOverhead;
        if (width <= 0.0f || room <= 0.0f)
            return;
        const float perChar = room / static_cast<float>(chars[0] + chars[1] + chars[2]);
        float x = kLevelWidth + kGap;
        for (int k = 0; k < 3; ++k) {
            eng::ui::RectTransform* p = pills[k].Get();
            const float w = kPillOverhead + perChar * static_cast<float>(chars[k]);
            if (p) {
                p->anchorMin = Vec2(0.0f, 0.0f);
                p->anchorMax = Vec2(0.0f, 1.0f);
                p->anchoredPosition = Vec2(x, 0.0f);
                p->sizeDelta = Vec2(w, 0.0f);
            }
            x += w + kGap;
        }
    }

private:
    float width_ = -1.0f;
    size_t chars_[3] = {};
};

struct Balance {
    eng::ui::Button* button = nullptr;
    eng::ui::Text* text = nullptr;
    eng::Object* plus = nullptr;
};

// A dark pill that is a button: the currency's icon at its left end, the balance, and the plus
// at its right end.
Balance BalancePill(eng::Object& row, const char* fieldName, const std::string& icon) {
    Balance b;
    eng::Object& o = Panel(row, fieldName);
    eng::ui::Image& back = o.AddComponent<eng::ui::Image>();
    back.SetBox(PillBox(kHeight));
    b.button = &o.AddComponent<eng::ui::Button>();
    b.button->fieldName = fieldName;
    eng::ui::Image& i = Icon(o, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(2.0f, 0.0f), Vec2(kIconSize));
    b.text = &Label(o, "0", 24.0f, Surface::World, eng::ui::HAlign::Right);
    b.text->outlineWidth = 0.0f;
    b.text->settings.minSize = 9.0f;
    Stretch(b.text->GetObject(), Vec4(kTextLeft, 2.0f, kTextRight, 0.0f));
    eng::ui::Image& plus = Icon(o, "plus.svg");
    Place(plus.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-8.0f, 4.0f), Vec2(kPlusSize));
    b.plus = &plus.GetObject();
    return b;
}

} // namespace

MenuTopBar& BuildMenuTopBar(eng::Object& layer, MenuWorld& world) {
    eng::Object& root = Panel(layer, "MenuTopBar");
    MenuTopBar& bar = root.AddComponent<MenuTopBar>(world);

    // The onboarding's darkening covers the whole screen and the bar (it is put last below); a
    // lesson and what it points at stand above it (StandAboveTutorialDarken). It only shades: what
    // it covers still takes its touches.
    eng::Object& darken = Panel(root, "tutorialDarken");
    eng::ui::Image& shade = darken.AddComponent<eng::ui::Image>();
    shade.color = eng::PackRgba(0x10, 0x16, 0x38, 0xA8);
    shade.raycastTarget = false;
    darken.SetActive(false);
    bar.tutorialDarken = darken;

    // The bar keeps below the screen's cut-out, along its top.
    eng::Object& safe = Panel(root, "SafeArea");
    AddSafeTop(safe, world.game);
    eng::Object& panel = Panel(safe, "panel");
    {
        eng::ui::RectTransform& rt = *panel.GetComponent<eng::ui::RectTransform>();
        rt.anchorMin = Vec2(0.0f, 0.0f);
        rt.anchorMax = Vec2(1.0f, 0.0f);
        rt.pivot = Vec2(0.5f, 0.0f);
        rt.anchoredPosition = Vec2(0.0f, kMargin);
        rt.sizeDelta = Vec2(-2.0f * kMargin, kHeight);
    }
    panel.SetActive(false);
    bar.panel = panel;
    eng::Object& row = Panel(panel, "bar");
    bar.bar = row;

    // The level: the star, "Level N" and the share of the level's XP gained.
    eng::Object& level = Panel(row, "Level");
    PlaceInRow(level, 0.0f, 0.0f, 0.0f, kLevelWidth);
    level.AddComponent<eng::ui::Image>().SetBox(PillBox(kHeight));
    level.GetComponent<eng::ui::Image>()->raycastTarget = false;
    eng::ui::Image& star = Icon(level, "star.svg");
    Place(star.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(-2.0f, 0.0f), Vec2(46.0f));
    eng::ui::Text& levelText = Label(level, "Level 1", 16.0f);
    levelText.outlineWidth = 0.0f;
    levelText.settings.minSize = 9.0f;
    Place(levelText.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(44.0f, 3.0f),
          Vec2(kLevelWidth - 52.0f, 18.0f));
    bar.xpLevelText = levelText;
    eng::ui::Image& fill = ProgressBar(level, kXp, 0.0f);
    Place(*fill.GetObject().Parent(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(44.0f, -5.0f),
          Vec2(kLevelWidth - 52.0f, 16.0f));
    bar.xpSlider = fill;

    // The balances share the rest of the row.
    const float fixed = kLevelWidth + 3.0f * kGap;
    float left = 0.0f, offset = kLevelWidth + kGap;
    const struct {
        const char* field;
        const char* icon;
    } kinds[3] = {{"coinsButton", "coin.svg"}, {"gemsButton", "gem.svg"}, {"eventTokensButton", "token.svg"}};
    Balance balances[3];
    for (int k = 0; k < 3; ++k) {
        balances[k] = BalancePill(row, kinds[k].field, kinds[k].icon);
        PlaceInRow(balances[k].button->GetObject(), left, offset - fixed * left, kShares[k],
                   -fixed * kShares[k]);
        left += kShares[k];
        offset += kGap;
        bar.plusBtns.emplace_back(*balances[k].plus);
    }
    BalanceRowFit& fit = row.AddComponent<BalanceRowFit>();
    fit.row = row.GetComponent<eng::ui::RectTransform>();
    for (int k = 0; k < 3; ++k) {
        fit.pills[k] = balances[k].button->GetObject().GetComponent<eng::ui::RectTransform>();
        fit.texts[k] = *balances[k].text;
    }
    bar.coinsButton = *balances[0].button;
    bar.coinsText = *balances[0].text;
    bar.gemsButton = *balances[1].button;
    bar.gemsText = *balances[1].text;
    bar.eventTokensButton = *balances[2].button;
    bar.eventTokensText = *balances[2].text;

    if (world.run && world.run->controller)
        if (eng::Object* camera = world.run->controller->mainCamObject.Get())
            bar.mainCam = camera->GetComponent<eng::Camera>();
    darken.SetAsLastSibling();
    world.topBar = &bar;
    return bar;
}

} // namespace fq
