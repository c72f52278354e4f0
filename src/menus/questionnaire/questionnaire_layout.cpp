/*
 * Builds two screens in code and hands the finished pieces to the behaviours that run them. Both
 * builders follow the same path: make a stretched holder, add the behaviour to it, lay out a card
 * inside a panel, then store references to the widgets in the behaviour's fields. The panels are
 * switched off at the end, so nothing shows until one is turned on. Many positions and sizes are
 * derived from each other by hand, so a changed number often needs its neighbours changed too.
 */
#include "menus/questionnaire/questionnaire_layout.h"

#include "engine/core/image.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/questionnaire/menu_age_verification.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "menus/questionnaire/questionnaire_option.h"

#include <string>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Both cards use this width. Rows are made 40 narrower, which matches the 20 of padding on each
// side of the questionnaire's column.
constexpr float kCardWidth = 480.0f;
constexpr float kOptionHeight = 70.0f;
constexpr eng::Rgba8 kRowSelected = eng::PackRgba(0xe4, 0xf6, 0xff);
constexpr eng::Rgba8 kRowUnselected = eng::PackRgba(0xff, 0xff, 0xff);

// Keeps the three colour bytes of kInk and replaces the top byte, the alpha, with 0xC8: 200 of
// 255, or about 78% opaque.
eng::ui::Image& Veil(eng::Object& o) {
    eng::ui::Image& dim = o.AddComponent<eng::ui::Image>();
    dim.color = (kInk & 0x00FFFFFFu) | 0xC8000000u;
    return dim;
}

// The button must already have a Text in its tree, because the search result is dereferenced
// without a check.
eng::ui::Text& Caption(eng::ui::Button& button) {
    return *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

// Builds one answer row with an empty label; the country name arrives later through
// QuestionnaireOption::SetUp. The index becomes the value the row passes to its click callback.
QuestionnaireOption& OptionRow(eng::Object& list, int index) {
    const std::string name = "option" + std::to_string(index);
    eng::Object& row = Node(list, name.c_str());
    Place(row, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth - 40.0f, kOptionHeight));
    eng::ui::Image& face = row.AddComponent<eng::ui::Image>();
    face.SetBox(ButtonBox(kWhite, 14.0f));
    face.color = kRowUnselected;
    eng::ui::Button& button = row.AddComponent<eng::ui::Button>();
    button.fieldName = "questionnaireOption";
    eng::Object& box = Node(row, "Box");
    // The box runs from 14 to 56 across the row, and the label below starts at 70, which leaves
    // the same gap of 14 on both sides of the box.
    Place(box, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(14.0f, 0.0f), Vec2(42.0f));
    box.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kWhite, 10.0f));
    eng::ui::Image& tick = Icon(box, "check.svg");
    Stretch(tick.GetObject(), Vec4(2.0f));
    // A long country name takes a second line before it shrinks.
    eng::ui::Text& label = Label(row, "", 26.0f, Surface::Paper, eng::ui::HAlign::Left);
    label.settings.wrap = true;
    label.settings.autoShrink = true;
    label.settings.minSize = 14.0f;
    label.settings.vAlign = eng::ui::VAlign::Middle;
    Stretch(label.GetObject(), Vec4(70.0f, 0.0f, 14.0f, 0.0f));

    QuestionnaireOption& option = row.AddComponent<QuestionnaireOption>();
    option.optionNameText = label;
    option.backgroundImage = face;
    option.selectedBackground = kRowSelected;
    option.unselectedBackground = kRowUnselected;
    option.selectedCheckbox = eng::Ref<eng::Object>(tick.GetObject());
    option.thisButton = button;
    option.thisIndex = index;
    // Has to follow the assignments above, since it works through those references. It hides the
    // tick, which is created visible, and applies the unselected colours.
    option.ChangeSelectedState(false);
    return option;
}

} // namespace

// Builds the overlay and returns the behaviour, which keeps a pointer to world, so world must
// outlive it.
MenuQuestionnaire& BuildMenuQuestionnaire(eng::Object& overlays, MenuWorld& world) {
    eng::Object& holder = Node(overlays, "MenuQuestionnaire");
    Stretch(holder);
    MenuQuestionnaire& questionnaire = holder.AddComponent<MenuQuestionnaire>();
    questionnaire.world = &world;

    eng::Object& blocker = Panel(holder, "AdvertBlocker");
    Veil(blocker);
    eng::Object& panel = Panel(holder, "Panel");

    eng::Object& card = Card(panel);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, 200.0f));
    auto& column = card.AddComponent<eng::ui::ColumnLayout>();
    column.padding = Vec4(20.0f, 24.0f, 20.0f, 24.0f);
    column.spacing = 10.0f;
    // The height of 200 given to the card is only a starting value: the fit replaces it with the
    // height of the column, while the width stays at 480. Title 104, five rows of 70, countdown
    // 40, submit 82, seven gaps of 10 and 48 of padding add up to 694.
    auto& fit = card.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitWidth = false;
    fit.fitHeight = true;

    eng::Object& titleRow = Node(card, "Title");
    Place(titleRow, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth - 40.0f, 104.0f));
    eng::ui::Image& globe = Icon(titleRow, "globe.svg");
    globe.preserveAspect = true;
    Place(globe.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(72.0f));
    eng::ui::Text& title =
        Label(titleRow, "Where do you live?", 38.0f, Surface::Paper, eng::ui::HAlign::Left);
    title.settings.wrap = true;
    title.settings.autoShrink = true;
    title.settings.vAlign = eng::ui::VAlign::Middle;
    // The left inset of 86 clears the 72 wide globe plus a gap of 14; the right inset of 64 clears
    // the 60 wide close button plus 4.
    Stretch(title.GetObject(), Vec4(86.0f, 0.0f, 64.0f, 0.0f));
    eng::ui::Button& close = CloseButton(titleRow);
    Place(close.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(60.0f));

    // The count must match the size of the options array. Slot and row index are the same number,
    // so an index reported by a click can be used directly on the array.
    for (int i = 0; i < 5; ++i)
        questionnaire.options[static_cast<size_t>(i)] = OptionRow(card, i);

    eng::Object& countdown = Node(card, "Countdown");
    Place(countdown, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth - 40.0f, 40.0f));
    // The literal matches kCountdownSeconds, 30, but does not follow it if that constant changes.
    eng::ui::Text& timer = Label(countdown, "30 seconds remaining", 24.0f, Surface::Paper);
    timer.color = eng::PackRgba(104, 104, 104);
    Stretch(timer.GetObject());

    eng::ui::Button& submit = BigButton(card, "submitButton", kGo, "Submit", "check.svg", 34.0f);
    Place(submit.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth - 40.0f, 82.0f));

    questionnaire.panel = eng::Ref<eng::Object>(panel);
    questionnaire.advertBlocker = eng::Ref<eng::Object>(blocker);
    questionnaire.countdownHolder = eng::Ref<eng::Object>(countdown);
    questionnaire.timerText = timer;
    questionnaire.submitButtonText = Caption(submit);
    questionnaire.closeButton = close;
    questionnaire.submitButton = submit;
    // Only the panel and the blocker are switched off. The holder stays active, and with it the
    // behaviour that has to bring them up.
    panel.SetActive(false);
    blocker.SetActive(false);
    return questionnaire;
}

// Builds the age gate under the given layer. As with the questionnaire, world is kept by pointer
// and must outlive the result.
MenuAgeVerification& BuildMenuAgeVerification(eng::Object& layer, MenuWorld& world) {
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::Object& holder = Node(layer, "MenuAgeVerification");
    Stretch(holder);
    MenuAgeVerification& gate = holder.AddComponent<MenuAgeVerification>();
    gate.world = &world;
    gate.showTopBar = false;
    gate.fillSafeArea = true;

    eng::Object& panel = Panel(holder, "Panel");
    eng::ui::Image& sky = panel.AddComponent<eng::ui::Image>();
    // The generated backdrop is registered with the canvas's sprites, so without a canvas above
    // the layer the panel's image is left without a sprite.
    if (canvas)
        sky.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(135, 315, 0.3f)));

    // The links hang under the card, so that the card has no gap where a link without an address
    // is left out.
    constexpr float kGateHeight = 448.0f;
    eng::Object& card = Card(panel);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, kGateHeight));
    eng::ui::Text& title = Label(card, "How old are you?", 44.0f, Surface::Paper);
    title.settings.autoShrink = true;
    title.settings.wrap = false;
    // Offsets run down from the card's top edge: title 30 to 86, age 100 to 230, slider 250 to
    // 310, OK button 340 to 424. That leaves 24 free at the bottom of the 448 high card.
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 30.0f),
          Vec2(kCardWidth - 40.0f, 56.0f));
    eng::ui::Text& age = Label(card, "--", 96.0f, Surface::Paper);
    Place(age.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 100.0f), Vec2(300.0f, 130.0f));
    eng::ui::Slider& slider = ThemedSlider(card, "ageSlider", kNavigate);
    Place(slider.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 250.0f),
          Vec2(kCardWidth - 80.0f, 60.0f));
    // The slider reports a fraction from 0 to 1, not a number of years.
    slider.minValue = 0.0f;
    slider.maxValue = 1.0f;

    // A grey double of the OK button with the same place and size but no Button component, so it
    // cannot be clicked. The gate gets references to both; keep their rectangles equal so that one
    // can stand in for the other.
    eng::Object& invalidOk = Node(card, "invalidOkButton");
    Place(invalidOk, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 340.0f), Vec2(280.0f, 84.0f));
    invalidOk.AddComponent<eng::ui::Image>().SetBox(ButtonBox(eng::PackRgba(0xb8, 0xbc, 0xd6)));
    eng::Object& invalidContent = Node(invalidOk, "Content");
    Stretch(invalidContent, Vec4(kOutline, kOutline, kOutline, kOutline + kLip));
    Stretch(Label(invalidContent, "OK", 40.0f).GetObject());
    eng::ui::Button& ok = BigButton(card, "okButton", kGo, "OK", "", 40.0f);
    Place(ok.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 340.0f), Vec2(280.0f, 84.0f));

    eng::Object& links = Node(panel, "Links");
    // Anchored at the panel's centre with its pivot on its own top edge: 448 / 2 + 20 = 244 puts
    // the row 20 below the card. Two buttons of 200 and the gap of 12 take 412 of the 440
    // available.
    Place(links, Vec2(0.5f), Vec2(0.5f, 0.0f), Vec2(0.0f, kGateHeight * 0.5f + 20.0f),
          Vec2(kCardWidth - 40.0f, 64.0f));
    auto& row = links.AddComponent<eng::ui::RowLayout>();
    row.align = eng::ui::LayoutAlign::Center;
    row.spacing = 12.0f;
    eng::ui::Button& privacy = BigButton(links, "privacyButton", kNavigate, "Privacy", "privacy.svg", 24.0f);
    Place(privacy.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 64.0f));
    eng::ui::Button& terms = BigButton(links, "termsButton", kNavigate, "Terms", "page.svg", 24.0f);
    Place(terms.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 64.0f));

    gate.Panel = eng::Ref<eng::Object>(panel);
    gate.okButton = ok;
    gate.privacyButton = privacy;
    gate.termsButton = terms;
    gate.currentYearText = age;
    gate.invalidOkButton = eng::Ref<eng::Object>(invalidOk);
    gate.ageSlider = slider;
    // A slider without a handle leaves sliderHandle unset.
    if (eng::ui::RectTransform* handle = slider.handle.Get())
        gate.sliderHandle = eng::Ref<eng::Object>(handle->GetObject());
    panel.SetActive(false);
    return gate;
}

} // namespace fq
