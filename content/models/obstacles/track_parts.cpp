// Pads, the springboard, ramps and platforms: the pieces that change how the runner moves.

#include "obstacles.h"
#include "parts.h"

#include <algorithm>
#include <cmath>

namespace obstacles {

namespace {

namespace p = kit::palette;

const Quat kFlat = eng::EulerDegrees(90, 0, 0);      // a chevron drawn pointing +y lies flat pointing +z
const Quat kFlatBack = eng::EulerDegrees(-90, 0, 0); // ... pointing -z, towards the runner

// A pad `lanes` lanes wide: a bevelled tray with chevrons. Boost pads point the way of travel
// and glow cyan and green; slow pads point back at the runner and are red with studs.
eng::Model Pad(int lanes, bool boost) {
    ModelBuilder m;
    const float width = kLane * static_cast<float>(lanes) - 0.2f, length = 2.6f;
    const Color tray = boost ? p::kNavigate : Color::Hex(0x8a2030);
    const Color arrow = boost ? p::kGlow : p::kHazard;
    Mesh mesh = Block({width, 0.08f, length}, tray, 0.03f);
    mesh.Add(Block({width - 0.2f, 0.02f, length - 0.2f}, boost ? Color::Hex(0x1d4fa0) : p::kWarn, 0.0f,
                   Vec3{0, 0.075f, 0}));
    Mesh chevrons; // lit on a boost pad
    for (int lane = 0; lane < lanes; ++lane) {
        const float x = (static_cast<float>(lane) - static_cast<float>(lanes - 1) * 0.5f) * kLane;
        for (int i = 0; i < 3; ++i) {
            const float z = -0.7f + 0.7f * static_cast<float>(i);
            (boost ? chevrons : mesh)
                .Add(Chevron(0.9f, 0.2f, 0.03f, i == 1 ? (boost ? p::kGo : p::kWhite) : arrow),
                     Vec3{x, 0.105f, z}, boost ? kFlat : kFlatBack);
        }
        if (!boost)
            for (float sx : {-0.45f, 0.45f})
                for (float z : {-1.0f, 1.0f})
                    mesh.Add(kit::Sphere(0.07f, p::kHazard, 3, 6), Vec3{x + sx, 0.1f, z});
    }
    const int node = Decor(m, boost ? "boostPad" : "slowPad", mesh);
    if (boost)
        m.Glow(node, "boostArrows", chevrons, p::kGlow.Scaled(0.45f));
    Volume(m, "padVolume", {{-width * 0.5f, 0.0f, -length * 0.5f}, {width * 0.5f, 0.5f, length * 0.5f}},
           boost ? "BoostPads" : "SlowPads", kSolidLayer, true);
    return Finish(m);
}

// A springboard: a sprung yellow board on red coils; running into it or landing on it springs.
eng::Model Springboard() {
    ModelBuilder m;
    Mesh mesh = Block({1.3f, 0.08f, 1.5f}, p::kSteel, 0.03f);
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.45f, 0.45f}) {
            std::vector<Vec3> coil;
            for (int i = 0; i <= 24; ++i) {
                const float a = static_cast<float>(i) * 0.785f;
                coil.push_back({x + 0.13f * std::cos(a), 0.08f + 0.2f * static_cast<float>(i) / 24.0f,
                                z + 0.13f * std::sin(a)});
            }
            mesh.Add(kit::Tube(coil, 0.03f, p::kWarn, 5));
        }
    mesh.Add(Block({1.4f, 0.1f, 1.6f}, p::kHazard, 0.04f, Vec3{0, 0.28f, 0}));
    mesh.Add(Chevron(0.8f, 0.2f, 0.02f, p::kWarn), Vec3{0, 0.39f, 0.1f}, eng::EulerDegrees(0, 0, 0) * kFlat);
    mesh.Add(Block({1.0f, 0.02f, 0.16f}, p::kWarn, 0.0f, Vec3{0, 0.38f, -0.55f}));
    Solid(m, "springboard", mesh, "Spring");
    return Finish(m);
}

// A one-lane ramp rising to `height` over 6 m, its slope the runner rides up.
eng::Model Ramp(float height) {
    ModelBuilder m;
    const float length = 6.0f, width = 1.4f;
    const Vec2 outline[] = {{-length * 0.5f, 0.0f}, {length * 0.5f, 0.0f}, {length * 0.5f, height}};
    const Quat alongZ = eng::EulerDegrees(0, -90, 0);
    Mesh wedge = Mesh{}.Add(kit::Extrude(outline, width, p::kHazard), Vec3{0}, alongZ);
    wedge.GradeByHeight(0.0f, 0.85f, height, 1.05f);
    SlopeSolid(m, "ramp", wedge, "Ramp");
    // Red chevrons up the slope and steel side skirts.
    Mesh trim;
    const float slope = std::atan2(height, length);
    for (int i = 0; i < 4; ++i) {
        const float t = 0.15f + 0.22f * static_cast<float>(i);
        const float z = -length * 0.5f + length * t;
        trim.Add(Chevron(0.9f, 0.2f, 0.03f, p::kWarn), Vec3{0, height * t + 0.02f, z},
                 eng::EulerDegrees(90.0f - slope * eng::kRadToDeg, 0, 0));
    }
    for (float x : {-width * 0.5f - 0.04f, width * 0.5f + 0.04f})
        trim.Add(Mesh{}.Add(kit::Extrude(outline, 0.08f, p::kSteel), Vec3{x, 0, 0}, alongZ));
    Decor(m, "trim", trim);
    return Finish(m);
}

// A deck on legs, top 2.6 m up, `length` long: run on it from a high ramp or pass beneath.
eng::Model Platform(float length, bool invisible) {
    ModelBuilder m;
    const float top = 2.6f, deck = 0.3f, width = 1.4f;
    if (invisible) {
        Volume(m, "platform",
               {{-width * 0.5f, top - deck, -length * 0.5f}, {width * 0.5f, top, length * 0.5f}}, "Obstacle",
               kSolidLayer, false);
        return Finish(m);
    }
    Mesh d = Block({width, deck, length}, p::kNavigate, 0.06f, Vec3{0, top - deck, 0});
    d.Add(Block({width + 0.04f, 0.06f, length + 0.04f}, p::kHazard, 0.02f, Vec3{0, top - deck - 0.02f, 0}));
    Solid(m, "deck", d);
    const int legs = std::max(2, static_cast<int>(length / 6.0f) + 1);
    for (int i = 0; i < legs; ++i) {
        const float z =
            -length * 0.5f + 0.2f + (length - 0.4f) * static_cast<float>(i) / static_cast<float>(legs - 1);
        for (float x : {-0.6f, 0.6f})
            Solid(m, "leg", Block({0.18f, top - deck - 0.02f, 0.18f}, p::kSteel, 0.04f, Vec3{x, 0, z}));
        Decor(m, "brace", RailX(-0.6f, 0.6f, top - deck - 0.35f, z, 0.05f, p::kMetal));
    }
    return Finish(m);
}

} // namespace

void AddTrackParts(std::vector<ObstacleRecipe>& out) {
    out.push_back({"", "boostPad", "boost_pad.glb", [] { return Pad(1, true); }});
    out.push_back({"", "boostPadx2", "boost_pad_x2.glb", [] { return Pad(2, true); }});
    out.push_back({"", "boostPadx3", "boost_pad_x3.glb", [] { return Pad(3, true); }});
    out.push_back({"", "slowPad", "slow_pad.glb", [] { return Pad(1, false); }});
    out.push_back({"", "slowPadx2", "slow_pad_x2.glb", [] { return Pad(2, false); }});
    out.push_back({"", "slowPadx3", "slow_pad_x3.glb", [] { return Pad(3, false); }});
    out.push_back({"", "springboard", "springboard.glb", Springboard});
    out.push_back({"", "rampSingleLane", "ramp_low.glb", [] { return Ramp(1.0f); }});
    out.push_back({"", "rampDoubleLane", "ramp_mid.glb", [] { return Ramp(1.8f); }});
    out.push_back({"", "rampTripleLane", "ramp_high.glb", [] { return Ramp(2.6f); }});
    out.push_back({"", "platformSingle", "platform_1.glb", [] { return Platform(3.3f, false); }});
    out.push_back({"", "platformDouble", "platform_2.glb", [] { return Platform(6.6f, false); }});
    out.push_back({"", "platformTriple", "platform_4.glb", [] { return Platform(13.2f, false); }});
    out.push_back({"", "platformQuadruple", "platform_6.glb", [] { return Platform(19.8f, false); }});
    out.push_back(
        {"", "platformSingleInvisible", "platform_1_invisible.glb", [] { return Platform(3.3f, true); }});
}

} // namespace obstacles
