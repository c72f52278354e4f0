/*
 * Runs the sliding row of models on the item screen. Input handlers only record a direction
 * through Request; the CycleItems routine picks it up, slides the anchors, moves currentItemIndex,
 * rebuilds the five slots and puts the anchors back home. OnStart must come first, since it gives
 * the slots their owner and records the home positions, and OnShow then starts the routine. While
 * `moving` is set, new requests are dropped. Changes to the animators go through updateQueue,
 * which Update empties a turn late.
 */
#include "menus/items/item_select_scrolling.h"

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_stage.h"
#include "player/input/input_manager.h"
#include "services/utility/wf_utility.h"

#include <algorithm>
#include <vector>

namespace fq {

namespace {

// The longest side of a gun, a board and a parachute on the pedestal, in metres.
constexpr float kWeaponSpan = 1.25f;
constexpr float kBoardSpan = 1.4f;
constexpr float kParachuteSpan = 1.5f;

eng::Vec3 LocalPositionOf(const eng::Ref<eng::Object>& anchor) {
    const eng::Object* o = anchor.Get();
    return o ? o->LocalPosition() : eng::Vec3(0.0f);
}

void MoveAnchor(const eng::Ref<eng::Object>& anchor, eng::Vec3 position) {
    if (eng::Object* o = anchor.Get())
        o->SetLocalPosition(position);
}

// The first animator of a copy or its children, switched-off ones too.
eng::Animator* FirstAnimator(eng::Object& object) {
    if (eng::Animator* own = object.GetComponent<eng::Animator>())
        return own;
    return object.GetComponentInChildren<eng::Animator>(true);
}

// Grows `out` by the world bounds of the meshes that show under `object` (switched-off parts,
// such as a gun's muzzle flash, are left out); `any` tells whether `out` holds bounds yet.
void GrowByShownMeshes(const eng::Object& object, eng::Bounds& out, bool& any) {
    // The check is made at every level of the recursion, so a switched-off part takes its whole
    // subtree out of the measurement.
    if (!object.ActiveSelf())
        return;
    std::vector<eng::MeshRenderer*> renderers;
    object.GetComponents(renderers);
    for (const eng::MeshRenderer* renderer : renderers) {
        if (!renderer->Enabled())
            continue;
        const eng::Bounds b = renderer->WorldBounds();
        if (!any) {
            out = b;
            any = true;
            continue;
        }
        out.min = eng::Vec3(std::min(out.min.x, b.min.x), std::min(out.min.y, b.min.y),
                            std::min(out.min.z, b.min.z));
        out.max = eng::Vec3(std::max(out.max.x, b.max.x), std::max(out.max.y, b.max.y),
                            std::max(out.max.z, b.max.z));
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        GrowByShownMeshes(*object.Child(i), out, any);
}

// The union of the world bounds of what a copy shows; false when it shows nothing.
bool ModelBounds(const eng::Object& copy, eng::Bounds& out) {
    bool any = false;
    GrowByShownMeshes(copy, out, any);
    return any;
}

// Stands a copy on its slot's floor (the height of the slot's anchor, the pedestal's top). With
// a `span`, the copy is first scaled so that its longest side measures that many metres.
void StandOnFloor(eng::Object& copy, float floorY, float span) {
    eng::Bounds b;
    if (!ModelBounds(copy, b))
        return;
    if (span > 0.0f) {
        const eng::Vec3 size = b.max - b.min;
        const float longest = std::max({size.x, size.y, size.z});
        if (longest > 1e-4f) {
            // The factor multiplies the scale already set: a gun at scale 0.8 that measures 2.5 m
            // gets 1.25 / 2.5 = 0.5 and ends at scale 0.4. The limit above keeps a flat or empty
            // box from dividing by nearly zero. The bounds are measured again because scaling
            // moves the lowest point.
            copy.SetLocalScale(copy.LocalScale() * (span / longest));
            ModelBounds(copy, b);
        }
    }
    // With the floor at 0.5 and the lowest point at 0.3, the copy rises by 0.2. The difference is
    // in world units but is added to a local position, so it relies on the holder being upright
    // and unscaled.
    copy.SetLocalPosition(copy.LocalPosition() + eng::Vec3(0.0f, floorY - b.min.y, 0.0f));
}

} // namespace

// --- one slot ---

eng::Animator* ItemSelectScreenScrolling::SelectScreenScrollData::GetAnimator() const {
    return anims.Get();
}

// Destroys the slot's model unless its destruction is already pending, and lets go of both
// references, so that calling it on an empty slot does nothing.
void ItemSelectScreenScrolling::SelectScreenScrollData::ClearMesh() {
    if (eng::Object* model = itemObject.Get(); model && !model->PendingDestroy())
        model->GetScene().Destroy(*model);
    itemObject.Reset();
    anims.Reset();
}

// Fills the slot with the item at place `id` of the sorted list; `id` is an index, and the item's
// own id ends up in actualItemID. Without a screen or with an empty list it returns early and the
// slot keeps what it had.
void ItemSelectScreenScrolling::SelectScreenScrollData::SetUpData(int id, bool disableAnims,
                                                                  bool useVariant) {
    ItemSelectScreenScrolling& carousel = *instance;
    MenuItemSelect* screen = carousel.selectionMenu.Get();
    if (!screen)
        return;
    const std::vector<int> list = screen->SelectionListSorted();
    if (list.empty())
        return;
    // Catches indices that LoopIndex cannot bring into range, such as the -1 it gives for a list
    // of one item, and the -1 that OnShow sets for an unknown item.
    id = std::clamp(id, 0, static_cast<int>(list.size()) - 1);
    actualItemID = list[static_cast<size_t>(id)];
    ClearMesh();
    miniData = screen->SelectionListItemProto(actualItemID, useVariant);

    if (eng::MeshRenderer* shadow = shadowRenderer.Get()) {
        eng::Rgba8 tint = 0;
        switch (miniData.second) {
        case Rarity::COMMON:
            tint = screen->commonColour;
            break;
        case Rarity::RARE:
            tint = screen->rareColour;
            break;
        case Rarity::EPIC:
            tint = screen->epicColour;
            break;
        default:
            break;
        }
        if (tint != 0)
            TintPreviewShadow(*shadow, tint);
    }

    eng::Object* holder = itemHolderObject.Get();
    // Without a model or a holder the slot stays empty, and onMakeMesh is not raised for it.
    if (!miniData.first || !holder)
        return;
    eng::Object& copy = holder->GetScene().Instantiate(*miniData.first, holder);
    // The copy has to be on before StandOnFloor measures it, as switched-off objects are left out
    // of the bounds.
    copy.SetActive(true);
    eng::Vec3 position(0.0f);
    if (carousel.useRenderBoundsForPos)
        if (const eng::MeshRenderer* renderer = copy.GetComponentInChildren<eng::MeshRenderer>(true)) {
            // The centre is taken in the copy's own space, and half its depth becomes a sideways
            // shift: a centre at z = 0.4 moves the copy to x = -0.2.
            const eng::Vec3 centre = copy.InverseTransformPoint(renderer->WorldBounds().Center());
            position = eng::Vec3(-0.5f * centre.z, 0.0f, 0.0f);
        }
    // For a copy that shows a mesh, the height set here is only a starting point, since
    // StandOnFloor moves the lowest point to the floor. The uniform scale of boards and guns is
    // likewise resized to their span, while characters, with a span of 0, keep scale 1.
    switch (screen->CurrentSelectType()) {
    case ItemSelectType::Characters:
        copy.SetLocalPositionAndRotation(position, eng::EulerDegrees(0.0f, 180.0f, 0.0f));
        copy.SetLocalScale(eng::Vec3(1.0f));
        break;
    case ItemSelectType::Hoverboards:
        copy.SetLocalPositionAndRotation(position + carousel.hoverboardPosition,
                                         eng::EulerDegrees(carousel.hoverboardRotation));
        copy.SetLocalScale(eng::Vec3(0.8f));
        break;
    case ItemSelectType::Weapons:
        copy.SetLocalPositionAndRotation(position + carousel.weaponPosition,
                                         eng::EulerDegrees(carousel.weaponRotation));
        copy.SetLocalScale(eng::Vec3(0.8f));
        break;
    case ItemSelectType::Parachutes:
        copy.SetLocalPositionAndRotation(position + carousel.parachutePosition,
                                         eng::EulerDegrees(carousel.parachuteRotation));
        copy.SetLocalScale(carousel.parachuteScale);
        break;
    }
    // Each model stands on the pedestal; the small ones are sized to read from the camera.
    float span = 0.0f;
    switch (screen->CurrentSelectType()) {
    case ItemSelectType::Characters:
        break;
    case ItemSelectType::Hoverboards:
        span = kBoardSpan;
        break;
    case ItemSelectType::Weapons:
        span = kWeaponSpan;
        break;
    case ItemSelectType::Parachutes:
        span = kParachuteSpan;
        break;
    }
    // This must follow the placing above: the world bounds depend on the rotation and scale, so
    // turning the copy afterwards would lift it off the pedestal or sink it.
    StandOnFloor(copy, holder->Position().y, span);
    WFUtility::MoveToLayer(copy, kPreviewLayer);
    itemObject = &copy;

    anims = FirstAnimator(copy);
    if (eng::Animator* animator = anims.Get()) {
        eng::Ref<eng::Animator> ref(animator);
        // The animator is switched on or off in a later Update, not here. The action holds a
        // reference and asks it again when it runs, because the slot may have been rebuilt by
        // then.
        carousel.updateQueue.push_back([ref, disableAnims] {
            if (eng::Animator* a = ref.Get())
                a->SetEnabled(!disableAnims);
        });
    }
    // Raised for side slots as well as the centre, and with null when the copy has no animator, so
    // a listener hears several calls for one rebuild.
    carousel.onMakeMesh.Raise(anims.Get());
}

// --- the carousel ---

void ItemSelectScreenScrolling::OnStart(InputManager* input) {
    // SetUpData dereferences `instance` without a check, so every slot needs its owner before the
    // first OnShow.
    for (SelectScreenScrollData* slot : {&offLeftData, &leftData, &rightData, &offRightData, &centreData})
        slot->instance = this;
    if (input)
        swipe_ = input->TouchSwipe.Subscribe(
            [this](InputManager&, Swipe::SwipeDirection direction) { OnSwipe(direction); });
    // These homes are read once, while the anchors are still where the scene placed them. Reading
    // them during a slide would shift the whole row for good.
    offLeftOrigPos = LocalPositionOf(offLeftTrans);
    leftOrigPos = LocalPositionOf(leftTrans);
    centreOrigPos = LocalPositionOf(centreTrans);
    rightOrigPos = LocalPositionOf(rightTrans);
    offRightOrigPos = LocalPositionOf(offRightTrans);
    if (eng::ui::Button* button = scrollLeftButton.Get())
        left_ = button->onClick.Subscribe([this] { ScrollItemLeft(); });
    if (eng::ui::Button* button = scrollRightButton.Get())
        right_ = button->onClick.Subscribe([this] { ScrollItemRight(); });
}

int ItemSelectScreenScrolling::ListSize() const {
    const MenuItemSelect* screen = selectionMenu.Get();
    return screen ? static_cast<int>(screen->SelectionListSorted().size()) : 0;
}

// Wraps by one list length at most, which is enough for neighbours two places away: with 10 items,
// -2 becomes 8 and 11 becomes 1. Lists of one item can still give an index out of range, which
// SetUpData clamps.
int ItemSelectScreenScrolling::LoopIndex(int input) const {
    const int n = ListSize();
    if (input < 0)
        input += n;
    if (input > n - 1)
        input -= n;
    return input;
}

// Rebuilds all five slots around currentItemIndex. The second argument disables the animators of
// the four side slots, and the third shows each item without its chosen variant; UpdateCentreMesh
// adds that for the centre.
void ItemSelectScreenScrolling::SetUpSlots() {
    offLeftItemIndex = LoopIndex(currentItemIndex - 2);
    leftItemIndex = LoopIndex(currentItemIndex - 1);
    rightItemIndex = LoopIndex(currentItemIndex + 1);
    offRightItemIndex = LoopIndex(currentItemIndex + 2);
    offLeftData.SetUpData(offLeftItemIndex, true, false);
    leftData.SetUpData(leftItemIndex, true, false);
    centreData.SetUpData(currentItemIndex, false, false);
    rightData.SetUpData(rightItemIndex, true, false);
    offRightData.SetUpData(offRightItemIndex, true, false);
}

void ItemSelectScreenScrolling::OnShow(int prevItemSelected) {
    if (eng::Object* root = rootHolder.Get())
        root->SetActive(true);
    const MenuItemSelect* screen = selectionMenu.Get();
    const std::vector<int> list = screen ? screen->SelectionListSorted() : std::vector<int>{};
    if (eng::Object* camera = previewCamera.Get(); camera && screen) {
        // The tab's enum value is the index into cameraFraming, so the order of that array has to
        // match the enum. The first three numbers are the position and the fourth is the pitch.
        const eng::Vec4 framing = cameraFraming[static_cast<size_t>(screen->CurrentSelectType())];
        camera->SetLocalPosition(eng::Vec3(framing));
        camera->SetLocalEulerAngles(eng::Vec3(framing.w, 0.0f, 0.0f));
    }
    const auto at = std::find(list.begin(), list.end(), prevItemSelected);
    currentItemIndex = at == list.end() ? -1 : static_cast<int>(at - list.begin());
    SetUpSlots();
    menuActive = true;
    // A routine stopped in the middle of a slide leaves these two set. Without the reset, Request
    // would refuse every later move.
    movementDirection = MovementDir::NONE;
    moving = false;
    // The screen calls OnShow again on a change of tab without hiding first. Stopping the old loop
    // keeps two of them from moving the same anchors.
    StopAllRoutines();
    StartRoutine(CycleItems(this));
}

// Clearing menuActive is what ends CycleItems: the routine checks it on each pass and on each
// frame of a slide.
void ItemSelectScreenScrolling::OnHide() {
    menuActive = false;
    if (eng::Object* root = rootHolder.Get())
        root->SetActive(false);
}

void ItemSelectScreenScrolling::UpdateCentreMesh() {
    centreData.SetUpData(currentItemIndex, false, true);
}

void ItemSelectScreenScrolling::ClearMeshes() {
    for (SelectScreenScrollData* slot : {&offLeftData, &leftData, &rightData, &offRightData, &centreData})
        slot->ClearMesh();
}

// The one way in for swipes, arrows and MoveCharacter. It only notes the direction, which
// CycleItems sees when it next looks, and resets the variation because another item is coming to
// the centre.
void ItemSelectScreenScrolling::Request(MovementDir direction) {
    if (moving)
        return;
    if (MenuItemSelect* screen = selectionMenu.Get())
        screen->PrevVariationSelected = 0;
    movementDirection = direction;
}

// Swipes have conditions the arrows lack: the panel must be showing and CanSwipeScroll must be
// set, which the board lesson of the onboarding turns off.
void ItemSelectScreenScrolling::OnSwipe(Swipe::SwipeDirection direction) {
    const MenuItemSelect* screen = selectionMenu.Get();
    if (moving || !screen || !screen->IsPanelShowing() || !screen->CanSwipeScroll)
        return;
    if (direction == Swipe::SwipeDirection::Right)
        Request(MovementDir::RIGHT);
    else if (direction == Swipe::SwipeDirection::Left)
        Request(MovementDir::LEFT);
}

// The direction names the way the models travel, not the arrow. The left arrow slides them to the
// right, which brings the previous item to the centre.
void ItemSelectScreenScrolling::ScrollItemLeft() {
    Request(MovementDir::RIGHT);
}

void ItemSelectScreenScrolling::ScrollItemRight() {
    Request(MovementDir::LEFT);
}

// Unlike the arrows, this passes the side on unchanged: `left` slides the models to the left and
// brings the next item.
void ItemSelectScreenScrolling::MoveCharacter(bool left) {
    Request(left ? MovementDir::LEFT : MovementDir::RIGHT);
}

void ItemSelectScreenScrolling::Update() {
    // The first Update that finds actions waiting only clears the flag, and the next one runs
    // them. An action queued before turn 1 therefore runs on turn 2, giving a new model one turn
    // before its animator is touched.
    if (!updateQueue.empty() && queueWasEmpty) {
        queueWasEmpty = false;
        return;
    }
    // An action may queue more (a slot built from inside one): those wait for the next turn.
    std::deque<std::function<void()>> due;
    due.swap(updateQueue);
    for (auto& action : due)
        action();
    queueWasEmpty = true;
}

// Runs for as long as the menu is shown, one slide per pass. It is static and takes the carousel
// as a parameter, so the coroutine keeps the pointer in its own frame.
eng::Routine ItemSelectScreenScrolling::CycleItems(ItemSelectScreenScrolling* self) {
    while (true) {
        if (!self->menuActive)
            co_return;
        if (self->movementDirection == MovementDir::NONE) {
            co_await eng::NextFrame{};
            continue;
        }
        self->moving = true;
        const bool left = self->movementDirection == MovementDir::LEFT;
        self->offLeftTransPos = LocalPositionOf(self->offLeftTrans);
        self->leftTransPos = LocalPositionOf(self->leftTrans);
        self->centreTransPos = LocalPositionOf(self->centreTrans);
        self->rightTransPos = LocalPositionOf(self->rightTrans);
        self->offRightTransPos = LocalPositionOf(self->offRightTrans);
        // LEFT slides every anchor but the far left one place to the left (the right neighbour
        // comes to the centre, the left one goes off to the far left's place); RIGHT mirrors it.
        // The far slot on the side the items leave by stands still: it is off screen, and the
        // item arriving there is the one it shows after the swap.
        const eng::Vec3 starts[] = {self->offLeftTransPos, self->leftTransPos, self->centreTransPos,
                                    self->rightTransPos, self->offRightTransPos};
        const eng::Vec3 homes[] = {self->offLeftOrigPos, self->leftOrigPos, self->centreOrigPos,
                                   self->rightOrigPos, self->offRightOrigPos};
        const eng::Ref<eng::Object>* anchors[] = {&self->offLeftTrans, &self->leftTrans, &self->centreTrans,
                                                  &self->rightTrans, &self->offRightTrans};
        // The time is checked before each wait and t is capped at 1, so the last step lands
        // exactly on the target. A frame of 0.05 s gives t = 0.25, and a single frame of 0.3 s
        // finishes the slide in one step.
        float elapsed = 0.0f;
        while (elapsed < kTransitionTime) {
            co_await eng::NextFrame{};
            if (!self->menuActive) {
                self->moving = false;
                co_return;
            }
            elapsed += self->Time().unscaledDeltaTime; // the menus run while the game stands still
            const float t = std::min(1.0f, elapsed / kTransitionTime);
            // The bounds keep the target index inside the array: LEFT moves anchors 1 to 4 to
            // homes 0 to 3, and RIGHT moves anchors 0 to 3 to homes 1 to 4.
            for (int i = left ? 1 : 0; i < (left ? 5 : 4); ++i)
                MoveAnchor(*anchors[i], glm::mix(starts[i], homes[left ? i - 1 : i + 1], t));
        }
        // With 10 items, LEFT from 9 gives 10, which wraps to 0, and RIGHT from 0 gives -1, which
        // wraps to 9.
        self->currentItemIndex += left ? 1 : -1;
        const int n = self->ListSize();
        if (self->currentItemIndex > n - 1)
            self->currentItemIndex = 0;
        if (self->currentItemIndex < 0)
            self->currentItemIndex += n;
        // The slots take their new items and the anchors jump home with no wait in between. A
        // frame drawn between the two would show the new items one place off.
        self->SetUpSlots();
        for (int i = 0; i < 5; ++i)
            MoveAnchor(*anchors[i], homes[i]);
        if (MenuItemSelect* screen = self->selectionMenu.Get()) {
            const std::vector<int> list = screen->SelectionListSorted();
            // MakeMesh gets the item's id from the list, not its index. The clamp is reached only
            // with a non-empty list, so its upper limit is not negative.
            if (!list.empty())
                screen->MakeMesh(list[static_cast<size_t>(std::clamp(self->currentItemIndex, 0, n - 1))]);
        }
        // Requests stay locked out for two more frames after the rebuild. The direction is cleared
        // only now, and if it were not, the loop would start the same slide again.
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
        self->movementDirection = MovementDir::NONE;
        self->moving = false;
    }
}

} // namespace fq
