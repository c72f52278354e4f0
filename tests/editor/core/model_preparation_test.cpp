// Preparing a loaded model for the editor's view: click colliders and selectors, the triangle
// count, the colliders' bounds, plain materials, and a click on a selector without an owner.

#include "editor/core/re_base_instance.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_selectable_object.h"
#include "editor/core/re_utility.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

// The smallest instance that can own a selector; its name is what the log prints as the instance's
// type.
struct Owner : REBaseInstance {
    std::string DoGetHeirarchyName() override { return "Obstacle"; }
};

// A model of two box parts (one lifted 2 m, one under a child) and an effect.
struct ModelFixture : ::testing::Test {
    // The raw pointers below refer to the scene and objects of this engine and own nothing.
    // GoogleTest builds a new fixture for each test, so no test sees another's changes.
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    eng::Object* model = nullptr;
    eng::Object* upper = nullptr;
    eng::Object* lower = nullptr;
    eng::Object* effect = nullptr;

    void SetUp() override {
        // The scene's builder is empty, so the scene starts without objects and the counts below
        // depend only on what is created here.
        engine.Scenes().Register("model", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("model");
        const auto box = std::make_shared<const eng::MeshData>(
            eng::MakeBevelBox({2.0f, 2.0f, 2.0f}, 0.1f, 0xFFFFFFFFu, 1));
        model = &scene->CreateObject("Model");
        upper = &scene->CreateObject("Upper", model);
        // The group has no mesh of its own, so reaching this part takes a search through all
        // levels, not just the model's direct children.
        lower = &scene->CreateObject("Lower", &scene->CreateObject("Group", model));
        effect = &scene->CreateObject("Effect", model);
        upper->SetLocalPosition({0.0f, 3.0f, 0.0f}); // its box spans 2..4 m up
        lower->SetLocalPosition({0.0f, 1.5f, 4.0f});
        for (eng::Object* part : {upper, lower, effect})
            part->AddComponent<eng::MeshRenderer>(eng::MakeMesh(*engine.GetRenderer(), *box));
        // The effect has a mesh renderer like the other parts; the particle system is what sets it
        // apart when materials are replaced.
        effect->AddComponent<eng::ParticleSystem>();
        effect->GetComponent<eng::MeshRenderer>()->Material().emission = eng::Vec3(1.0f);
    }
};

TEST_F(ModelFixture, CollidersAndSelectorsGoOnTheMeshPartsOnce) {
    REUtility::ApplyMeshCollidersToGameObject(model);
    REUtility::ApplyMeshCollidersToGameObject(model); // a second time adds none
    std::vector<eng::Collider*> colliders;
    model->GetComponentsInChildren(colliders, true);
    // The three mesh parts get one collider each, the effect included, and the model and its group
    // get none. A second set would make six.
    EXPECT_EQ(colliders.size(), 3u);

    std::vector<std::string> logged;
    const eng::Subscription listen =
        eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { logged.push_back(m.text); });
    const auto owner = std::make_shared<Owner>();
    // Colliders have to be in place by now, since the selectors are put on the objects that have
    // them, as the log's list shows.
    REUtility::ApplyMouseSelectorsToGameObject(model, owner);
    REUtility::ApplyMouseSelectorsToGameObject(model, owner);
    std::vector<RESelectableObject*> selectors;
    model->GetComponentsInChildren(selectors, true);
    ASSERT_EQ(selectors.size(), 3u);
    for (const RESelectableObject* s : selectors)
        EXPECT_EQ(s->reObject.lock(), owner);
    ASSERT_FALSE(logged.empty());
    // The first call writes a single message, with the colliders in hierarchy order.
    EXPECT_EQ(logged[0], "ApplyMouseSelectorsToGameObject\nName = Model\ninstance.type = Obstacle"
                         "\n_collider = Upper\n_collider = Lower\n_collider = Effect");

    logged.clear();
    REUtility::ApplyMouseSelectorsToGameObject(nullptr, owner);
    // A null model is logged and otherwise ignored, and the comparison of the whole list shows
    // that nothing else is written.
    EXPECT_EQ(logged, std::vector<std::string>{"NullRef: ApplyMouseSelectorsToGameObject"});
}

TEST_F(ModelFixture, CountsTrianglesAndBoundsTheCollidersWithTheOrigin) {
    const int perBox = upper->GetComponent<eng::MeshRenderer>()->Mesh()->TriangleCount();
    EXPECT_GT(perBox, 0);
    // The three parts are built from the same box data, so the total is three times one part's
    // count, and the effect's triangles are included.
    EXPECT_EQ(REUtility::CalculateObjectTriangleCount(model), 3 * perBox);
    EXPECT_EQ(REUtility::CalculateObjectTriangleCount(nullptr), 0);

    // Both corners start at 9, so a zero afterwards proves that the function wrote it.
    eng::Vec3 min(9.0f), max(9.0f);
    REUtility::CalculateColliderBounds(model, min, max);
    EXPECT_EQ(min, eng::Vec3(0.0f)) << "no colliders: the zero box";
    // A 2 m box centred at y = 3 spans 2 to 4. The bounds also take in the origin, so the lowest y
    // is 0 and not 2, while x runs from -1 to 1.
    upper->AddComponent<eng::BoxCollider>(eng::Vec3(2.0f));
    REUtility::CalculateColliderBounds(model, min, max);
    EXPECT_FLOAT_EQ(min.y, 0.0f) << "colliders all above the ground still give a floor of 0";
    EXPECT_FLOAT_EQ(max.y, 4.0f);
    EXPECT_FLOAT_EQ(min.x, -1.0f);
}

TEST_F(ModelFixture, PlainMaterialsKeepTheTextureAndSkipEffects) {
    upper->GetComponent<eng::MeshRenderer>()->Material().texture = 7;
    REMaterialManager::SetAllChildRenderersBasic(model);
    const eng::MaterialParams& basic = upper->GetComponent<eng::MeshRenderer>()->Material();
    EXPECT_TRUE(basic.unlit);
    EXPECT_FALSE(basic.transparent);
    EXPECT_EQ(basic.texture, 7u);
    EXPECT_FALSE(effect->GetComponent<eng::MeshRenderer>()->Material().unlit) << "an effect keeps its look";

    // The first flag makes the materials see-through and the second decides whether they still
    // write depth. The call works on a model that is already plain, so the modes can be switched
    // back and forth.
    REMaterialManager::SetAllChildRenderersBasic(model, true, true);
    const eng::MaterialParams& ghost = lower->GetComponent<eng::MeshRenderer>()->Material();
    EXPECT_TRUE(ghost.transparent);
    EXPECT_TRUE(ghost.depthWrite);
    EXPECT_LT(ghost.tint.w, 1.0f);
    REMaterialManager::SetAllChildRenderersBasic(model, true, false);
    EXPECT_FALSE(lower->GetComponent<eng::MeshRenderer>()->Material().depthWrite);

    REMaterialManager& materials = REMaterialManager::Instance();
    // Texture 0 has no shared material, so callers must be ready for null.
    EXPECT_EQ(materials.GetBasicMaterial(0), nullptr);
    EXPECT_EQ(materials.GetBasicMaterial(7), materials.GetBasicMaterial(7)) << "one per texture";
    // Opaque and half-transparent materials are kept apart, even for the same texture.
    EXPECT_NE(materials.GetBasicMaterial(7), materials.GetSemiAlphaMaterial(7));
}

TEST_F(ModelFixture, AClickOnASelectorWithoutAnOwnerIsReported) {
    auto& selector = upper->AddComponent<RESelectableObject>();
    {
        // The owner is destroyed at the closing brace, because the selector's weak reference
        // doesn't keep it alive. The click that follows finds no owner to pass itself to.
        const auto owner = std::make_shared<Owner>();
        selector.reObject = owner;
    }
    std::vector<eng::LogMessage> logged;
    const eng::Subscription listen =
        eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { logged.push_back(m); });
    selector.OnMouseDown();
    // The click is reported once, as an error that names the object, and the test carries on
    // without a crash.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].level, eng::LogLevel::Error);
    EXPECT_EQ(logged[0].text, "This selectable object has gone seriously wrong! (Upper)");
}

} // namespace
} // namespace fq
