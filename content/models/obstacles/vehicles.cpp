// Vehicles: the van and the car, the lorries of the suburb and the army base and the forest's
// camper vans. They face the runner (bonnet at -z); their roofs are 2.6 up where a high ramp lands.

#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace obstacles {

namespace {

namespace p = kit::palette;

const Color kGlass = Color::Hex(0x3a5a8a);
const Color kTyreDark = Color::Hex(0x2a2d3a);

// One livery. On a box lorry `body` colours the box, on a flat bed the load; a closed camper
// repeats `cab` on its lower half and does not read `stripe`.
struct Paint {
    Color cab, body, stripe;
};

// Two amber lamps on the cab roof, off until the vehicle moves.
void FlashLights(ModelBuilder& m, int owner, float width, float y, float z) {
    // Decor gives the lamps no volume, so they add nothing to what a runner can hit or land on.
    const int left = Decor(m, "leftLight", Lamp(0.12f, p::kHazard, Vec3{-width * 0.3f, y, z}));
    const int right = Decor(m, "rightLight", Lamp(0.12f, p::kHazard, Vec3{width * 0.3f, y, z}));
    SetInactive(m, left);
    SetInactive(m, right);
    // The behaviour refers to the lamps by the node names given above, so a renamed lamp needs the
    // same change in this JSON.
    AddBehaviour(m, owner,
                 R"({"name":"VehicleFlashLights","leftLight":"leftLight","rightLight":"rightLight"})");
}

// `zBack` is the rearmost axle and further ones step forward by 0.8: a lorry with a 5.0 body has
// zBack 2.4 and rear axles at 2.4 and 1.6. A wheel's centre is as high as its radius, 0.36, so it
// just touches the ground.
Mesh Wheels(float width, float zFront, float zBack, int axlesBack = 1) {
    Mesh w;
    for (float x : {-width * 0.5f + 0.12f, width * 0.5f - 0.12f}) {
        w.Add(Wheel(0.36f, 0.26f, Vec3{x, 0.36f, zFront}));
        for (int i = 0; i < axlesBack; ++i)
            w.Add(Wheel(0.36f, 0.26f, Vec3{x, 0.36f, zBack - 0.8f * static_cast<float>(i)}));
    }
    return w;
}

// A cab facing -z: bonnet, windscreen, grille and headlights. `z0` is its front face.
Mesh Cab(float width, float height, float length, float z0, Color paint) {
    // `height` is the roof's height above the ground, not the size of the block: the block starts
    // at 0.45 to leave room for the wheels.
    Mesh c = Block({width, height - 0.45f, length}, paint, 0.14f, Vec3{0, 0.45f, z0 + length * 0.5f});
    c.Add(Block({width - 0.2f, 0.6f, 0.05f}, kGlass, 0.03f, Vec3{0, height - 0.95f, z0 - 0.01f}));
    c.Add(Block({width - 0.5f, 0.35f, 0.05f}, p::kSteel, 0.02f, Vec3{0, 0.75f, z0 - 0.01f}));
    for (float x : {-width * 0.5f + 0.22f, width * 0.5f - 0.22f})
        c.Add(Lamp(0.12f, p::kWhite, Vec3{x, 0.95f, z0}));
    c.Add(Block({width + 0.04f, 0.2f, 0.18f}, p::kSteel, 0.05f, Vec3{0, 0.42f, z0 + 0.05f}));
    return c;
}

// A lorry: cab then a box body `bodyLength` long; `safe` swaps the box for a flat bed with a
// loading ramp at the front end the runner can run up; `wallRun` marks both sides for wall runs.
eng::Model Lorry(float bodyLength, const Paint& paint, bool safe, bool wallRun, bool camper) {
    ModelBuilder m;
    const float w = 1.4f, top = 2.6f, cabLength = camper ? 1.6f : 1.5f;
    // The 0.1 is the gap between cab and body. Centring the total puts the origin mid-vehicle: a
    // 5.0 body with a 1.5 cab gives 6.6, so z runs from -3.3 to 3.3.
    const float total = cabLength + bodyLength + 0.1f;
    const float z0 = -total * 0.5f;
    int bodyNode;
    if (safe) {
        // Flat bed at deck height with the cab at the far end; the ramp leads up from the runner's side.
        const float rampLength = 3.0f, deckTop = 1.3f;
        // In this branch z0 is the front of the bed, not of the cab, and the cab follows behind
        // it. The branch returns early, so `wallRun` has no effect here and no flash lights are
        // added.
        Mesh bed =
            Block({w, 0.3f, bodyLength}, p::kSteel, 0.05f, Vec3{0, deckTop - 0.3f, z0 + bodyLength * 0.5f});
        bed.Add(Block({w - 0.1f, 0.4f, bodyLength - 0.2f}, paint.body, 0.08f,
                      Vec3{0, deckTop, z0 + bodyLength * 0.5f}));
        bed.Add(Wheels(w, z0 + 1.0f, z0 + bodyLength - 0.8f));
        bodyNode = Solid(m, "bed", bed);
        // The turn by -90 about y lays the outline's x along z. With a 6.0 bed and a 1.5 cab z0 is
        // -3.8, so the ramp climbs from z = -6.8 to -3.8, ahead of the centred length. Its height,
        // 1.3 + 0.4 = 1.7, meets the top of the load.
        const Vec2 slope[] = {{-rampLength, 0.0f}, {0.0f, 0.0f}, {0.0f, deckTop + 0.4f}};
        Mesh ramp = Mesh{}.Add(kit::Extrude(slope, w - 0.1f, p::kHazard), Vec3{0, 0, z0},
                               eng::EulerDegrees(0, -90, 0));
        // The mesh itself is the volume here; a covering box would face the runner as a wall 1.7
        // high.
        SlopeSolid(m, "loadingRamp", ramp, "Ramp");
        Mesh cab = Cab(w, 2.4f, cabLength, z0 + bodyLength + 0.1f, paint.cab);
        // The cab is a solid of its own: a single box over bed and cab would lift the running
        // surface from 1.7 to the cab's 2.4.
        Solid(m, "cab", Mesh{}.Add(cab, Vec3{0, 0, 0}));
        Decor(m, "stripe",
              Block({w + 0.02f, 0.12f, bodyLength - 0.4f}, paint.stripe, 0.02f,
                    Vec3{0, deckTop + 0.1f, z0 + bodyLength * 0.5f}));
        return Finish(m);
    }
    Mesh cab = Cab(w, camper ? top : 2.3f, cabLength, z0, paint.cab);
    // The rear wheels belong to the cab's mesh too, so the box fitted to it reaches back past the
    // rear axle and down to the ground, beneath the body.
    cab.Add(Wheels(w, z0 + 0.7f, z0 + total - 0.9f, camper ? 1 : 2));
    Mesh body;
    // Centre of the body along z; for the 5.0 lorry -3.3 + 1.5 + 0.1 + 2.5 = 0.8, which puts its
    // back end at 3.3.
    const float bz = z0 + cabLength + 0.1f + bodyLength * 0.5f;
    if (camper) {
        // Camper van: one rounded body with an over-cab bump, windows and a bold stripe.
        body.Add(Block({w, top - 0.45f, bodyLength + 0.1f}, paint.body, 0.22f, Vec3{0, 0.45f, bz - 0.05f}));
        body.Add(Block({w, 0.55f, 1.2f}, paint.body, 0.22f, Vec3{0, top - 0.6f, z0 + 0.9f}));
        // A saturated lower half under the cream top, like a toy camper.
        body.Add(Block({w + 0.03f, 0.75f, bodyLength + cabLength - 0.1f}, paint.cab, 0.1f,
                       Vec3{0, 0.45f, bz - cabLength * 0.5f}));
        // Covers the seam at 1.2, where the lower half ends (0.45 + 0.75). The layers widen from
        // 1.40 to 1.43 to 1.44 so that their side faces never coincide and flicker.
        body.Add(Block({w + 0.04f, 0.12f, bodyLength + cabLength}, p::kWhite, 0.03f,
                       Vec3{0, 1.2f, bz - cabLength * 0.5f}));
        // The cast drops the remainder, so only whole 2.2 bays get a window: two on a 5.0 body,
        // one on a 3.3 body.
        for (int i = 0; i < static_cast<int>(bodyLength / 2.2f); ++i)
            for (float x : {-w * 0.5f - 0.01f, w * 0.5f + 0.01f})
                body.Add(kit::Box({0.04f, 0.5f, 0.9f}, kGlass),
                         Vec3{x, 1.75f, bz - bodyLength * 0.5f + 1.1f + 2.2f * static_cast<float>(i)});
    } else {
        body.Add(Block({w + 0.05f, top - 0.55f, bodyLength}, paint.body, 0.08f, Vec3{0, 0.55f, bz}));
        body.Add(Block({w + 0.08f, 0.22f, bodyLength}, paint.stripe, 0.04f, Vec3{0, 1.1f, bz}));
        body.Add(Block({w - 0.2f, 0.2f, bodyLength}, p::kSteel, 0.03f, Vec3{0, 0.35f, bz}));
    }
    const int cabNode = Solid(m, "cab", cab);
    bodyNode = Solid(m, "body", body);
    (void)bodyNode;
    FlashLights(m, cabNode, w, (camper ? top : 2.3f) + 0.1f, z0 + 0.4f);
    if (wallRun) {
        // The right-hand turn applies first: it sets the chevron flat against the side, then the
        // turn about x tips its point from +y to +z. A 13.2 body gets ten a side, the last one
        // 12.4 from its front.
        Mesh arrows;
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < static_cast<int>(bodyLength / 1.3f); ++i)
                arrows.Add(Chevron(0.7f, 0.18f, 0.04f, p::kGlow),
                           Vec3{side * (w * 0.5f + 0.08f), 1.6f, bz - bodyLength * 0.5f + 0.7f + 1.3f * i},
                           eng::EulerDegrees(90, 0, 0) * eng::EulerDegrees(0, side * 90.0f, 0));
        Decor(m, "arrows", arrows);
        // The slabs reach out to 0.82 from the centre while the lorry's stripe ends at 0.74, so a
        // runner coming from the side meets "WallRun" before "Obstacle".
        for (float side : {-1.0f, 1.0f})
            Volume(m, side < 0 ? "wallRunLeft" : "wallRunRight",
                   {{side < 0 ? -w * 0.5f - 0.12f : w * 0.5f, 0.5f, bz - bodyLength * 0.5f},
                    {side < 0 ? -w * 0.5f : w * 0.5f + 0.12f, top, bz + bodyLength * 0.5f}},
                   "WallRun", kSolidLayer, false);
    }
    return Finish(m);
}

// The delivery van: one tall rounded body.
eng::Model Van() {
    ModelBuilder m;
    const float w = 1.4f, length = 4.2f, z0 = -length * 0.5f;
    Mesh body = Block({w, 1.7f, length - 0.6f}, p::kWhite, 0.18f, Vec3{0, 0.4f, 0.3f});
    // The cab runs from z = -2.1 to -0.9 and the body starts at -1.5, so they overlap by 0.6 and
    // leave no gap. Both go into one mesh and share one box.
    body.Add(Cab(w, 1.75f, 1.2f, z0, p::kNavigate));
    body.Add(Block({w + 0.02f, 0.3f, length - 1.4f}, p::kNavigate, 0.05f, Vec3{0, 1.1f, 0.6f}));
    body.Add(Wheels(w, z0 + 0.7f, length * 0.5f - 0.7f));
    const int node = Solid(m, "van", body);
    FlashLights(m, node, w, 2.18f, z0 + 0.9f);
    return Finish(m);
}

// The little car: low body, a glassy cabin on top.
eng::Model Car() {
    ModelBuilder m;
    const float w = 1.35f, length = 3.4f, z0 = -length * 0.5f;
    Mesh body = Block({w, 0.55f, length}, p::kWarn, 0.18f, Vec3{0, 0.3f, 0});
    body.Add(Block({w - 0.15f, 0.55f, 1.7f}, p::kWarn, 0.2f, Vec3{0, 0.8f, 0.2f}));
    // The glass is wider than the cabin (1.25 against 1.2) but shorter and lower, so it shows only
    // as side windows.
    body.Add(Block({w - 0.1f, 0.4f, 1.5f}, kGlass, 0.15f, Vec3{0, 0.88f, 0.2f}));
    for (float x : {-w * 0.5f + 0.22f, w * 0.5f - 0.22f})
        body.Add(Lamp(0.11f, p::kHazard, Vec3{x, 0.62f, z0}));
    body.Add(Block({w + 0.04f, 0.14f, 0.14f}, p::kSteel, 0.04f, Vec3{0, 0.32f, z0 + 0.04f}));
    body.Add(Wheels(w, z0 + 0.7f, length * 0.5f - 0.7f));
    // One box covers the whole car, so the space above the bonnet is solid up to the cabin roof at
    // 1.35.
    const int node = Solid(m, "car", body);
    FlashLights(m, node, w, 1.4f, 0.2f);
    return Finish(m);
}

const Paint kLorryBlue{p::kNavigate, p::kWhite, p::kNavigate};
const Paint kLorryRed{p::kWarn, Color::Hex(0xf2ead8), p::kHazard};
const Paint kLorryArmy{Color::Hex(0x6f7f3a), Color::Hex(0x8a9a4a), p::kHazard};
const Paint kCamperOrange{p::kAutumn, Color::Hex(0xf6efe0), p::kAutumn};
const Paint kCamperTeal{Color::Hex(0x1fa89a), Color::Hex(0xf6efe0), Color::Hex(0x1fa89a)};

} // namespace

void AddVehicles(std::vector<ObstacleRecipe>& out) {
    out.push_back({"", "van", "van.glb", Van});
    out.push_back({"", "car", "car.glb", Car});
    // Indexed by n - 1 below, so the list must stay as long as that loop's range.
    const char* counts[] = {"vehicleSingle",    "vehicleDouble",   "vehicleTriple",  "vehicleQuadruple",
                            "vehicleQuintuple", "vehicleSextuple", "vehicleSeptuple"};
    for (bool camper : {false, true}) {
        const std::string set = camper ? "rvGenerics" : "lorryGenerics";
        const std::string stem = camper ? "rv" : "lorry";
        const Paint a = camper ? kCamperOrange : kLorryBlue;
        const Paint b = camper ? kCamperTeal : kLorryRed;
        // The lambdas outlive this loop inside `out`, so they must capture by value; a reference
        // to `a` or `camper` would dangle.
        out.push_back({set, "vehicle", stem + ".glb", [=] { return Lorry(5.0f, a, false, false, camper); }});
        out.push_back(
            {set, "vehicle", stem + "_b.glb", [=] { return Lorry(5.0f, b, false, false, camper); }});
        out.push_back(
            {set, "vehicleSafe", stem + "_safe.glb", [=] { return Lorry(6.0f, a, true, false, camper); }});
        for (int n = 1; n <= 7; ++n) {
            const float length = 3.3f * static_cast<float>(n);
            // Odd lengths wear the first paint, even ones the second, except that even lorries are
            // army green; the red paint is left to the _b and wall run lorries.
            const Paint paint = n % 2 == 1 ? a : (camper ? b : kLorryArmy);
            out.push_back({set, counts[n - 1], fmt::format("{}_{}.glb", stem, n),
                           [=] { return Lorry(length, paint, false, false, camper); }});
        }
        out.push_back({set, "vehicleWallRun", stem + "_wall_run.glb",
                       [=] { return Lorry(13.2f, b, false, true, camper); }});
    }
}

} // namespace obstacles
