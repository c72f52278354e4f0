// The dive's interface, composed from the theme's widgets: the intro dive's altimeter with its
// warning and the deploy buttons, the race's progress bar and place, the two control schemes
// (joystick or swipes) each with its fuel bar and rocket button, the countdown, the disconnect
// notice, the wait at the finish, the start banner and the white fade over everything.
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "online/skydive/dive_joystick.h"
#include "online/skydive/skydive_manager.h"
#include "online/skydive/skydive_scene.h"

namespace fq {

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec4;
namespace theme = eng::ui::theme;

// A bar with an icon at its start: the fill is the gauge's.
DiveGauge Gauge(Object& parent, const char* name, const std::string& icon, eng::Rgba8 color, bool vertical,
                Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                eng::Ref<eng::ui::Image>* fillOut = nullptr) {
    Object& holder = theme::Node(parent, name);
    theme::Place(holder, anchor, pivot, position, size);
    eng::ui::Image& fill = theme::ProgressBar(holder, color, 1.0f);
    Object& bar = *fill.GetObject().Parent();
    if (vertical) {
        theme::Stretch(bar, Vec4(8.0f, 0.0f, 8.0f, size.x - 12.0f));
        fill.fillMethod = eng::ui::FillMethod::Vertical;
        // The icon stands at the foot: the altitude left rises from it and sinks back to it.
        fill.fillFromEnd = true;
        eng::ui::Image& i = theme::Icon(holder, icon);
        theme::Place(i.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(size.x));
    } else {
        theme::Stretch(bar, Vec4(size.y - 8.0f, 10.0f, 0.0f, 10.0f));
        eng::ui::Image& i = theme::Icon(holder, icon);
        theme::Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(size.y));
    }
    if (fillOut)
        *fillOut = &fill;
    DiveGauge gauge;
    gauge.fill = &fill;
    return gauge;
}

eng::ui::Button& RocketButton(Object& parent, const char* fieldName) {
    eng::ui::Button& button =
        theme::IconButton(parent, fieldName, theme::kPay, "dive_rocket_button.svg", "ROCKET!");
    theme::Place(button.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -40.0f), Vec2(124.0f));
    return button;
}

Object& FuelBar(Object& parent, const char* name, DiveGauge& gauge) {
    // Low on the left, clear of the stick; the rocket button takes the right when the tank is full.
    gauge = Gauge(parent, name, "dive_fuel.svg", theme::kWarn, false, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f),
                  Vec2(20.0f, -70.0f), Vec2(150.0f, 56.0f));
    return *gauge.fill->GetObject().Parent()->Parent();
}

} // namespace

void BuildSkydiveInterface(Object& canvas, SkydiveManager& m) {
    // The low-altitude warning: a red wash over the whole view, under everything else.
    Object& warning = theme::Panel(canvas, "AltimeterWarningBackground");
    eng::ui::Image& wash = warning.AddComponent<eng::ui::Image>();
    wash.color = eng::PackRgba(239, 59, 79, 28);
    wash.raycastTarget = false;
    m.altimeterWarningBackgroundObject = &warning;

    Object& top = theme::Panel(canvas, "UIHolder");
    m.uiHolder = &top;

    // The intro dive: the altimeter down the right edge, the deploy buttons low.
    Object& intro = theme::Panel(top, "NormalSkydivingUI");
    m.normalSkydivingUIHolder = &intro;
    eng::Ref<eng::ui::Image> altFill;
    m.altimeterSlider = Gauge(intro, "Altimeter", "dive_altimeter.svg", theme::kGo, true, Vec2(1.0f, 0.5f),
                              Vec2(1.0f, 0.5f), Vec2(-18.0f, -150.0f), Vec2(64.0f, 380.0f), &altFill);
    m.alitmeterFillImage = altFill;
    Object& alert = theme::Node(intro, "AltimeterAlert");
    theme::Place(alert, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 150.0f), Vec2(420.0f, 80.0f));
    eng::ui::Text& pull = theme::Label(alert, "PULL UP! OPEN YOUR GLIDER!", 34.0f);
    pull.color = theme::kWarn;
    pull.outlineColor = theme::kWhite;
    theme::Stretch(pull.GetObject());
    m.altimeterAlertObject = &alert;
    Object& title = theme::Node(intro, "DiveTitle");
    theme::Place(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(440.0f, 70.0f));
    theme::Stretch(theme::Label(title, "SKYDIVE!", 54.0f).GetObject());
    eng::ui::Button& small =
        theme::IconButton(intro, "smallDeployButton", theme::kGo, "dive_glider_button.svg", "OPEN");
    theme::Place(small.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -40.0f), Vec2(124.0f));
    m.smallDeployButton = &small;
    // Low on altitude the button grows where it stands, under the thumb that steers beside the
    // stick, rather than moving away from it.
    eng::ui::Button& large =
        theme::IconButton(intro, "largeDeployButton", theme::kGo, "dive_glider_button.svg", "OPEN");
    theme::Place(large.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -32.0f),
                 Vec2(150.0f, 190.0f));
    m.largeDeployButton = &large;

    // The race: the progress bar across the top, the place beside it.
    Object& race = theme::Panel(top, "EventSkydivingUI");
    m.eventSkydivingUIHolder = &race;
    m.eventProgressSlider =
        Gauge(race, "EventProgress", "dive_altimeter.svg", theme::kXp, false, Vec2(0.5f, 0.0f),
              Vec2(0.5f, 0.0f), Vec2(60.0f, 34.0f), Vec2(340.0f, 56.0f));
    m.eventProgressSlider.fill->fillFromEnd = false;
    Object& place = theme::Node(race, "Place");
    theme::Place(place, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(20.0f, 18.0f), Vec2(150.0f, 90.0f));
    eng::ui::Text& current = theme::Label(place, "#12", 64.0f, theme::Surface::World, eng::ui::HAlign::Right);
    theme::Place(current.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(110.0f, 80.0f));
    eng::ui::Text& total = theme::Label(place, "25", 28.0f, theme::Surface::World, eng::ui::HAlign::Left);
    theme::Place(total.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f, 16.0f),
                 Vec2(40.0f, 36.0f));
    eng::ui::Text& slash = theme::Label(place, "/", 28.0f);
    theme::Place(slash.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-40.0f, 16.0f),
                 Vec2(16.0f, 36.0f));
    m.currentPositionText = &current;
    m.totalPositionsText = &total;
    eng::ui::Text& left = theme::Label(race, "", 28.0f);
    theme::Place(left.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 120.0f),
                 Vec2(480.0f, 40.0f));
    m.aiDisconnectText = &left;

    // Joystick steering: the stick low in the middle, the fuel and the rocket at the right.
    Object& stickScheme = theme::Panel(canvas, "SliderControlScheme");
    m.sliderControlSchemeHolder = &stickScheme;
    Object& stickObject = theme::Node(stickScheme, "joystick");
    theme::Place(stickObject, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -40.0f), Vec2(190.0f));
    eng::ui::Image& base = stickObject.AddComponent<eng::ui::Image>();
    base.SetSvg("joystick_base.svg");
    base.preserveAspect = true;
    DiveJoystick& stick = stickObject.AddComponent<DiveJoystick>();
    stick.fieldName = "joystick";
    stick.knobTravel = 60.0f;
    eng::ui::Image& knob = theme::Icon(stickObject, "joystick_knob.svg");
    theme::Place(knob.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(96.0f));
    stick.knob = &knob.GetObject();
    m.joystick = &stick;
    m.fuelSliderObject = &FuelBar(stickScheme, "FuelBar", m.fuelSlider);
    m.fuelBoostButton = &RocketButton(stickScheme, "fuelBoostButton");

    // Swipe steering: the hint, the fuel and the rocket.
    Object& swipeScheme = theme::Panel(canvas, "SwipeControlScheme");
    m.swipeControlSchemeHolder = &swipeScheme;
    Object& hint = theme::Node(canvas, "SwipeHint");
    // Low in the middle, above the buttons' row.
    theme::Place(hint, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -178.0f), Vec2(440.0f, 44.0f));
    theme::Stretch(theme::Label(hint, "SWIPE LEFT OR RIGHT TO STEER", 28.0f).GetObject());
    m.swipeControlTextObject = &hint;
    m.swipeFuelSliderObject = &FuelBar(swipeScheme, "SwipeFuelBar", m.swipeFuelSlider);
    m.swipeFuelBoostButton = &RocketButton(swipeScheme, "swipeFuelBoostButton");

    // The race's start: the banner, the countdown, the wait at the finish.
    Object& banner = theme::Node(canvas, "StartLine");
    theme::Place(banner, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.0f, -220.0f), Vec2(420.0f, 90.0f));
    eng::ui::Image& bannerBack = banner.AddComponent<eng::ui::Image>();
    bannerBack.SetBox(theme::ButtonBox(theme::kInk, 20.0f));
    bannerBack.raycastTarget = false;
    theme::Stretch(theme::Label(banner, "START", 52.0f).GetObject(), Vec4(0.0f, 0.0f, 0.0f, 6.0f));
    m.eventStartFinishLine = &banner;
    eng::ui::Text& countdown = theme::Label(canvas, "3", 170.0f);
    theme::Place(countdown.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -40.0f), Vec2(420.0f, 220.0f));
    m.eventCountdownText = &countdown;
    Object& waiting = theme::Pill(canvas, "trophy.svg", "WAITING FOR THE OTHER RACERS...");
    theme::Place(waiting, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 180.0f), Vec2(480.0f, 52.0f));
    m.waitingToFinishObject = &waiting;

    // The white fade over everything.
    Object& fade = theme::Panel(canvas, "ScreenFade");
    eng::ui::Image& white = fade.AddComponent<eng::ui::Image>();
    white.color = eng::PackRgba(255, 255, 255, 255);
    white.raycastTarget = false;
    m.screenFadeImage = &white;
}

} // namespace fq
