/*
 * Builds the crate opening screen in code: a smash stage with the crate's picture, the 3D stage
 * that is drawn into it, and the card reveal that follows. BuildMenuSupplyDropOpening is the way
 * in and calls the other builders in turn. Each builder creates objects and stores pointers to
 * them in the fields of MenuSupplyDropOpening or CardRevealManager, which work with them
 * afterwards. Siblings made later lie over earlier ones, so the order of creation is also the
 * drawing order. Most parts that show only at a certain moment are left inactive here.
 */
#include "shop/crates/supply_drop_opening_layout.h"

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/layer_camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_resource.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/effects/animation_hooks.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/widgets/star_row.h"
#include "progression/rewards/celebration_parts.h"
#include "shop/crates/card_reveal_manager.h"
#include "shop/crates/crate_animators.h"
#include "shop/crates/menu_supply_drop_opening.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

// The crate's stage stands far below the track and away from the item screen's stage.
constexpr Vec3 kStage{0.0f, -800.0f, 60.0f};
// The picture's height is its width divided by this, 760 / 1 = 760, and the screen gets the same
// number as renderImageAspect, so the two stay in step.
constexpr float kViewAspect = 1.0f; // width over height of the crate's picture

// Card faces by rarity. The token bar takes kCommon as it is, but lighter tints of the rare and
// epic colours, set in BuildCardReveal.
constexpr eng::Rgba8 kCommon = eng::PackRgba(0x5f, 0xd0, 0x38);
constexpr eng::Rgba8 kRare = eng::PackRgba(0x2f, 0x8c, 0xf0);
constexpr eng::Rgba8 kEpic = eng::PackRgba(0xa9, 0x58, 0xf0);
constexpr eng::Rgba8 kGeneric = eng::PackRgba(0xff, 0xb8, 0x20); // gold: coins, gems, boosts
constexpr eng::Rgba8 kCardBack = eng::PackRgba(0x25, 0x4f, 0xc8);

// Rays fanning out from the middle, gold near it and fading to nothing: the burst behind an
// opened crate or a turned card.
eng::Image StarburstTexels(int size, int rays) {
    eng::Image image(size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres mapped to -1..1, so r is 0 in the middle and 1 where the circle
            // touches the sides. At size 160, pixel 0 gives (0.5 - 80) / 80, about -0.99.
            const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // Peaks once per ray: 14 rays stand about 25.7 degrees apart. The count is whole, so
            // the pattern meets itself where atan2 jumps from pi to -pi.
            const float ray = 0.5f + 0.5f * std::cos(angle * static_cast<float>(rays));
            // Below 0.35 nothing is drawn, which leaves clear gaps between the rays; from about
            // 0.8 upward the beam is full, which gives it a solid middle with soft sides.
            const float beam = std::clamp((ray - 0.35f) * 2.2f, 0.0f, 1.0f);
            // The bright core ends at r = 1 / 2.6, about 0.38; farther out only the beams are
            // left.
            const float core = std::clamp(1.0f - r * 2.6f, 0.0f, 1.0f);
            // Zero from r = 1 outward, so the corners of the square stay clear and no beam ends in
            // a hard edge. It is squared below: a full beam at r = 0.5 has an alpha of 0.25 *
            // 0.85, about 0.21.
            const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
            const float a = std::clamp(beam * fade * fade * 0.85f + core, 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            p[0] = 0xFF;
            // Green and blue rise with the core from gold to white. At core 1 they reach 0xE0 +
            // 0x1F and 0x70 + 0x8F, both exactly 0xFF, so neither overflows its byte.
            p[1] = static_cast<uint8_t>(0xE0 + 0x1F * core);
            p[2] = static_cast<uint8_t>(0x70 + 0x8F * core);
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    return image;
}

eng::Object& Starburst(eng::Object& parent, eng::ui::UiResources* resources, float size) {
    eng::Object& burst = Node(parent, "Starburst");
    Place(burst, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(size));
    eng::ui::Image& image = burst.AddComponent<eng::ui::Image>();
    // Without resources the node is still made, only with no sprite, so callers can place and
    // store it either way.
    if (resources)
        image.SetSprite(resources->Sprites().Add(StarburstTexels(160, 14)));
    // Decoration here takes no touches, so that it cannot keep them from the buttons.
    image.raycastTarget = false;
    return burst;
}

// A burst of particles that plays once when asked. They stay opaque and shrink away: drawn into
// the crate's clear picture, a see-through particle would come out dark.
eng::ParticleSettings OneShot(int count, float life, float speed, float size, Vec4 from, Vec4 to) {
    eng::ParticleSettings s;
    s.duration = 1.0f;
    s.loop = false;
    s.playOnAwake = false;
    // No steady stream: the particles all come from the single burst at time 0.
    s.rate = 0.0f;
    s.bursts = {{0.0f, count}};
    // Lives, speeds and sizes are spread below the given value so the burst does not look uniform.
    // A life of 0.45 gives 0.27 to 0.45.
    s.lifetimeMin = life * 0.6f;
    s.lifetimeMax = life;
    s.speedMin = speed * 0.5f;
    s.speedMax = speed;
    s.sizeMin = size * 0.6f;
    s.sizeMax = size;
    // Pairs of life fraction and size factor: still 0.8 at 70 percent of the life, then down to
    // nothing. This is what makes a particle vanish, as the colours passed in keep an alpha of 1.
    s.sizeOverLife = {{0.0f, 1.0f}, {0.7f, 0.8f}, {1.0f, 0.0f}};
    s.colorOverLife = {{0.0f, from}, {1.0f, to}};
    // Room for two bursts at once: with 26 sparks the limit is 52, so a second hit can burst while
    // the first one's sparks still live.
    s.maxParticles = count * 2;
    return s;
}

// A round soft dot (`hardness` 0 soft .. 1 a crisp disc) or a four-pointed glint, white: the
// particles tint it over their lives.
eng::Image ParticleTexels(int size, float hardness, bool glint) {
    eng::Image image(size, size);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The absolute values fold the four quarters into one, so either shape comes out
            // symmetric.
            const float dx = std::abs((x + 0.5f - half) / half), dy = std::abs((y + 0.5f - half) / half);
            const float d = std::sqrt(dx * dx + dy * dy);
            float a;
            if (glint) {
                // The product is 0 on both axes and grows toward the diagonals, which leaves four
                // thin arms. At (0.5, 0) the value is 1 - 0.45 = 0.55; at (0.35, 0.35) the product
                // alone takes off about 3.7, so it clamps to 0.
                const float cross = std::clamp(1.0f - (dx * dy) * 30.0f - d * 0.9f, 0.0f, 1.0f);
                // A round middle out to d = 0.4, where the arms meet.
                a = std::max(cross, std::clamp(1.0f - d * 2.5f, 0.0f, 1.0f));
            } else {
                // The divisor is the width of the soft rim: hardness 0.85 keeps the disc full to d
                // = 0.85 and fades it over the last 0.15. The floor of 0.05 prevents a division by
                // zero at hardness 1.
                a = std::clamp((1.0f - d) / std::max(0.05f, 1.0f - hardness), 0.0f, 1.0f);
            }
            uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 0xFF;
            p[3] = static_cast<uint8_t>(a * 255.0f);
        }
    return image;
}

eng::ParticleSystem& Particles(eng::Object& stage, const char* name, Vec3 at,
                               eng::ParticleSettings settings) {
    eng::Object& o = stage.GetScene().CreateObject(name, &stage);
    o.SetLocalPosition(at);
    // The stage's camera is set up with this same layer; an emitter left on another would be
    // missing from the crate's picture.
    o.SetLayer(kPreviewLayer);
    return o.AddComponent<eng::ParticleSystem>(std::move(settings));
}

eng::MaterialParams Finish(Vec3 emission) {
    // Everything but the glow keeps its default.
    eng::MaterialParams m;
    m.emission = emission;
    return m;
}

// The 3D stage: the crate's place, its shadow, the particles and the camera that draws them.
void BuildStage(eng::Scene& scene, MenuSupplyDropOpening& screen) {
    eng::Object& stage = scene.CreateObject("SupplyCrateStage");
    stage.SetPosition(kStage);

    eng::Object& holder = scene.CreateObject("CrateHolder", &stage);
    screen.crateHolder = &holder;
    screen.lootCrateAnimator = &holder.AddComponent<LootCrateAnimator>();
    holder.AddComponent<AnimationEventHolder>();
    // Off at first, as is the camera below, until the crate is wanted.
    holder.SetActive(false);

    eng::Object& shadow = scene.CreateObject("CrateShadow", &stage);
    shadow.SetLocalPosition(Vec3(0.0f, 0.01f, 0.0f));
    shadow.SetLayer(kPreviewLayer);
    eng::MaterialParams shade;
    shade.tint = Vec4(0.02f, 0.04f, 0.2f, 0.35f);
    shade.transparent = true;
    shade.unlit = true;
    // A see-through disc that wrote depth could cut away parts of the crate drawn after it at
    // nearly the same height.
    shade.depthWrite = false;
    // Meshes and textures need a renderer. Without one the stage is still built and the screen's
    // fields still set, only with no shadow mesh here and no particle textures below.
    if (eng::Renderer* renderer = scene.GetEngine().GetRenderer())
        shadow.AddComponent<eng::MeshRenderer>(
            eng::MakeMesh(*renderer, eng::MakeCylinder(0.85f, 0.01f, eng::PackRgba(255, 255, 255), 32),
                          "crate shadow"),
            shade);

    // Hit sparks, the landing's dust, and the burst of splinters and sparks.
    eng::ParticleSettings sparks =
        OneShot(26, 0.45f, 6.0f, 0.22f, Vec4(1.0f, 0.97f, 0.7f, 1.0f), Vec4(1.0f, 0.7f, 0.2f, 1.0f));
    sparks.coneAngle = 80.0f;
    // Negative z points toward the camera, which stands at z = -5.6, so the sparks fly at the
    // viewer. They also start at z = -0.55, on the near side of the crate's centre.
    sparks.direction = Vec3(0.0f, 0.6f, -1.0f);
    sparks.gravity = Vec3(0.0f, -9.0f, 0.0f);
    screen.crateHitParticles = &Particles(stage, "CrateHitSparks", Vec3(0.0f, 0.7f, -0.55f), sparks);

    eng::ParticleSettings dust =
        OneShot(30, 0.7f, 2.4f, 0.42f, Vec4(1.0f, 0.98f, 0.94f, 1.0f), Vec4(0.9f, 0.92f, 1.0f, 1.0f));
    dust.coneAngle = 88.0f;
    dust.direction = Vec3(0.0f, 0.15f, 0.0f);
    // Replaces the curve from OneShot: dust starts at 0.6 of its size, swells to 1.3 at half its
    // life, then shrinks away like the others.
    dust.sizeOverLife = {{0.0f, 0.6f}, {0.5f, 1.3f}, {1.0f, 0.0f}};
    screen.crateFallParticles = &Particles(stage, "CrateLandingDust", Vec3(0.0f, 0.08f, 0.0f), dust);

    // More pieces than a hit gives (44 against 26), smaller, faster and longer lived, so the
    // opening stands out from the blows before it.
    eng::ParticleSettings burst =
        OneShot(44, 0.9f, 8.0f, 0.14f, Vec4(1.0f, 0.95f, 0.55f, 1.0f), Vec4(1.0f, 0.5f, 0.1f, 1.0f));
    burst.coneAngle = 180.0f;
    burst.gravity = Vec3(0.0f, -7.0f, 0.0f);
    screen.crateBurstParticles = &Particles(stage, "CrateBurst", Vec3(0.0f, 0.6f, 0.0f), burst);

    if (eng::Renderer* renderer = scene.GetEngine().GetRenderer()) {
        const eng::TextureId glint = renderer->CreateTexture(ParticleTexels(32, 0.0f, true));
        const eng::TextureId soft = renderer->CreateTexture(ParticleTexels(32, 0.85f, false));
        const eng::TextureId dot = renderer->CreateTexture(ParticleTexels(32, 0.9f, false));
        // The screen keeps the ids, which would otherwise be lost when this block ends.
        screen.stageTextures = {glint, soft, dot};
        // Setting textures after the systems were created still covers their first burst, since
        // OneShot turns playOnAwake off and none has played yet.
        screen.crateHitParticles->Settings().material.texture = glint;
        screen.crateFallParticles->Settings().material.texture = soft;
        screen.crateBurstParticles->Settings().material.texture = glint;
        (void)dot;
    }

    // Faint glows matching the crate's rank: blue, violet and gold.
    screen.rareCrateMaterial = Finish(Vec3(0.02f, 0.05f, 0.12f));
    screen.epicCrateMaterial = Finish(Vec3(0.09f, 0.03f, 0.14f));
    screen.legendaryCrateMaterial = Finish(Vec3(0.16f, 0.1f, 0.0f));

    eng::Object& cameraObject = scene.CreateObject("SupplyCrateCamera", &stage);
    // These three numbers belong together: pitched 20 degrees down over a distance of 5.6, the
    // view's centre line drops about 2.04 and so meets the crate's place about 0.46 above its
    // floor. Changing one alone moves the crate out of the middle.
    cameraObject.SetLocalPosition(Vec3(0.0f, 2.5f, -5.6f));
    cameraObject.SetLocalEulerAngles(Vec3(20.0f, 0.0f, 0.0f));
    screen.lootCrateRenderCamera = &cameraObject.AddComponent<eng::Camera>(
        eng::LayerCameraSettings(kPreviewLayer, 34.0f, 0.3f, 40.0f, 6));
    // An inactive camera spares the drawing of a picture nobody sees.
    cameraObject.SetActive(false);
}

// --- the card reveal ---

eng::Object& CardBack(eng::Object& parent) {
    eng::Object& back = Node(parent, "Back");
    Stretch(back);
    eng::ui::Image& face = back.AddComponent<eng::ui::Image>();
    face.SetBox(ButtonBox(kCardBack, 22.0f));
    face.raycastTarget = false;
    eng::Object& inner = Node(back, "Inner");
    Stretch(inner, Vec4(18.0f, 18.0f, 18.0f, 24.0f));
    eng::ui::Image& frame = inner.AddComponent<eng::ui::Image>();
    frame.SetBox(SlotBox(16.0f));
    frame.raycastTarget = false;
    eng::ui::Image& emblem = Icon(back, "chest.svg");
    Place(emblem.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -16.0f), Vec2(150.0f));
    eng::ui::Text& mark = Label(back, "?", 64.0f);
    Place(mark.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 110.0f), Vec2(120.0f, 80.0f));
    return back;
}

eng::Object& UpgradeMarker(eng::Object& parent, float width) {
    // Has no place or size of its own yet; the caller must give both, 118 by 34 on a grid card and
    // 150 by 40 on the large one.
    eng::Object& marker = Node(parent, "UpgradeReady");
    eng::ui::Image& box = marker.AddComponent<eng::ui::Image>();
    box.SetBox(ButtonBox(kGo, 14.0f));
    box.raycastTarget = false;
    eng::ui::Text& text = FitLabel(marker, "Upgrade!", 24.0f);
    Stretch(text.GetObject(), Vec4(6.0f, 2.0f, 6.0f, 6.0f));
    (void)width;
    return marker;
}

// Also handed to the reveal as a function pointer, so it can rely on nothing but the parent. The
// card comes back inactive, empty and without a place; whoever asked for it must fill, place and
// show it.
SupplyDropGridCard* MakeGridCard(eng::Object& parent) {
    eng::Object& root = Node(parent, "GridCard");
    SupplyDropGridCard& card = root.AddComponent<SupplyDropGridCard>();
    card.cardRootObject = &root;
    eng::ui::Image& face = root.AddComponent<eng::ui::Image>();
    face.SetBox(ButtonBox(kGeneric, 18.0f));
    face.raycastTarget = false;
    card.cardBackground = &face;

    eng::Object& window = Node(root, "Window");
    // Place takes the anchor, the pivot, the offset and the size. With y = 0 at the top, 42 is the
    // distance below the card's upper edge; against an anchor at y = 1, a negative offset moves up
    // from the lower edge.
    Place(window, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 42.0f), Vec2(118.0f, 80.0f));
    eng::ui::Image& paper = window.AddComponent<eng::ui::Image>();
    paper.SetBox(CardBox(12.0f));
    paper.raycastTarget = false;
    eng::ui::Image& picture = Icon(root, "coin.svg");
    // Centred on the window behind it: 48 + 34 and 42 + 40 both give 82.
    Place(picture.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 48.0f), Vec2(68.0f));
    picture.preserveAspect = true;
    card.rewardImage = &picture;

    eng::Object& plate = Node(root, "NamePlate");
    // Runs from 8 to 38, which ends 4 above the window.
    Place(plate, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f), Vec2(136.0f, 30.0f));
    eng::ui::Image& plateBox = plate.AddComponent<eng::ui::Image>();
    plateBox.SetBox(PillBox(30.0f));
    plateBox.raycastTarget = false;
    eng::ui::Text& name = FitLabel(plate, "", 18.0f);
    Stretch(name.GetObject(), Vec4(8.0f, 0.0f, 8.0f, 0.0f));
    card.rewardNameHolder = &plate;
    card.rewardNameText = &name;

    eng::ui::Text& amount = FitLabel(root, "", 40.0f);
    Place(amount.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f), Vec2(136.0f, 44.0f));
    card.rewardAmountText = &amount;

    eng::Object& marker = UpgradeMarker(root, 110.0f);
    // The pivot is the marker's middle, so it straddles the card's lower edge: the centre is 4
    // above it and half the height is 17, which leaves 13 hanging below. The grid's spacing of 26
    // has to cover that.
    Place(marker, Vec2(0.5f, 1.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, -4.0f), Vec2(118.0f, 34.0f));
    card.rewardUpgradeReady = &marker;
    root.SetActive(false);
    return &card;
}

void BuildCardReveal(eng::Object& layer, MenuWorld& world, eng::ui::UiResources* resources) {
    (void)world;
    eng::Object& holder = Node(layer, "CardRevealManager");
    Stretch(holder);
    CardRevealManager& reveal = holder.AddComponent<CardRevealManager>();
    reveal.commonFillBar = kCommon;
    reveal.rareFillBar = eng::PackRgba(0x6f, 0xc0, 0xff);
    reveal.epicFillBar = eng::PackRgba(0xe0, 0x8c, 0xff);
    // Cards with and without a token bar share one colour per rarity, though the manager has a
    // field for each.
    reveal.genericCardBackground = reveal.genericCardNoBarBackground = kGeneric;
    reveal.commonCardBackground = reveal.commonCardNoBarBackground = kCommon;
    reveal.rareCardBackground = reveal.rareCardNoBarBackground = kRare;
    reveal.epicCardBackground = reveal.epicCardNoBarBackground = kEpic;

    eng::Object& panel = Panel(holder, "Panel");
    reveal.panel = &panel;
    RaysPanel(panel, resources, 0.42f);

    // --- one card at a time ---
    eng::Object& opening = Panel(panel, "OpeningStage");
    reveal.openingStage = &opening;

    // Anywhere on the stage opens the card.
    eng::ui::Button& open = BigButton(opening, "cardContinueButton", kGo, "");
    // Covers the whole stage, yet the Next and Skip buttons are made later and so lie over it with
    // touches of their own.
    Stretch(open.GetObject());
    // Only the colour is made clear. The image itself stays, as it is the button's touch area.
    if (eng::ui::Image* face = open.GetObject().GetComponent<eng::ui::Image>())
        face->color = eng::PackRgba(0, 0, 0, 0);
    // Turns off whatever BigButton put inside. The "Tap to open!" hint is moved under this button
    // further down, after this loop, and so stays visible.
    for (size_t i = 0; i < open.GetObject().ChildCount(); ++i)
        open.GetObject().Child(i)->SetActive(false);
    reveal.cardContinueButton = &open;

    eng::Object& stageMiddle = Node(opening, "CardPlace");
    Place(stageMiddle, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -30.0f), Vec2(320.0f, 440.0f));
    // Made before the card, so it shines from behind it; at 760 it reaches well past the card's
    // 300 by 420.
    eng::Object& burst = Starburst(stageMiddle, resources, 760.0f);
    reveal.cardFlippedStarburst = &burst;

    // The rarity over the card, the amount and what it is under it.
    eng::ui::Text& rarity = FitLabel(opening, "", 58.0f);
    // Offsets count from the stage's middle. The card's top lies at -30 - 210 = -240 and this text
    // ends at -320 + 40 = -280, which leaves a gap of 40. The amount starts at 205, 25 under the
    // card's lower edge at 180.
    Place(rarity.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -320.0f), Vec2(440.0f, 80.0f));
    reveal.rewardRarityText = &rarity;
    eng::ui::Text& amount = FitLabel(opening, "", 76.0f);
    Place(amount.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 250.0f), Vec2(440.0f, 90.0f));
    amount.color = eng::PackRgba(0xff, 0xd8, 0x40);
    reveal.rewardAmountText = &amount;
    eng::ui::Text& type = FitLabel(opening, "", 34.0f);
    Place(type.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 316.0f), Vec2(440.0f, 50.0f));
    reveal.rewardTypeText = &type;

    eng::Object& cardObject = Node(stageMiddle, "Card");
    Place(cardObject, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(300.0f, 420.0f));
    eng::ui::CanvasGroup& cardGroup = cardObject.AddComponent<eng::ui::CanvasGroup>();
    // The card lies over the stage-wide button; with touches let through, a tap on the card still
    // opens it.
    cardGroup.blocksTouches = false;
    LootCardAnimator& animator = cardObject.AddComponent<LootCardAnimator>();
    animator.card = cardObject.GetComponent<eng::ui::RectTransform>();
    animator.cardGroup = &cardGroup;
    reveal.lootCardAnimator = &animator;
    // Comes before the face, so the face lies over it.
    CardBack(cardObject);

    eng::Object& face = Node(cardObject, "Face");
    Stretch(face);
    // A group of its own inside the card's group: the animator can fade the face and leave the
    // back showing, or fade both together through cardGroup.
    eng::ui::CanvasGroup& faceGroup = face.AddComponent<eng::ui::CanvasGroup>();
    faceGroup.blocksTouches = false;
    animator.face = &faceGroup;
    reveal.cardCanvasObject = &face;
    eng::ui::Image& background = face.AddComponent<eng::ui::Image>();
    background.SetBox(ButtonBox(kGeneric, 22.0f));
    background.raycastTarget = false;
    reveal.cardBackground = &background;
    // A paper window in the face, for the picture.
    eng::Object& window = Node(face, "Window");
    // From 60 to 270 below the card's top, clear of the name plate, which ends at 52.
    Place(window, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 60.0f), Vec2(250.0f, 210.0f));
    eng::ui::Image& paper = window.AddComponent<eng::ui::Image>();
    paper.SetBox(CardBox(16.0f));
    paper.raycastTarget = false;
    eng::ui::Image& picture = Icon(window, "coin.svg");
    Place(picture.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(160.0f));
    picture.preserveAspect = true;
    reveal.rewardImage = &picture;

    // The item's name plate across the top.
    eng::Object& plate = Node(face, "NamePlate");
    Place(plate, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 12.0f), Vec2(270.0f, 40.0f));
    eng::ui::Image& plateBox = plate.AddComponent<eng::ui::Image>();
    plateBox.SetBox(PillBox(40.0f));
    plateBox.raycastTarget = false;
    eng::ui::Text& name = FitLabel(plate, "", 26.0f);
    Stretch(name.GetObject(), Vec4(12.0f, 0.0f, 12.0f, 0.0f));
    reveal.rewardNameHolder = &plate;
    reveal.rewardNameText = &name;

    // Stars under the window, their backgrounds a shade of the card's face.
    StarRow stars = Stars(
        face, 280.0f,
        {.size = 30.0f, .gap = 4.0f, .back = eng::PackRgba(0x1b, 0x23, 0x50, 0x70), .emptySlots = false});
    reveal.rewardAbilityStars = stars.filled;
    reveal.rewardAbilityStarsBack = stars.backs;

    // The token bar: the level star at its left, the count over it.
    eng::Object& bar = Node(face, "TokenBar");
    // Moved 16 to the right of centre to make room for the level star, which hangs over the bar's
    // left end. On the 300 wide card the bar starts at 56 and the star spans 20 to 76.
    Place(bar, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(16.0f, -24.0f), Vec2(220.0f, 34.0f));
    eng::ui::Image& fill = ProgressBar(bar, kCommon, 0.0f);
    reveal.rewardSliderFillImage = &fill;
    eng::ui::Text& progress = FitLabel(bar, "", 22.0f);
    Stretch(progress.GetObject(), Vec4(0.0f, 0.0f, 0.0f, 4.0f));
    reveal.rewardLevelProgressText = &progress;
    // The whole bar object rather than its fill: hiding it takes the count and the level star
    // along.
    reveal.rewardLevelProgressSlider = &bar;
    eng::Object& levelStar = Node(bar, "LevelStar"); // goes with the bar
    Place(levelStar, Vec2(0.0f, 0.5f), Vec2(0.5f), Vec2(-8.0f, -4.0f), Vec2(56.0f));
    eng::ui::Image& star = levelStar.AddComponent<eng::ui::Image>();
    star.SetSvg("level.svg");
    star.raycastTarget = false;
    eng::ui::Text& level = FitLabel(levelStar, "", 24.0f);
    Stretch(level.GetObject(), Vec4(8.0f, 10.0f, 8.0f, 6.0f));
    reveal.rewardLevelText = &level;

    eng::Object& marker = UpgradeMarker(face, 150.0f);
    // Spans 66 to 106 above the card's lower edge; the bar's top is at 58, so the two do not
    // touch.
    Place(marker, Vec2(0.5f, 1.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, -86.0f), Vec2(150.0f, 40.0f));
    reveal.rewardUpgradeReady = &marker;

    // The cards still to come: a small stack with their count.
    eng::Object& left = Node(opening, "CardsLeft");
    Place(left, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(28.0f, -36.0f), Vec2(92.0f, 120.0f));
    // An empty slot under the stack, so a count of 00 stands on its place rather than on a card.
    eng::Object& slot = Node(left, "StackSlot");
    Place(slot, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 108.0f));
    eng::ui::Image& slotImage = slot.AddComponent<eng::ui::Image>();
    slotImage.SetBox(ButtonBox(eng::PackRgba(0x1b, 0x23, 0x50, 0x60), 12.0f));
    slotImage.raycastTarget = false;
    // Sized ahead, because the loop fills it from the last index down.
    reveal.cardsLeftStack.assign(3, {});
    // Counts down so that card 0 is made last and lies on top. Each card behind it shows 5 farther
    // right and 5 higher: card 2 sits at (10, -10).
    for (int i = 2; i >= 0; --i) {
        eng::Object& back = Node(left, "StackCard");
        Place(back, Vec2(0.5f), Vec2(0.5f), Vec2(i * 5.0f, -i * 5.0f), Vec2(80.0f, 108.0f));
        eng::ui::Image& b = back.AddComponent<eng::ui::Image>();
        b.SetBox(ButtonBox(kCardBack, 12.0f));
        b.raycastTarget = false;
        reveal.cardsLeftStack[static_cast<size_t>(i)] = &back;
    }
    // Made after the stack so the number is drawn over the cards.
    eng::ui::Text& count = FitLabel(left, "00", 40.0f);
    Stretch(count.GetObject(), Vec4(6.0f, 20.0f, 0.0f, 20.0f));
    reveal.cardsLeftText = &count;

    eng::ui::Text& hint = FitLabel(opening, "Tap to open!", 30.0f);
    Place(hint.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -150.0f), Vec2(300.0f, 44.0f));
    // As a child of the button the hint shows and hides with it. The button fills the stage, so
    // the placement given above marks the same spot under the new parent.
    hint.GetObject().SetParent(&open.GetObject(), false);
    hint.GetObject().SetActive(true);

    eng::ui::Button& forward =
        IconButton(opening, "cardFastForwardButton", kNavigate, "arrow_right.svg", "Next");
    Place(forward.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-28.0f, -36.0f), Vec2(96.0f, 96.0f));
    reveal.cardFastForwardButton = &forward;
    eng::ui::Button& skip = BigButton(opening, "cardSkipButton", kNavigate, "Skip", "", 30.0f);
    Place(skip.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-24.0f, 96.0f), Vec2(150.0f, 64.0f));
    reveal.cardSkipButton = &skip;

    // --- the grid ---
    eng::Object& grid = Panel(panel, "GridStage");
    reveal.gridStage = &grid;
    eng::ui::Text& title = FitLabel(grid, "Your Rewards", 56.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 70.0f), Vec2(460.0f, 80.0f));
    eng::Object& cards = Node(grid, "Cards");
    Place(cards, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -20.0f), Vec2(500.0f, 640.0f));
    // The same function serves twice: the reveal keeps it to make further cards, and its first
    // result, inactive under Cards, is the template.
    reveal.makeGridCard = &MakeGridCard;
    reveal.gridSpacing = 26.0f; // room for the upgrade marker on a card's lower edge
    reveal.gridCardTemplate = MakeGridCard(cards);
    eng::ui::Button& done = BigButton(grid, "gridContinueButton", kGo, "Continue", "", 44.0f);
    Place(done.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -48.0f), Vec2(340.0f, 100.0f));
    reveal.gridContinueButton = &done;
    // Leaves the opening stage as the active one, so turning the panel on starts with single cards
    // and not with the grid.
    grid.SetActive(false);

    // Only the panel goes off. The holder with the manager stays active and can bring it back.
    panel.SetActive(false);
}

} // namespace

MenuSupplyDropOpening& BuildMenuSupplyDropOpening(eng::Object& layer, MenuWorld& world) {
    eng::Scene& scene = layer.GetScene();
    // A layer outside a canvas yields null resources, which Starburst accepts by leaving out its
    // sprite.
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::ui::UiResources* resources = canvas ? &canvas->Resources() : nullptr;

    // The holder stays active so that the screen's routines run while its panel is hidden.
    eng::Object& holder = Node(layer, "MenuSupplyDropOpening");
    Stretch(holder);
    MenuSupplyDropOpening& screen = holder.AddComponent<MenuSupplyDropOpening>();
    screen.world = &world;
    screen.showTopBar = false;
    eng::Object& panel = Panel(holder, "Panel");
    screen.Panel = &panel;
    RaysPanel(panel, resources, 0.42f);

    eng::Object& smash = Panel(panel, "SmashStage");
    screen.smashStage = &smash;

    eng::Object& burst = Starburst(smash, resources, 820.0f);
    // Replaces the centred place Starburst gave it, moving the burst 40 down, near the middle of
    // the crate's picture.
    Place(burst, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(820.0f));
    screen.smashedCrateStarburst = &burst;

    // The crate's picture, kept at its own shape in the middle; pressing it is a hit.
    eng::Object& view = Node(smash, "CrateView");
    Place(view, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 30.0f),
          Vec2(760.0f, 760.0f / kViewAspect)); // wider than a narrow screen: the pieces fly off its sides
    eng::ui::RawImage& picture = view.AddComponent<eng::ui::RawImage>();
    // The picture takes no touches; the button made next does.
    picture.raycastTarget = false;
    screen.smashStageRenderImage = &picture;
    screen.renderImageAspect = kViewAspect;
    eng::ui::Button& hit = BigButton(smash, "smashStageSmashButton", kGo, "");
    // Much smaller than the 760 wide picture, so a press near its borders, where only flying
    // pieces pass, is no hit.
    Place(hit.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 60.0f), Vec2(420.0f, 460.0f));
    // Clear but still present, as with the card's button, so the crate shows through and can be
    // pressed.
    if (eng::ui::Image* face = hit.GetObject().GetComponent<eng::ui::Image>())
        face->color = eng::PackRgba(0, 0, 0, 0);
    for (size_t i = 0; i < hit.GetObject().ChildCount(); ++i)
        hit.GetObject().Child(i)->SetActive(false);
    // With the face clear there is nothing to see sinking.
    hit.sinkDistance = 0.0f;
    screen.smashStageSmashButton = &hit;

    // Shown once the crate is down: its name, what to do, and a pip per hit still needed.
    eng::ui::Text& name = FitLabel(smash, "Rare Crate", 60.0f);
    Place(name.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 64.0f), Vec2(480.0f, 84.0f));
    screen.crateNameText = &name;
    screen.smashStageDelayedEnableItems.emplace_back(name.GetObject());
    eng::Object& tell = Node(smash, "Hint");
    Place(tell, Vec2(0.5f), Vec2(0.5f, 0.0f), Vec2(0.0f, 250.0f), Vec2(420.0f, 110.0f));
    eng::ui::Text& hint = FitLabel(tell, "Tap the crate to smash it!", 32.0f);
    Place(hint.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(420.0f, 46.0f));
    eng::Object& pips = Node(tell, "HitPips");
    // Four steps of 52 make 208. Each 44 wide slot starts 4 into its step, so the last one ends at
    // 204 and both ends keep a margin of 4. The loop below must run to the same four.
    Place(pips, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(4 * 52.0f, 44.0f));
    screen.hitPipRow = &pips;
    for (int i = 0; i < 4; ++i) {
        eng::Object& slot = Slot(pips);
        Place(slot, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(i * 52.0f + 4.0f, 0.0f), Vec2(44.0f));
        eng::ui::Image& mark = Icon(slot, "hand.svg");
        Place(mark.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(34.0f));
        screen.hitPips.emplace_back(slot); // one per hit still needed
    }
    screen.smashStageDelayedEnableItems.emplace_back(tell);

    eng::ui::Button& skip = BigButton(smash, "smashStageSkipButton", kNavigate, "Skip", "", 30.0f);
    Place(skip.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-24.0f, -36.0f), Vec2(150.0f, 64.0f));
    // Stays hidden until the screen offers it.
    skip.GetObject().SetActive(false);
    screen.smashStageSkipButton = &skip;

    // The last child of the smash stage, so the white covers the crate, the texts and the buttons.
    // It starts both inactive and with an alpha of 0, so turning it on shows nothing until the
    // alpha is raised.
    eng::Object& flash = Panel(smash, "BurstFlash");
    eng::ui::Image& white = flash.AddComponent<eng::ui::Image>();
    white.color = eng::PackRgba(0xff, 0xff, 0xff, 0);
    white.raycastTarget = false;
    screen.burstFlash = &white;
    flash.SetActive(false);

    // The 3D stage hangs from the scene and not from this layer, so hiding the panel does not hide
    // it; its crate holder and camera are switched separately.
    BuildStage(scene, screen);
    panel.SetActive(false);

    // The reveal lies over the screen.
    BuildCardReveal(layer, world, resources);
    return screen;
}

} // namespace fq
