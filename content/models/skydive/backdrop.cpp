// The sky the finish cut-scene plays in: the diver under the canopy at "CharacterAnchor", five
// more racers gliding behind at "RacerAnchor0".."RacerAnchor4", a sea of cloud below and the
// finish gate they came through behind them. It is looked at from the front ("CameraAnchor",
// on +z looking back along -z at the diver's face).

#include "models/items/recipes.h"
#include "models/tiles/build.h"
#include "skydive.h"

#include <cmath>

namespace skydive {

namespace {

namespace p = kit::palette;
using kit::Color;
using kit::Mesh;
using kit::ModelBuilder;
using kit::Vec3;

// A soft cloud: overlapping balls on a flat, shaded underside.
Mesh Puff(tiles::Rng& r, float size) {
    const Color white = Color::Hex(0xffffff), shade = Color::Hex(0xdde6f6);
    Mesh cloud;
    const int balls = 4 + r.Pick(3);
    for (int i = 0; i < balls; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(balls - 1) * 0.5f) * size * 0.7f;
        const float rad = size * r.Range(0.55f, 0.9f) * (1.0f - std::abs(x) / (size * balls * 0.5f) * 0.4f);
        cloud.Add(kit::Sphere(rad, white, 4, 7), Vec3{x, rad * 0.3f, r.Range(-0.3f, 0.3f) * size},
                  eng::Quat{1, 0, 0, 0}, Vec3{1.0f, 0.8f, 1.0f});
    }
    cloud.Add(kit::Sphere(1.0f, shade, 3, 8), Vec3{0.0f}, eng::Quat{1, 0, 0, 0},
              Vec3{size * balls * 0.4f, size * 0.3f, size * 0.8f});
    cloud.GradeByHeight(-size * 0.4f, 0.9f, size, 1.04f);
    return cloud;
}

} // namespace

eng::Model FinishBackdrop() {
    ModelBuilder b;
    const int root = b.Node("FinishBackdrop");
    tiles::Rng r(11);
    Mesh clouds;
    // The cloud sea far below, thick enough to hide the ground.
    for (int i = 0; i < 14; ++i)
        clouds.Add(Puff(r, r.Range(2.0f, 3.2f)),
                   Vec3{r.Range(-22.0f, 22.0f), r.Range(-10.5f, -8.5f), r.Range(-40.0f, -4.0f)});
    // A few at the racers' height, drifting past behind and beside them.
    for (const Vec3 at : {Vec3{-9.0f, 1.5f, -14.0f}, Vec3{10.0f, -1.0f, -18.0f}, Vec3{-4.0f, 4.5f, -26.0f},
                          Vec3{7.5f, 5.0f, -10.0f}, Vec3{-12.0f, -3.0f, -6.0f}})
        clouds.Add(Puff(r, r.Range(1.2f, 1.8f)), at);
    // Lit a little from within, so they stay white on their shaded side.
    b.Glow(root, "Clouds", clouds, Color::Hex(0xd8e0f4).Scaled(0.5f));

    // The finish gate, far behind the racers, its checks turned to the camera.
    const eng::Model gate = FinishLine();
    Mesh gateMesh;
    for (size_t i = 0; i < gate.nodes.size(); ++i)
        if (gate.nodes[i].mesh >= 0)
            gateMesh.Add(Mesh{gate.meshes[static_cast<size_t>(gate.nodes[i].mesh)].data});
    const int gateNode = b.Node("Gate", root, Vec3{0.0f, -5.2f, -34.0f}, eng::EulerDegrees(0, 180, 0));
    b.Attach(gateNode, Mesh{}.Add(gateMesh, Vec3{0.0f}, eng::Quat{1, 0, 0, 0}, Vec3{5.0f}));

    b.Node("CharacterAnchor", root, Vec3{0.0f});
    // Behind the diver and spread out, so that every canopy shows in a portrait picture.
    const Vec3 racers[] = {{-1.7f, 1.1f, -5.0f},
                           {1.8f, 0.5f, -6.0f},
                           {-3.3f, 2.3f, -10.0f},
                           {3.5f, 0.0f, -11.0f},
                           {0.3f, 3.2f, -14.0f}};
    for (int i = 0; i < 5; ++i)
        b.Node("RacerAnchor" + std::to_string(i), root, racers[i]);
    b.Node("CameraAnchor", root, Vec3{0.0f, 1.4f, 5.2f}, eng::EulerDegrees(6, 180, 0));
    return items::Finish(b, 0.0f);
}

} // namespace skydive
