#include "services/msgbox/wf_msgbox_layout.h"

#include "engine/core/image.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "services/msgbox/wf_msgbox.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

constexpr float kHeaderHeight = 116.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kHeaderIcon = 64.0f;

// A plain translucent ink picture: the background's dimming lives in its texels so that the
// fade can run on the image's colour (white, alpha 0 to 1).
eng::Image DimTexels() {
    eng::Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = 0x10;
            p[1] = 0x16;
            p[2] = 0x38;
            p[3] = 0xB0;
        }
    return image;
}

// Soft gold rays fading out from the centre, behind the reward icon.
eng::Image StarburstTexels(int size) {
    eng::Image image(size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            const float ray = std::clamp(std::sin(angle * 12.0f) * 3.0f + 0.5f, 0.0f, 1.0f);
            const float glow = std::clamp(1.0f - r, 0.0f, 1.0f);
            const float a = std::clamp(glow * (0.35f + 0.65f * ray) * 1.3f, 0.0f, 1.0f) * glow;
            uint8_t* p = image.At(x, y);
            p[0] = 0xFF;
            p[1] = static_cast<uint8_t>(0xC8 + 0x30 * glow);
            p[2] = static_cast<uint8_t>(0x40 + 0x80 * glow * glow);
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    return image;
}

// Room the header, the card's padding, the buttons and a margin take from the canvas's height,
// reference pixels: the text gets the rest, and shrinks when it needs more.
constexpr float kReservedHeight = 420.0f;

// Sizes a wrapped label's height to its text at its own width (a layout group above asks with
// the group's outer width), within the room the canvas leaves; past that room the label keeps
// the room and shrinks its type.
class FitTextHeight final : public eng::Behaviour {
public:
    eng::Ref<eng::ui::Canvas> canvas;
    float width = 0.0f;        // reference pixels
    float referenceHeight = 0; // before the canvas's first layout

    void LateUpdate() override {
        auto* text = GetObject().GetComponent<eng::ui::Text>();
        auto* element = GetObject().GetComponent<eng::ui::LayoutElement>();
        const eng::ui::Canvas* c = canvas.Get();
        if (!text || !element || !c)
            return;
        const float canvasHeight = c->Size().y > 0.0f ? c->Size().y : referenceHeight;
        if (text->Value() == measured_ && canvasHeight == canvasHeight_)
            return;
        measured_ = text->Value();
        canvasHeight_ = canvasHeight;
        const float room = std::max(120.0f, canvasHeight - kReservedHeight);
        text->settings.autoShrink = false;
        const float wanted = text->PreferredSize(c->Resources().Fonts(), width).y;
        text->settings.autoShrink = wanted > room;
        element->preferred.y = std::min(wanted, room);
    }

private:
    std::string measured_ = "\x01"; // matches no text
    float canvasHeight_ = 0.0f;
};

eng::ui::ColumnLayout& Column(eng::Object& o, Vec4 padding, float spacing) {
    auto& column = o.AddComponent<eng::ui::ColumnLayout>();
    column.padding = padding;
    column.spacing = spacing;
    column.stretchWidth = true;
    auto& fit = o.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitWidth = false;
    fit.fitHeight = true;
    return column;
}

eng::ui::Button& AnswerButton(eng::Object& row, const char* field, eng::Rgba8 color, const std::string& label,
                              float width) {
    eng::ui::Button& button = BigButton(row, field, color, label, "", 40.0f);
    Place(button.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(width, kButtonHeight));
    return button;
}

} // namespace

WFMsgBox& BuildMsgBox(eng::Object& canvasRoot, const MsgBoxLayoutSettings& settings) {
    eng::ui::Canvas* canvas = canvasRoot.GetComponentInParent<eng::ui::Canvas>();
    eng::ui::UiResources* resources = canvas ? &canvas->Resources() : nullptr;

    eng::Object& holder = Node(canvasRoot, "WFMsgBox");
    Stretch(holder);
    WFMsgBox& box = holder.AddComponent<WFMsgBox>();

    // The panel: shown while a message is open, above everything else of the canvas.
    eng::Object& panel = Panel(holder, "PanelParent");
    panel.AddComponent<eng::ui::CanvasGroup>();

    eng::Object& background = Panel(panel, "Background");
    eng::ui::Image& dim = background.AddComponent<eng::ui::Image>();
    if (resources)
        dim.SetSprite(resources->Sprites().Add(DimTexels()));
    dim.color = eng::PackRgba(255, 255, 255, 0);
    // The dismissing area over it is a part of its own: the reward form hides it and keeps the
    // dimming, which still takes the touches.
    eng::Object& closeArea = Panel(background, "CloseArea");
    closeArea.AddComponent<eng::ui::Image>().color = eng::PackRgba(0, 0, 0, 0);
    eng::ui::Button& backgroundClose = closeArea.AddComponent<eng::ui::Button>();
    backgroundClose.fieldName = "backgroundCloseButton";
    backgroundClose.sinkDistance = 0.0f;

    // Header, body card and reward card, one above the other, centred in the screen.
    eng::Object& stack = Node(panel, "Stack");
    Place(stack, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -24.0f), Vec2(settings.cardWidth, 100.0f));
    Column(stack, Vec4(0.0f), 10.0f);

    eng::Object& header = Node(stack, "Header");
    Place(header, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(settings.cardWidth, kHeaderHeight));
    eng::ui::Image& headerIcon = Icon(header, "");
    headerIcon.preserveAspect = true;
    Place(headerIcon.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, -10.0f), Vec2(kHeaderIcon));
    headerIcon.GetObject().SetActive(false);
    eng::ui::Text& title = Label(header, "", 50.0f);
    title.settings.wrap = true;
    title.settings.minSize = 28.0f;
    title.settings.vAlign = eng::ui::VAlign::Bottom;
    title.settings.lineSpacing = 0.9f;
    Stretch(title.GetObject(), Vec4(kHeaderIcon + 6.0f, 4.0f, kHeaderIcon + 6.0f, 14.0f));

    // The question or notice.
    eng::Object& body = Card(stack);
    Place(body, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(settings.cardWidth, 200.0f));
    Column(body, Vec4(30.0f, 34.0f, 30.0f, 28.0f), 30.0f);
    eng::ui::Text& text = Label(body, "", 30.0f, Surface::Paper);
    text.settings.wrap = true;
    text.settings.autoShrink = false;
    text.settings.lineSpacing = 1.1f;
    Place(text.GetObject(), Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(settings.cardWidth - 60.0f, 40.0f));
    text.settings.minSize = 14.0f;
    text.GetObject().AddComponent<eng::ui::LayoutElement>();
    auto& fit = text.GetObject().AddComponent<FitTextHeight>();
    fit.canvas = canvas;
    fit.width = settings.cardWidth - 60.0f;
    fit.referenceHeight = canvas ? canvas->Settings().referenceSize.y : 960.0f;
    eng::Object& buttons = Node(body, "Buttons");
    Place(buttons, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(settings.cardWidth - 60.0f, kButtonHeight));
    auto& row = buttons.AddComponent<eng::ui::RowLayout>();
    row.align = eng::ui::LayoutAlign::Center;
    row.spacing = 18.0f;
    const float answerWidth = (settings.cardWidth - 60.0f - 18.0f) * 0.5f;
    eng::ui::Button& no = AnswerButton(buttons, "noButton", kWarn, settings.noLabel, answerWidth);
    eng::ui::Button& yes = AnswerButton(buttons, "yesButton", kGo, settings.yesLabel, answerWidth);
    eng::ui::Button& ok = AnswerButton(buttons, "okButton", kGo, settings.okLabel, answerWidth * 1.3f);

    // The reward: rays, the icon over them, the amount and the collect button.
    eng::Object& reward = Card(stack);
    reward.SetName("Reward");
    Place(reward, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(settings.cardWidth, 450.0f));
    eng::Object& burst = Node(reward, "Starburst");
    Place(burst, Vec2(0.5f, 0.0f), Vec2(0.5f), Vec2(0.0f, 146.0f), Vec2(280.0f));
    eng::ui::Image& rays = burst.AddComponent<eng::ui::Image>();
    rays.raycastTarget = false;
    if (resources)
        rays.SetSprite(resources->Sprites().Add(StarburstTexels(256)));
    eng::ui::Image& rewardIcon = Icon(reward, "");
    rewardIcon.preserveAspect = true;
    Place(rewardIcon.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f), Vec2(0.0f, 140.0f), Vec2(140.0f));
    eng::ui::Text& amount = Label(reward, "", 56.0f, Surface::Paper);
    Place(amount.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f), Vec2(0.0f, 268.0f), Vec2(360.0f, 64.0f));
    eng::ui::Button& get = BigButton(reward, "getButton", kGo, settings.getLabel, "", 44.0f);
    Place(get.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -26.0f), Vec2(280.0f, 88.0f));
    reward.SetActive(false);

    box.PanelParent = panel;
    box.ScaleParent = body;
    box.rewardParent = reward;
    box.rewardStarburst = burst;
    box.headerHolder = header;
    box.BackgroundImage = dim;
    box.rewardImage = rewardIcon;
    box.headerImage = headerIcon;
    box.TitleLabel = title;
    box.MainTextLabel = text;
    box.rewardText = amount;
    box.ButtonYes = yes;
    box.ButtonNo = no;
    box.ButtonOk = ok;
    box.ButtonGet = get;
    box.backgroundCloseButton = backgroundClose;
    panel.SetActive(false);
    return box;
}

} // namespace fq
