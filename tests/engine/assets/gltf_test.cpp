/*
 * Checks the glTF reader and writer and the parser for the JSON extras on nodes. One sample model
 * is written to .glb bytes and read back, then compared field by field, and the same bytes are cut
 * short to provoke errors. A round trip cannot reveal a mistake that reader and writer make alike,
 * so a text file built by hand checks the change of axes against fixed numbers. Failure shows as
 * an empty result or false, together with an error text.
 */
#include "engine/io/assets/gltf_reader.h"
#include "engine/io/assets/gltf_writer.h"
#include "engine/io/assets/node_extras.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace eng {
namespace {

// A coin on a stand: a root, a child with a triangle and a collider, a clip on the child.
Model CoinModel() {
    Model m;
    // Indices follow the order of adding: Coin 0, Body 1, Spark 2. The tests address the nodes by
    // these numbers.
    const int root = m.AddNode("Coin");
    m.nodes[static_cast<size_t>(root)].position = {1.0f, 2.0f, 3.0f};
    const int body = m.AddNode("Body", root);
    // A reference into the node list, which the next AddNode may move. All use of it therefore
    // ends before Spark is added.
    ModelNode& b = m.nodes[static_cast<size_t>(body)];
    // The angles and scales differ per axis, so that a swapped axis cannot go unnoticed.
    b.rotation = EulerDegrees(10.0f, 30.0f, 5.0f);
    b.scale = {2.0f, 1.0f, 0.5f};
    b.mesh = 0;
    b.extras =
        R"({"collider":{"type":"box","center":[0.5,0,0],"size":[1,2,3],"trigger":true},"tag":"Coin","layer":9})";
    m.AddNode("Spark", root);

    ModelMesh mesh;
    mesh.name = "CoinMesh";
    Vertex v0, v1, v2;
    v0.position = {0, 0, 0};
    v1.position = {1, 0, 0};
    v2.position = {0, 1, 0};
    v0.normal = v1.normal = v2.normal = {0, 0, -1};
    // Each vertex has its own colour and alpha, so mixed-up channels, a lost alpha or reordered
    // vertices would show.
    v0.color = PackRgba(255, 0, 0, 200);
    v1.color = PackRgba(0, 255, 0, 100);
    v2.color = PackRgba(1, 2, 3, 4);
    // The v coordinate is deliberately not 0.5: if it came back flipped, 0.75 would turn into 0.25
    // and fail the check.
    v2.uv = {0.25f, 0.75f};
    mesh.data.vertices = {v0, v1, v2};
    mesh.data.indices = {0, 1, 2};
    mesh.emission = {0.1f, 0.5f, 0.9f};
    m.meshes.push_back(mesh);

    AnimationClip spin;
    spin.name = "Spin";
    ClipChannel t;
    t.target = "Body";
    t.path = ChannelPath::Translation;
    t.times = {0.0f, 0.5f, 1.0f};
    t.values = {Vec4(0, 0, 0, 0), Vec4(1, 2, 3, 0), Vec4(0, 4, 0, 0)};
    ClipChannel r;
    r.target = "Body";
    r.path = ChannelPath::Rotation;
    // Differs from the translation channel, which keeps the default, so the mode has to survive
    // for each channel separately.
    r.interpolation = Interpolation::Step;
    r.times = {0.0f, 1.0f};
    r.values = {Vec4FromQuat(Quat(1, 0, 0, 0)), Vec4FromQuat(EulerDegrees(0, 90, 0))};
    spin.channels = {t, r};
    spin.events = {{0.25f, "Shine"}, {0.75f, "Clink"}};
    spin.ComputeLength();
    m.clips.push_back(spin);
    return m;
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}
// A quaternion and its negative are the same rotation, so the size of the dot product is compared
// and not the components. The dot product is the cosine of half the angle between them, so 1e-5
// lets through a difference of about half a degree.
void ExpectSameRotation(Quat a, Quat b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
}

TEST(Gltf, GlbRoundTripKeepsHierarchyMeshColoursClipsAndExtras) {
    const Model in = CoinModel();
    std::string error;
    const std::vector<uint8_t> glb = WriteGlb(in, &error);
    ASSERT_FALSE(glb.empty()) << error;
    ASSERT_EQ(std::memcmp(glb.data(), "glTF", 4), 0);

    const std::optional<Model> out = ReadGltf(glb, &error);
    ASSERT_TRUE(out) << error;
    // Exactly the three nodes that went in: the trip adds no helper nodes.
    ASSERT_EQ(out->nodes.size(), 3u);
    EXPECT_EQ(out->roots, std::vector<int>{0});
    EXPECT_EQ(out->nodes[0].name, "Coin");
    EXPECT_EQ(out->nodes[0].children, (std::vector<int>{1, 2}));
    EXPECT_EQ(out->nodes[1].parent, 0);
    EXPECT_EQ(out->nodes[2].name, "Spark");
    ExpectNear(out->nodes[0].position, {1, 2, 3});
    ExpectSameRotation(out->nodes[1].rotation, in.nodes[1].rotation);
    ExpectNear(out->nodes[1].scale, {2, 1, 0.5f});
    EXPECT_EQ(out->nodes[1].mesh, 0);
    EXPECT_EQ(out->nodes[2].mesh, -1);

    NodeExtras extras;
    // The model carries extras as plain JSON text, so they are parsed here to check their meaning
    // and not their spelling.
    ASSERT_TRUE(ParseNodeExtras(out->nodes[1].extras, extras, &error)) << error;
    ASSERT_TRUE(extras.collider);
    EXPECT_EQ(extras.collider->shape, ColliderShape::Box);
    EXPECT_TRUE(extras.collider->trigger);
    ExpectNear(extras.collider->size, {1, 2, 3});
    EXPECT_EQ(extras.tag, "Coin");
    EXPECT_EQ(extras.layer, 9);
    EXPECT_TRUE(out->nodes[0].extras.empty());

    ASSERT_EQ(out->meshes.size(), 1u);
    const MeshData& mesh = out->meshes[0].data;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    for (size_t i = 0; i < 3; ++i) {
        ExpectNear(mesh.vertices[i].position, in.meshes[0].data.vertices[i].position);
        ExpectNear(mesh.vertices[i].normal, {0, 0, -1});
        EXPECT_EQ(mesh.vertices[i].color, in.meshes[0].data.vertices[i].color);
    }
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 0.75f);
    // CoinModel never sets bounds, so they must be worked out on the way: the largest x, y and z
    // of the three vertices are 1, 1 and 0.
    ExpectNear(mesh.bounds.max, {1, 1, 0});
    ExpectNear(out->meshes[0].emission, {0.1f, 0.5f, 0.9f});

    ASSERT_EQ(out->clips.size(), 1u);
    const AnimationClip& clip = out->clips[0];
    EXPECT_EQ(clip.name, "Spin");
    EXPECT_FLOAT_EQ(clip.length, 1.0f);
    ASSERT_EQ(clip.channels.size(), 2u);
    EXPECT_EQ(clip.channels[0].target, "Body");
    EXPECT_EQ(clip.channels[0].times, in.clips[0].channels[0].times);
    ExpectNear(Vec3(clip.channels[0].values[1]), {1, 2, 3});
    EXPECT_EQ(clip.channels[1].interpolation, Interpolation::Step);
    ExpectSameRotation(QuatFromVec4(clip.channels[1].values[1]), EulerDegrees(0, 90, 0));
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[1].name, "Clink");
    EXPECT_FLOAT_EQ(clip.events[1].time, 0.75f);
}

TEST(Gltf, SeeThroughMeshesKeepTheirOpacityAndSolidOnesStaySolid) {
    Model in = CoinModel();
    in.meshes[0].opacity = 0.35f; // a glowing film
    // Copied after the opacity was changed, so both copies start at 0.35 and must set their own
    // value.
    ModelMesh plain = in.meshes[0];
    plain.name = "Film";
    plain.emission = Vec3(0.0f); // a film that does not glow
    plain.opacity = 0.2f;
    ModelMesh solid = in.meshes[0];
    solid.name = "Solid";
    solid.opacity = 1.0f;
    in.meshes.push_back(plain);
    in.meshes.push_back(solid);
    // Each mesh gets a node that uses it: Film on Spark, Solid on Coin, while CoinMesh stays on
    // Body.
    in.nodes[2].mesh = 1;
    in.nodes[0].mesh = 2;
    std::string error;
    const std::optional<Model> out = ReadGltf(WriteGlb(in, &error), &error);
    ASSERT_TRUE(out) << error;
    ASSERT_EQ(out->meshes.size(), 3u);
    // Looked up by name, so the test does not depend on the order in which the meshes come back.
    // The pointers stay valid because the model is not changed afterwards.
    std::map<std::string, const ModelMesh*> byName;
    for (const ModelMesh& mesh : out->meshes)
        byName[mesh.name] = &mesh;
    // Must come before the lookups below: indexing the map with an absent name would insert a null
    // pointer, which would then be followed.
    ASSERT_TRUE(byName.count("CoinMesh") && byName.count("Film") && byName.count("Solid"));
    EXPECT_NEAR(byName["CoinMesh"]->opacity, 0.35f, 1e-5f);
    ExpectNear(byName["CoinMesh"]->emission, {0.1f, 0.5f, 0.9f});
    EXPECT_NEAR(byName["Film"]->opacity, 0.2f, 1e-5f);
    ExpectNear(byName["Film"]->emission, Vec3(0.0f));
    // Its vertices have alphas of 200, 100 and 4, yet the mesh stays solid: vertex alpha does not
    // count as mesh opacity.
    EXPECT_FLOAT_EQ(byName["Solid"]->opacity, 1.0f);
}

// A hand-written .gltf as another tool would write it: float RGB colours, a matrix, and a
// triangle whose file-space x must come out mirrored with its winding kept front-facing.
TEST(Gltf, TextFileWithFloatColoursReadsInEngineSpace) {
    // Three positions then three RGB colours, all floats; base64 of the 72 bytes below.
    const float data[18] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0, 0, 0, 1};
    static const char* kB64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    std::string b64;
    // Turns three bytes at a time into four characters of six bits each. The bytes 0, 0, 128 make
    // n = 128, whose digits 0, 0, 2, 0 give "AACA". The 72 bytes divide evenly by three, so no
    // padding is needed and the text is 96 characters long.
    for (size_t i = 0; i < sizeof(data); i += 3) {
        const uint32_t n =
            static_cast<uint32_t>(bytes[i]) << 16 | static_cast<uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            b64 += kB64[(n >> s) & 63];
    }
    // The matrix is stored by columns, so its last four numbers hold the translation 2, 3, 4. Each
    // buffer view covers three vertices of three 4-byte floats, 36 bytes. The primitive gives no
    // indices, so the reader has to supply those used below.
    const std::string text = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
      "nodes":[{"name":"Tri","mesh":0,"matrix":[1,0,0,0, 0,1,0,0, 0,0,1,0, 2,3,4,1],"extras":{"tag":"Player"}}],
      "meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1}}]}],
      "buffers":[{"byteLength":72,"uri":"data:application/octet-stream;base64,)" +
                             b64 + R"("}],
      "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
                   {"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"}]})";
    std::string error;
    const auto m = ReadGltf({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, &error);
    ASSERT_TRUE(m) << error;
    ExpectNear(m->nodes[0].position, {-2, 3, 4});
    const MeshData& mesh = m->meshes[0].data;
    ASSERT_EQ(mesh.vertices.size(), 3u);
    ExpectNear(mesh.vertices[0].position, {-1, 0, 0});
    EXPECT_EQ(mesh.vertices[0].color, PackRgba(255, 0, 0));
    // Half intensity is 0.5 * 255 = 127.5, which must round up to 128 and not be cut to 127.
    EXPECT_EQ(mesh.vertices[1].color, PackRgba(0, 128, 0));
    // Counter-clockwise seen from +z in the file stays counter-clockwise seen from +z here.
    const Vec3 a = mesh.vertices[mesh.indices[0]].position, b = mesh.vertices[mesh.indices[1]].position,
               c = mesh.vertices[mesh.indices[2]].position;
    // Mirroring x alone turns the corners into (-1,0), (0,1), (0,0), whose cross product has z =
    // -1. The reader must also swap two indices of the triangle to bring it back to +1.
    EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
    EXPECT_EQ(m->nodes[0].extras, R"({"tag":"Player"})");
}

TEST(Gltf, DamagedInputGivesAnErrorAndNoModel) {
    const std::vector<uint8_t> glb = WriteGlb(CoinModel());
    std::vector<std::vector<uint8_t>> cases;
    cases.emplace_back();                              // empty
    cases.emplace_back(glb.begin(), glb.begin() + 40); // truncated header and JSON
    cases.emplace_back(glb.begin(), glb.end() - 16);   // truncated binary chunk
    const std::string junk = "{\"asset\":{\"version\":\"2.0\"},\"nodes\":[{\"children\":[0]}]}";
    cases.emplace_back(junk.begin(), junk.end()); // a node that is its own child
    // Two nodes that are each other's child: neither is a root, and following the children would
    // never end.
    const std::string cycle = R"({"asset":{"version":"2.0"},"nodes":[{"children":[1]},{"children":[0]}]})";
    cases.emplace_back(cycle.begin(), cycle.end());
    const std::string notJson = "not a model at all";
    cases.emplace_back(notJson.begin(), notJson.end());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Declared inside the loop, so a message from one case cannot hide a missing one in the
        // next.
        std::string error;
        EXPECT_FALSE(ReadGltf(cases[i], &error)) << "case " << i;
        EXPECT_FALSE(error.empty()) << "case " << i;
    }
    std::string error;
    EXPECT_FALSE(ReadGltfFile("/nonexistent/model.glb", &error));
    EXPECT_FALSE(error.empty());
}

TEST(NodeExtras, ReadsEveryKeyAndWritesBackTheSame) {
    NodeExtras e;
    std::string error;
    // The unknown key "other" must not make the parse fail. A behaviour may be a bare name or an
    // object with settings of its own.
    ASSERT_TRUE(ParseNodeExtras(R"({"collider":{"type":"sphere","center":[1,2,3],"radius":0.25},
        "active":false,"layer":31,"behaviours":["Spin",{"name":"Bob","height":0.2}],"other":1})",
                                e, &error))
        << error;
    ASSERT_TRUE(e.collider);
    EXPECT_EQ(e.collider->shape, ColliderShape::Sphere);
    ExpectNear(e.collider->center, {-1, 2, 3}); // mirrored into engine space
    EXPECT_FLOAT_EQ(e.collider->radius, 0.25f);
    // The input leaves out the trigger key, which must read as false.
    EXPECT_FALSE(e.collider->trigger);
    EXPECT_EQ(e.active, false);
    EXPECT_EQ(e.layer, 31);
    ASSERT_EQ(e.behaviours.size(), 2u);
    EXPECT_EQ(e.behaviours[1].name, "Bob");
    // The whole object is kept as text with its keys sorted, so height comes before name although
    // the input had them the other way round.
    EXPECT_EQ(e.behaviours[1].json, R"({"height":0.2,"name":"Bob"})");

    NodeExtras again;
    ASSERT_TRUE(ParseNodeExtras(FormatNodeExtras(e), again));
    // Formatting has to mirror the centre back: -1 is written as 1 and read as -1 again. Without
    // that, the second parse would give +1.
    ExpectNear(again.collider->center, e.collider->center);
    EXPECT_EQ(again.behaviours[1].json, e.behaviours[1].json);
    // Extras with nothing set give an empty string and not "{}", which matches the empty extras of
    // a node that has none.
    EXPECT_EQ(FormatNodeExtras({}), "");

    // One fault each: a layer just past the accepted 31, a tag that is not text, an unknown shape,
    // a size with two numbers, a behaviour that is a number, and broken JSON.
    for (const char* bad : {R"({"layer":32})", R"({"tag":5})", R"({"collider":{"type":"cone"}})",
                            R"({"collider":{"size":[1,2]}})", R"({"behaviours":[7]})", "{nope"}) {
        std::string why;
        EXPECT_FALSE(ParseNodeExtras(bad, e, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

} // namespace
} // namespace eng
