/*
 * Drives the item select screen and its looping five-slot carousel by pressing buttons, sending
 * swipes and stepping frames, then reads back the indices, models, animators and slot positions
 * that result. Apart from the first test, which registers and loads a scene of its own, the tests
 * share the fixture's screen, carousel and scene. Those that look at the carousel call Open before
 * reading it. Time advances only through Frame, so the frame counts decide whether a check sees a
 * slide under way or finished. The last test leaves the carousel aside and drives a preview camera
 * directly.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widgets/raw_image.h"
#include "menus/items/items_fixture.h"
#include "menus/items/render_tex_cam_manager.h"
#include "player/equipment/hoverboard.h"

#include <algorithm>
#include <vector>

namespace fq {
namespace {

// Opens the item screen from the first frame, before the screen's own first frame.
class OpenItemsOnStart final : public eng::Behaviour {
public:
    explicit OpenItemsOnStart(NMenuManager& manager) : manager_(manager) {}
    void Start() override { manager_.DisplayCharacterSelect(); }

private:
    NMenuManager& manager_;
};

// Builds the whole scene inside the load callback, so that opening the screen, its tabs and its
// carousel all have to work without the fixture's usual setup.
TEST_F(ItemScreenTest, AScreenBuiltWithItsSceneWorksWhenTheFirstFrameOpensIt) {
    MenuItemSelect* built = nullptr;
    // The callback captures the local built by reference, so the scene has to be loaded while this
    // test is still running.
    engine.Scenes().Register("items", [&](eng::Scene& s) {
        eng::Object& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<eng::ui::Canvas>(resources);
        canvas.AddComponent<eng::ui::RectTransform>();
        // Set before the manager and the screen are built, since both are handed world and must
        // find this scene in it.
        world.scene = &s;
        NMenuManager& stack = s.CreateObject("NMenuManager").AddComponent<NMenuManager>(world);
        // Added before the screen exists, so the opener comes first in creation order. The manager
        // still gets its screen pointer before the callback returns, ahead of the frames stepped
        // below.
        s.CreateObject("Opener").AddComponent<OpenItemsOnStart>(stack);
        built = &BuildMenuItemSelect(canvas, world);
        stack.menuItemSelect = built;
    });
    engine.Scenes().SetActive(*engine.Scenes().LoadNow("items"));
    Frame(2);
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->IsPanelShowing());
    EXPECT_EQ(built->scrollingManager->centreData.actualItemID, 0);
    // Pressing a tab shows that the buttons respond as well, not only that the panel is visible.
    Press(built->boardsButton);
    EXPECT_EQ(built->CurrentSelectType(), ItemSelectType::Hoverboards);
}

TEST_F(ItemScreenTest, TheCarouselWrapsItsEightCharactersAndIgnoresPressesWhileMoving) {
    const std::vector<int> list = CharacterData::characterSelectListSortedVariants;
    // The literal indices below hold only for eight entries.
    ASSERT_EQ(list.size(), 8u);
    SaveData::SetCharacterSelected(list[0]);
    Open(ItemSelectType::Characters);
    EXPECT_EQ(carousel->currentItemIndex, 0);
    // Slots left of index 0 wrap round the end of the list: 0 - 2 gives 6 and 0 - 1 gives 7.
    EXPECT_EQ(carousel->offLeftItemIndex, 6);
    EXPECT_EQ(carousel->leftItemIndex, 7);
    EXPECT_EQ(carousel->offLeftData.actualItemID, list[6]);
    EXPECT_EQ(carousel->leftData.actualItemID, list[7]);
    EXPECT_EQ(carousel->rightData.actualItemID, list[1]);

    Press(carousel->scrollLeftButton); // brings the left neighbour to the centre
    // Three frames leave the slide unfinished, so the two presses that follow arrive while moving
    // is still true.
    Frame(3);
    EXPECT_TRUE(carousel->moving);
    Press(carousel->scrollRightButton);
    Press(carousel->scrollLeftButton);
    Frame(30);
    EXPECT_FALSE(carousel->moving);
    // One step left from 0 wraps to 7, and the left slots follow at 6 and 5. The selected item and
    // the name text must change with the index.
    EXPECT_EQ(carousel->currentItemIndex, 7);
    EXPECT_EQ(carousel->leftItemIndex, 6);
    EXPECT_EQ(carousel->offLeftItemIndex, 5);
    EXPECT_EQ(carousel->centreData.actualItemID, list[7]);
    EXPECT_EQ(screen->prevItemSelected, list[7]);
    EXPECT_EQ(TextOf(screen->nameText), characters->GetDataForID(list[7])->Name());

    // With the slide over, presses count again: 7 + 1 wraps to 0.
    Press(carousel->scrollRightButton);
    Frame(30);
    EXPECT_EQ(carousel->currentItemIndex, 0);
}

TEST_F(ItemScreenTest, AMoveSlidesFourSlotsOnePlaceWhileTheFarSlotOnTheLeavingSideStaysPut) {
    Open(ItemSelectType::Characters);
    // Ordered from left to right, so that i + step is the index of the neighbouring place.
    const eng::Ref<eng::Object>* anchors[] = {&carousel->offLeftTrans, &carousel->leftTrans,
                                              &carousel->centreTrans, &carousel->rightTrans,
                                              &carousel->offRightTrans};
    // Resting positions, recorded before any press. Both cases measure against them.
    std::vector<float> home;
    for (const auto* a : anchors)
        home.push_back(a->Get()->LocalPosition().x);
    struct Case {
        const char* name;
        eng::Ref<eng::ui::Button> button;
        int still; // the far slot that does not move
        int step;  // where each other slot heads: one place left (-1) or right (+1)
    };
    // Scrolling right slides the slots left, and the reverse. The still slot is the one with no
    // place beyond it: slot 0 when moving left, slot 4 when moving right.
    const Case cases[] = {{"left", carousel->scrollRightButton, 0, -1},
                          {"right", carousel->scrollLeftButton, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.button);
        Frame(7); // about half way through the slide
        ASSERT_TRUE(carousel->moving);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const float x = anchors[i]->Get()->LocalPosition().x;
            // Skipping the still slot also keeps the lookup below in range, since 0 - 1 and 4 + 1
            // both fall outside home.
            if (i == c.still) {
                EXPECT_FLOAT_EQ(x, home[static_cast<size_t>(i)]);
                continue;
            }
            // For example, in the left case slot 2 travels from home[2] towards home[1]. Taking
            // the min and max of the two lets the same checks serve both directions.
            const float from = home[static_cast<size_t>(i)], to = home[static_cast<size_t>(i + c.step)];
            EXPECT_GT(x, std::min(from, to)); // under way, and never past the next place
            EXPECT_LT(x, std::max(from, to));
        }
        // Once the slide ends the slots are back at their resting places, and it is the items they
        // show that have shifted. The second case therefore starts from the same layout.
        Frame(30);
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(anchors[i]->Get()->LocalPosition().x, home[static_cast<size_t>(i)]);
    }
}

TEST_F(ItemScreenTest, TheCentreModelAnimatesAndTheSideOnesStandStillFromTheSecondUpdate) {
    Open(ItemSelectType::Characters);
    eng::Animator* centre = carousel->centreData.GetAnimator();
    eng::Animator* left = carousel->leftData.GetAnimator();
    ASSERT_NE(centre, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(carousel->centreData.itemObject->Layer(), kPreviewLayer);
    // The animator pointers were taken before these frames, so the models must survive them. After
    // two updates nothing may be left waiting in updateQueue.
    Frame(2);
    EXPECT_TRUE(centre->Enabled());
    EXPECT_FALSE(left->Enabled());
    EXPECT_FALSE(carousel->offRightData.GetAnimator()->Enabled());
    EXPECT_TRUE(carousel->updateQueue.empty());
}

// The centred board, solid, throws one trick of its own shortly after it is built and lands back
// at rest; the side boards stand still.
TEST_F(ItemScreenTest, TheCentreBoardIsSolidAndDoesAJumpThenComesToRest) {
    // The dissolve is set on the template before the screen opens, so the zero checked on each
    // renderer below shows that the board on display does not carry it over.
    eng::Object* equipped = screen->ModelTemplate(ItemSelectType::Hoverboards, 0);
    ASSERT_NE(equipped, nullptr);
    Hoverboard::SetDissolve(*equipped, 1.0f); // as a board the run has let dissolve
    Open(ItemSelectType::Hoverboards);
    eng::Animator* centre = carousel->centreData.GetAnimator();
    ASSERT_NE(centre, nullptr) << "a board on show has no animator";
    eng::Object* board = carousel->centreData.itemObject.Get();
    ASSERT_NE(board, nullptr);
    eng::Object* deck = board->FindDeep("Deck");
    ASSERT_NE(deck, nullptr);
    std::vector<eng::MeshRenderer*> renderers;
    board->GetComponentsInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const eng::MeshRenderer* renderer : renderers)
        EXPECT_FLOAT_EQ(renderer->Material().dissolve, 0.0f);
    // Taken before any frame runs, while the deck has not yet been moved by the trick.
    const eng::Vec3 rest = deck->LocalPosition();

    // The peak and the jump state last only part of the trick, so both are gathered on every frame
    // instead of being read once at the end.
    float highest = rest.y;
    bool jumped = false;
    for (int frame = 0; frame < 60; ++frame) { // a second: the wait and the whole trick
        Frame();
        highest = std::max(highest, deck->LocalPosition().y);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: any state whose name begins with Hoverboard_Jump counts.
        jumped = jumped || centre->CurrentStateName().rfind("Hoverboard_Jump", 0) == 0;
    }
    EXPECT_TRUE(jumped);
    EXPECT_GT(highest, rest.y + 0.1f) << "the board never left the pedestal";
    EXPECT_FALSE(carousel->leftData.GetAnimator()->Enabled());
    // Gives the animator time to return to Idle. The deck must then be within a millimetre of
    // where it began, so the trick leaves no drift.
    Frame(30);
    EXPECT_EQ(centre->CurrentStateName(), "Idle");
    EXPECT_NEAR(glm::length(deck->LocalPosition() - rest), 0.0f, 1e-3f);
}

TEST_F(ItemScreenTest, SwipesMoveTheCarouselOnlyWhileSwipingIsAllowed) {
    Open(ItemSelectType::Weapons);
    const int start = carousel->currentItemIndex;
    screen->CanSwipeScroll = false;
    carousel->OnSwipe(Swipe::SwipeDirection::Left);
    // Long enough for a slide to finish, so an unchanged index means the swipe was dropped and not
    // merely still under way.
    Frame(30);
    EXPECT_EQ(carousel->currentItemIndex, start);
    Press(carousel->scrollRightButton); // the arrows still move it
    Frame(30);
    // LoopIndex keeps the expectation right even when start is the last entry.
    EXPECT_EQ(carousel->currentItemIndex, carousel->LoopIndex(start + 1));

    screen->CanSwipeScroll = true;
    // A vertical swipe leaves the index alone even while swiping is allowed.
    carousel->OnSwipe(Swipe::SwipeDirection::Up);
    Frame(30);
    EXPECT_EQ(carousel->currentItemIndex, carousel->LoopIndex(start + 1));
    // A right swipe steps back by one, the opposite of the right arrow, so the index returns from
    // start + 1 to start.
    carousel->OnSwipe(Swipe::SwipeDirection::Right);
    Frame(30);
    EXPECT_EQ(carousel->currentItemIndex, start);
}

// Every tab's centre model stands on the pedestal's top, and the small items are sized to read
// (their longest side near the pedestal's width) rather than left at their own scale.
TEST_F(ItemScreenTest, TheCentreModelStandsOnThePedestalAndTheSmallItemsAreSizedToRead) {
    struct Case {
        // A pointer to member, so the table can name each tab's button and look it up on the
        // screen inside the loop.
        eng::Ref<eng::ui::Button> MenuItemSelect::*tab;
        float minSpan, maxSpan; // metres
    };
    Open(ItemSelectType::Characters);
    for (const Case& c :
         {Case{&MenuItemSelect::characterButton, 0.8f, 3.0f}, Case{&MenuItemSelect::boardsButton, 1.2f, 1.6f},
          Case{&MenuItemSelect::gunsButton, 1.1f, 1.4f},
          Case{&MenuItemSelect::parachutesButton, 1.3f, 1.7f}}) {
        Press(screen->*c.tab);
        Frame(2);
        // Fetched again for each tab, because changing tab changes the model in the centre.
        eng::Object* copy = carousel->centreData.itemObject.Get();
        ASSERT_NE(copy, nullptr);
        eng::Object* pedestal = scene->Find("ItemPreviewStage")->Find("Pedestal");
        ASSERT_NE(pedestal, nullptr);
        const float top = pedestal->GetComponent<eng::MeshRenderer>()->WorldBounds().max.y;
        std::vector<eng::MeshRenderer*> renderers;
        copy->GetComponentsInChildren(renderers);
        ASSERT_FALSE(renderers.empty());
        // Starts inside out so that the first renderer's bounds replace both corners. The check
        // above that there is at least one renderer keeps these values out of the size.
        eng::Vec3 low(1e9f), high(-1e9f);
        for (const eng::MeshRenderer* r : renderers) {
            const eng::Bounds b = r->WorldBounds();
            low = glm::min(low, b.min);
            high = glm::max(high, b.max);
        }
        const eng::Vec3 size = high - low;
        const int tab = static_cast<int>(screen->CurrentSelectType());
        EXPECT_NEAR(low.y, top, 0.005f) << "tab " << tab;
        // Only the longest side is measured, so the axis a model lies along does not matter: a
        // board 1.4 m long fits the range 1.2 to 1.6 either way.
        EXPECT_GE(std::max({size.x, size.y, size.z}), c.minSpan) << "tab " << tab;
        EXPECT_LE(std::max({size.x, size.y, size.z}), c.maxSpan) << "tab " << tab;
    }
}

TEST_F(ItemScreenTest, APreviewKeepsItsFirstTextureAndOneCopyOnThePreviewLayer) {
    eng::Object& cameraObject = scene->CreateObject("PreviewCamera");
    cameraObject.AddComponent<eng::Camera>();
    RenderTexCamManager& preview = cameraObject.AddComponent<RenderTexCamManager>();
    eng::Object& holder = scene->CreateObject("Holder");
    preview.objectHolder = &holder;
    preview.targetAspect = 0.5f;
    eng::Object& canvas = *scene->FindComponent<eng::ui::Canvas>()->GetObject().Child(0);
    preview.targetImage = &canvas.AddComponent<eng::ui::RawImage>();
    eng::Object& model = scene->CreateObject("Model");
    // A child part, so the layer check further down reaches below the root of the copy.
    scene->CreateObject("Part", &model);
    model.SetActive(false);

    preview.Enable(model, 720);
    const eng::TextureId texture = preview.myRenderTex;
    // The width comes from the height and targetAspect: 720 * 0.5 = 360.
    EXPECT_EQ(engine.GetRenderer()->TextureSize(texture), glm::ivec2(360, 720));
    // A second Enable with no Disable between. A height of 850 would make a 425 by 850 texture,
    // but the first one is kept, while the copy takes the new offset and there is still just one.
    preview.Enable(model, 850, eng::Vec3(0.0f, 1.0f, 0.0f));
    Frame();
    EXPECT_EQ(preview.myRenderTex, texture);
    EXPECT_EQ(engine.GetRenderer()->TextureSize(texture), glm::ivec2(360, 720));
    EXPECT_EQ(cameraObject.GetComponent<eng::Camera>()->Settings().target, texture);
    EXPECT_EQ(preview.targetImage->texture, texture);
    ASSERT_EQ(holder.ChildCount(), 1u);
    EXPECT_EQ(holder.Child(0)->Layer(), kPreviewLayer);
    EXPECT_EQ(holder.Child(0)->Child(0)->Layer(), kPreviewLayer);
    EXPECT_EQ(holder.Child(0)->LocalPosition(), eng::Vec3(0.0f, 1.0f, 0.0f));

    // Disabling empties the holder and also switches off the camera's own object.
    preview.Disable();
    Frame();
    EXPECT_EQ(holder.ChildCount(), 0u);
    EXPECT_FALSE(cameraObject.ActiveSelf());
}

} // namespace
} // namespace fq
