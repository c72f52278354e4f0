/*
 * Builds three cloud models and the JSON index that lists their files. Each cloud function passes
 * a list of balls to one shared builder, which merges them with a flattened base into a single
 * shaded mesh. The recipe table pairs files with these functions, and the index is derived from
 * the table, so a new cloud needs only a new entry there.
 */
#include "clouds.h"

#include "kit/model_builder.h"

#include <map>
#include <nlohmann/json.hpp>

namespace scenery {

namespace {

using kit::Mesh;
using kit::Vec3;

// One puff: overlapping balls of a few sizes on a flattened base, brighter on top.
struct Puff {
    // Centre of the ball; its height is squashed to 0.8 of the radius when it is added.
    Vec3 at;
    float radius;
};

eng::Model Cloud(std::initializer_list<Puff> puffs, float stretch) {
    const kit::Color white = kit::Color::Hex(0xffffff), shade = kit::Color::Hex(0xdde6f6);
    Mesh cloud;
    for (const Puff& p : puffs)
        cloud.Add(kit::Sphere(p.radius, white, 5, 9), p.at, kit::Quat{1, 0, 0, 0}, Vec3{1.0f, 0.8f, 1.0f});
    // A flat underside so that it reads as a cloud, not as a heap of balls.
    cloud.Add(kit::Sphere(1.0f, shade, 5, 10), Vec3{0.0f, -0.1f, 0.0f}, kit::Quat{1, 0, 0, 0},
              Vec3{stretch * 0.5f, 0.45f, stretch * 0.25f});
    // Graded after the last Add, so that balls and base share one gradient.
    cloud.GradeByHeight(-0.6f, 0.9f, 2.2f, 1.04f);
    kit::ModelBuilder m;
    m.Attach(m.Node("Cloud"), cloud);
    return m.Take();
}

eng::Model CloudWide() {
    return Cloud({{{-2.6f, 0.3f, 0.0f}, 1.3f},
                  {{-0.9f, 0.9f, 0.2f}, 1.8f},
                  {{1.0f, 0.7f, -0.1f}, 1.6f},
                  {{2.7f, 0.2f, 0.1f}, 1.1f},
                  {{0.1f, 0.2f, 1.0f}, 1.2f}},
                 6.6f);
}

eng::Model CloudTall() {
    return Cloud({{{-1.4f, 0.3f, 0.0f}, 1.2f},
                  {{0.0f, 1.3f, 0.0f}, 1.9f},
                  {{1.5f, 0.4f, 0.2f}, 1.3f},
                  {{0.4f, 0.1f, -0.9f}, 1.0f}},
                 4.6f);
}

eng::Model CloudLong() {
    return Cloud({{{-3.6f, 0.1f, 0.0f}, 0.9f},
                  {{-2.0f, 0.6f, 0.1f}, 1.3f},
                  {{-0.2f, 0.8f, -0.1f}, 1.5f},
                  {{1.7f, 0.6f, 0.0f}, 1.3f},
                  {{3.4f, 0.2f, 0.1f}, 1.0f}},
                 8.2f);
}

} // namespace

const std::vector<SceneryRecipe>& SceneryRecipes() {
    // Built once, on the first call, so the returned reference stays valid.
    static const std::vector<SceneryRecipe> recipes{
        {"CloudObjects", "cloud_0.glb", CloudWide},
        {"CloudObjects", "cloud_1.glb", CloudTall},
        {"CloudObjects", "cloud_2.glb", CloudLong},
    };
    return recipes;
}

std::string SceneryIndexJson() {
    nlohmann::json index = nlohmann::json::object();
    // A missing slot starts as null and push_back turns it into an array, so files sharing a slot
    // gather in table order.
    for (const SceneryRecipe& r : SceneryRecipes())
        index[r.slot].push_back(r.file);
    return index.dump(1, '\t');
}

} // namespace scenery
