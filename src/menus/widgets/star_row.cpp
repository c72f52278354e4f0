/*
 * Builds the star places and later switches them on by count. Stars makes and places a holder,
 * then leaves the filling to StarPlaces, which returns the stars in separate lists ordered by
 * place. ShowStars takes the gold and grey lists and leaves the empty slots alone.
 */
#include "menus/widgets/star_row.h"

#include "engine/core/image.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/image.h"

#include <algorithm>

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

constexpr eng::Rgba8 kStarEmpty = eng::PackRgba(0x1b, 0x23, 0x50, 0x90);

// A count of zero or less hides them all, and one past the end shows them all.
void ShowFirst(std::span<const eng::Ref<eng::Object>> objects, int count) {
    for (size_t i = 0; i < objects.size(); ++i)
        eng::SetActive(objects[i], static_cast<int>(i) < count);
}

} // namespace

StarRow Stars(eng::Object& parent, float top, const StarRowLook& look) {
    eng::Object& holder = Node(parent, "Stars");
    // Size 44 and gap 6 give 44 * 6 + 6 * 5 = 294, whatever perRow is.
    const float width = look.size * kStarPlaces + look.gap * (kStarPlaces - 1);
    Place(holder, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, top), Vec2(width, look.size));
    return StarPlaces(holder, look);
}

StarRow StarPlaces(eng::Object& holder, const StarRowLook& look) {
    StarRow row;
    // At least one per row, since perRow divides below.
    const int perRow = std::clamp(look.perRow, 1, kStarPlaces);
    // Rounds up: four per row gives (6 + 3) / 4 = 2 rows.
    const int rows = (kStarPlaces + perRow - 1) / perRow;
    for (int i = 0; i < kStarPlaces; ++i) {
        eng::Object& place = Node(holder, "Star");
        const int rowOfStar = i / perRow;
        // Two rows get lines -0.5 and 0.5, which at size 44 and gap 6 puts them 25 either side of
        // the middle; a single row gets 0.
        const float line = static_cast<float>(rowOfStar) - static_cast<float>(rows - 1) * 0.5f;
        Place(place, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
              Vec2((look.size + look.gap) * static_cast<float>(i % perRow), (look.size + look.gap) * line),
              Vec2(look.size));
        if (look.emptySlots) {
            eng::ui::Image& empty = Icon(place, "star.svg");
            Stretch(empty.GetObject(), Vec4(look.size * 0.18f));
            empty.color = kStarEmpty;
            row.empty.emplace_back(empty.GetObject());
        }
        // The grey star is made before the gold one so that the gold lies over it.
        eng::ui::Image& back = Icon(place, "star.svg");
        Stretch(back.GetObject());
        back.color = look.back;
        eng::ui::Image& front = Icon(place, "star.svg");
        Stretch(front.GetObject());
        row.backs.emplace_back(back.GetObject());
        row.filled.emplace_back(front.GetObject());
    }
    return row;
}

void ShowStars(std::span<const eng::Ref<eng::Object>> filled, std::span<const eng::Ref<eng::Object>> backs,
               int stars, int maxStars) {
    // With 3 stars of at most 5, three places show gold, two show grey and the sixth only its
    // empty slot, if it was made.
    ShowFirst(filled, stars);
    ShowFirst(backs, maxStars);
}

} // namespace fq
