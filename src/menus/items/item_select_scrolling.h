#pragma once
// The item screen's carousel: five slots on anchors, left to right, the two outer ones off
// screen. The centre holds the current item of the screen's selection list, two neighbours on
// each side; a swipe or an arrow slides every slot one place in 0.2 s and wraps around the end of
// the list. Each slot holds a copy of its item's model on the preview layer, which only the
// preview camera draws; the side slots stand still and the centre one animates.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "player/input/swipe.h"
#include "state/items/item_definition.h"

#include <array>
#include <deque>
#include <functional>
#include <utility>

namespace eng {
class Animator;
class MeshRenderer;
namespace ui {
class Button;
}
} // namespace eng

namespace fq {

class InputManager;
class MenuItemSelect;

// The layer that only the menus' preview cameras draw.
inline constexpr int kPreviewLayer = 24;

class ItemSelectScreenScrolling final : public eng::Behaviour {
public:
    enum class MovementDir { NONE = 0, LEFT = 1, RIGHT = 2 };

    // One slot of the carousel.
    class SelectScreenScrollData {
    public:
        ItemSelectScreenScrolling* instance = nullptr;
        eng::Ref<eng::Object> itemHolderObject;
        eng::Ref<eng::MeshRenderer> shadowRenderer;
        eng::Ref<eng::Object> itemObject;
        int actualItemID = -1;
        eng::Ref<eng::Animator> anims;
        std::pair<eng::Object*, Rarity> miniData{nullptr, Rarity::NONE};

        void SetUpData(int id, bool disableAnims, bool useVariant);
        void ClearMesh();
        eng::Animator* GetAnimator() const;
    };

    eng::Ref<MenuItemSelect> selectionMenu;
    eng::Ref<eng::Object> offLeftTrans, leftTrans, centreTrans, rightTrans, offRightTrans;
    eng::Ref<eng::ui::Button> scrollLeftButton, scrollRightButton;
    SelectScreenScrollData offLeftData, leftData, rightData, offRightData, centreData;
    eng::Ref<eng::Object> rootHolder;
    eng::Vec3 offLeftOrigPos{0.0f}, leftOrigPos{0.0f}, centreOrigPos{0.0f}, rightOrigPos{0.0f},
        offRightOrigPos{0.0f};
    eng::Vec3 offLeftTransPos{0.0f}, leftTransPos{0.0f}, centreTransPos{0.0f}, rightTransPos{0.0f},
        offRightTransPos{0.0f};
    eng::Vec3 hoverboardRotation{-13.5f, 40.0f, 0.0f}, hoverboardPosition{0.0f, 0.3f, 0.0f};
    eng::Vec3 weaponRotation{-19.0f, 129.0f, 0.0f}, weaponPosition{0.0f, 0.27f, 0.0f};
    eng::Vec3 parachuteRotation{0.0f, 30.0f, 0.0f}, parachutePosition{0.0f, 0.122f, 0.0f},
        parachuteScale{0.76f, 0.76f, 0.76f};
    // The preview camera and where it stands for each tab (local position, pitch in degrees):
    // the boards and guns are small and seen from close by, the parachutes like the characters.
    eng::Ref<eng::Object> previewCamera;
    std::array<eng::Vec4, 4> cameraFraming{
        eng::Vec4(0.0f, 1.3f, -5.6f, 8.0f), eng::Vec4(0.0f, 1.0f, -3.3f, 13.0f),
        eng::Vec4(0.0f, 0.95f, -3.1f, 13.0f), eng::Vec4(0.0f, 1.3f, -5.0f, 8.0f)};
    int currentItemIndex = 1;
    int leftItemIndex = 0, offLeftItemIndex = 0, rightItemIndex = 0, offRightItemIndex = 0;
    bool useRenderBoundsForPos = false;
    bool moving = false;
    bool menuActive = false;
    bool queueWasEmpty = true;
    eng::Event<eng::Animator*> onMakeMesh;
    std::deque<std::function<void()>> updateQueue;
    MovementDir movementDirection = MovementDir::NONE;

    // Seconds a move takes.
    static constexpr float kTransitionTime = 0.2f;

    void OnStart(InputManager* input);
    void OnShow(int prevItemSelected);
    void OnHide();
    void UpdateCentreMesh();
    void ClearMeshes();
    int LoopIndex(int input) const;
    void OnSwipe(Swipe::SwipeDirection direction);
    void ScrollItemLeft();
    void ScrollItemRight();
    void MoveCharacter(bool left);
    void Update() override;

private:
    int ListSize() const;
    void Request(MovementDir direction);
    void SetUpSlots();
    static eng::Routine CycleItems(ItemSelectScreenScrolling* self);

    eng::Subscription swipe_, left_, right_;
};

} // namespace fq
