#pragma once
// The pieces the shop's layout files share: its list's width, its texts, icons and price buttons,
// and the power-up upgrade rows.

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/theme/widgets.h"

#include <string>

namespace fq {

class MenuShop;

namespace shop_parts {

// The width of the shop's list, in reference pixels.
inline constexpr float kWidth = 508.0f;

// A one-line text that shrinks to fit rather than wrap.
eng::ui::Text& Text(eng::Object& parent, const std::string& text, float size, eng::ui::theme::Surface surface,
                    eng::ui::HAlign align = eng::ui::HAlign::Center);
eng::ui::Text& Put(eng::ui::Text& text, eng::Vec2 anchor, eng::Vec2 pivot, eng::Vec2 at, eng::Vec2 size);
eng::ui::Image& PutIcon(eng::Object& parent, const std::string& svg, eng::Vec2 anchor, eng::Vec2 at,
                        float size);
// A price button: an icon before the amount, whose text is handed back in `label`.
eng::ui::Button& PriceButton(eng::Object& parent, const char* field, eng::Rgba8 colour,
                             const std::string& icon, eng::ui::Text** label, float fontSize = 28.0f);

// The power-up upgrades under `list`: an accordion of one row each, one open at a time.
void BuildPowerupAccordion(eng::Object& list, MenuShop& shop);

} // namespace shop_parts
} // namespace fq
