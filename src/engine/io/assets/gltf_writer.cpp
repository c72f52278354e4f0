/*
 * Builds a binary glTF file in memory from a Model and can save it to disk. WriteGlb feeds meshes,
 * nodes, the scene and clips into one Writer, which gathers the glTF records in g and their raw
 * numbers in bin. Meshes and nodes keep the order they have in the Model, so its indices serve
 * unchanged as glTF indices. The bytes in bin become the file's buffer only after the last clip,
 * because meshes and clips both append to them. An empty result stands for failure throughout.
 */
#include "engine/io/assets/gltf_writer.h"

#include "engine/io/assets/tinygltf_include.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {
namespace {

namespace tg = tinygltf;
using Json = nlohmann::json;

// The engine's space to glTF's (see model.h); mirroring is its own inverse.
Vec3 MirrorPoint(Vec3 v) {
    return {-v.x, v.y, v.z};
}
Quat MirrorRotation(Quat q) {
    // The constructor takes w first. Mirroring x keeps the sense of a turn about x but reverses
    // turns about y and z: (w 0.707, y 0.707), a quarter turn about y, becomes (w 0.707, y
    // -0.707).
    return Quat(q.w, q.x, -q.y, -q.z);
}

// Calls itself for list elements and object members, so nested extras keep their shape in the
// library's own value type.
tg::Value ToValue(const Json& j) {
    switch (j.type()) {
    case Json::value_t::boolean:
        return tg::Value(j.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
        const auto v = j.get<int64_t>();
        // The library's integer value is an int, so larger whole numbers go out as doubles: 7
        // stays an integer, 5000000000 does not fit and becomes 5000000000.0.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return tg::Value(static_cast<int>(v));
        return tg::Value(static_cast<double>(v));
    }
    case Json::value_t::number_float:
        return tg::Value(j.get<double>());
    case Json::value_t::string:
        return tg::Value(j.get<std::string>());
    case Json::value_t::array: {
        tg::Value::Array a;
        for (const Json& e : j)
            a.push_back(ToValue(e));
        return tg::Value(std::move(a));
    }
    case Json::value_t::object: {
        tg::Value::Object o;
        for (const auto& [k, v] : j.items())
            o[k] = ToValue(v);
        return tg::Value(std::move(o));
    }
    // JSON null ends up here and becomes an empty value.
    default:
        return tg::Value();
    }
}

// Gathers the file piece by piece. Each Add call returns the index of its accessor, which
// primitives and samplers store to refer to their data, so accessors must not be reordered or
// removed afterwards.
struct Writer {
    tg::Model g;
    std::vector<unsigned char> bin;

    // Appends `bytes` as its own buffer view (4-byte aligned) and an accessor over it.
    int Add(const void* bytes, size_t size, int componentType, int type, size_t count, int target,
            bool normalized, std::vector<double> min = {}, std::vector<double> max = {}) {
        // Pad before taking the offset, or the view would start on the padding: with 10 bytes in
        // bin, two zeros go in and the view begins at 12.
        while (bin.size() % 4 != 0)
            bin.push_back(0);
        tg::BufferView view;
        // All views share buffer 0, which WriteGlb creates once every view has been added.
        view.buffer = 0;
        view.byteOffset = bin.size();
        view.byteLength = size;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(bytes);
        // The bytes are copied, so callers may pass local vectors that die right after the call.
        bin.insert(bin.end(), p, p + size);
        g.bufferViews.push_back(view);
        tg::Accessor a;
        a.bufferView = static_cast<int>(g.bufferViews.size() - 1);
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        a.normalized = normalized;
        a.minValues = std::move(min);
        a.maxValues = std::move(max);
        g.accessors.push_back(std::move(a));
        return static_cast<int>(g.accessors.size() - 1);
    }

    // Takes a flat list, where `components` must agree with `type`: 12 floats with 3 components
    // are 4 elements.
    int AddFloats(const std::vector<float>& v, int type, int components, int target,
                  bool withBounds = false) {
        const size_t count = v.size() / static_cast<size_t>(components);
        std::vector<double> min, max;
        // An empty list gets no bounds; otherwise the starting extremes below would be written as
        // if they were real limits.
        if (withBounds && count > 0) {
            min.assign(static_cast<size_t>(components), std::numeric_limits<double>::max());
            max.assign(static_cast<size_t>(components), std::numeric_limits<double>::lowest());
            for (size_t i = 0; i < v.size(); ++i) {
                // Values are interleaved, so the remainder picks the axis: in a list of
                // three-component vectors, entry 4 is the y of the second one.
                const size_t c = i % static_cast<size_t>(components);
                min[c] = std::min(min[c], static_cast<double>(v[i]));
                max[c] = std::max(max[c], static_cast<double>(v[i]));
            }
        }
        return Add(v.data(), v.size() * sizeof(float), TINYGLTF_COMPONENT_TYPE_FLOAT, type, count, target,
                   false, std::move(min), std::move(max));
    }

    // Adds exactly one glTF mesh even when there are no vertices, since nodes refer to meshes by
    // position. Such a mesh gets no primitive.
    void AddMesh(const ModelMesh& mesh) {
        tg::Mesh gm;
        gm.name = mesh.name;
        const std::vector<Vertex>& vs = mesh.data.vertices;
        std::vector<float> positions, normals, uvs;
        std::vector<uint8_t> colors;
        for (const Vertex& v : vs) {
            const Vec3 p = MirrorPoint(v.position), n = MirrorPoint(v.normal);
            positions.insert(positions.end(), {p.x, p.y, p.z});
            normals.insert(normals.end(), {n.x, n.y, n.z});
            uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
            // The lowest byte goes first and so becomes red: 0x80FF4020 is stored as 20, 40, FF,
            // 80, with the top byte as alpha.
            for (int shift = 0; shift < 32; shift += 8)
                colors.push_back(static_cast<uint8_t>(v.color >> shift));
        }
        // Mirroring turns the winding over: swap two corners back.
        std::vector<uint32_t> indices = mesh.data.indices;
        // Triangle 0, 1, 2 becomes 0, 2, 1. The swap works on a copy because the model is const,
        // and the loop bound leaves an incomplete last triple alone.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        tg::Primitive prim;
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        // An opaque mesh without glow gets no material at all, and its primitive then uses glTF's
        // default one.
        if (mesh.emission != Vec3(0.0f) || mesh.opacity < 1.0f) {
            // A plain white, rough material that only adds the glow (and, for a see-through
            // mesh, its alpha): the vertex colours stay the surface colour.
            tg::Material material;
            // A mesh that both glows and is see-through gets one material, named for the glow.
            material.name = mesh.name + (mesh.emission != Vec3(0.0f) ? ".glow" : ".film");
            material.emissiveFactor = {mesh.emission.x, mesh.emission.y, mesh.emission.z};
            if (mesh.opacity < 1.0f) {
                material.alphaMode = "BLEND";
                // Alpha is already below 1 here, so only the lower end needs a clamp: -0.2 is
                // written as 0.
                material.pbrMetallicRoughness.baseColorFactor = {
                    1.0, 1.0, 1.0, std::max(0.0, static_cast<double>(mesh.opacity))};
            }
            // glTF takes a metallic factor of 1 when none is given, so 0 has to be set for a
            // non-metal surface.
            material.pbrMetallicRoughness.metallicFactor = 0.0;
            material.pbrMetallicRoughness.roughnessFactor = 1.0;
            g.materials.push_back(std::move(material));
            prim.material = static_cast<int>(g.materials.size() - 1);
        }
        if (!vs.empty()) {
            // glTF demands minimum and maximum values for POSITION, hence the bounds here and not
            // on the other attributes.
            prim.attributes["POSITION"] =
                AddFloats(positions, TINYGLTF_TYPE_VEC3, 3, TINYGLTF_TARGET_ARRAY_BUFFER, true);
            prim.attributes["NORMAL"] =
                AddFloats(normals, TINYGLTF_TYPE_VEC3, 3, TINYGLTF_TARGET_ARRAY_BUFFER);
            prim.attributes["TEXCOORD_0"] =
                AddFloats(uvs, TINYGLTF_TYPE_VEC2, 2, TINYGLTF_TARGET_ARRAY_BUFFER);
            // The normalised flag makes readers map bytes 0 to 255 onto 0 to 1; without it 255
            // would not mean full colour.
            prim.attributes["COLOR_0"] =
                Add(colors.data(), colors.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4,
                    vs.size(), TINYGLTF_TARGET_ARRAY_BUFFER, true);
            prim.indices =
                Add(indices.data(), indices.size() * 4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                    TINYGLTF_TYPE_SCALAR, indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, false);
            // Blend shapes as morph targets of positions (bounds are required for them), their
            // names in the mesh's extras, every weight 0 at rest.
            tg::Value::Array names;
            for (const BlendShape& shape : mesh.blendShapes) {
                std::vector<float> deltas;
                for (size_t i = 0; i < vs.size(); ++i) {
                    // A morph target needs as many entries as the mesh has vertices. A shape with
                    // 10 deltas on 12 vertices is padded with two zero deltas, and surplus deltas
                    // are dropped.
                    const Vec3 d =
                        i < shape.positionDeltas.size() ? MirrorPoint(shape.positionDeltas[i]) : Vec3(0.0f);
                    deltas.insert(deltas.end(), {d.x, d.y, d.z});
                }
                prim.targets.push_back({{"POSITION", AddFloats(deltas, TINYGLTF_TYPE_VEC3, 3,
                                                               TINYGLTF_TARGET_ARRAY_BUFFER, true)}});
                // Names, weights and targets are matched by position, so all three grow together
                // in this loop.
                names.emplace_back(shape.name);
                gm.weights.push_back(0.0);
            }
            if (!names.empty()) {
                tg::Value::Object extras;
                extras["targetNames"] = tg::Value(std::move(names));
                gm.extras = tg::Value(std::move(extras));
            }
            gm.primitives.push_back(std::move(prim));
        }
        g.meshes.push_back(std::move(gm));
    }

    // Returns false with the cause in `problem` at the first bad channel. Accessors added by
    // earlier channels stay behind in the Writer, which WriteGlb then abandons.
    bool AddClip(const Model& m, const AnimationClip& clip, std::string& problem) {
        tg::Animation ga;
        ga.name = clip.name;
        for (const ClipChannel& ch : clip.channels) {
            // Channels name their node, and the first match wins. The index also fits the glTF
            // node list, which WriteGlb fills in the same order.
            const int node = m.FindNode(ch.target);
            if (node < 0) {
                problem = fmt::format("clip \"{}\" animates \"{}\", which is no node of the model", clip.name,
                                      ch.target);
                return false;
            }
            if (ch.times.size() != ch.values.size()) {
                problem = fmt::format("clip \"{}\" has key times and values of different counts", clip.name);
                return false;
            }
            const bool rotation = ch.path == ChannelPath::Rotation;
            std::vector<float> values;
            for (const Vec4& v : ch.values) {
                if (rotation) {
                    // glTF stores rotations as x, y, z, w, while the constructor above takes w
                    // first.
                    const Quat q = MirrorRotation(QuatFromVec4(v));
                    values.insert(values.end(), {q.x, q.y, q.z, q.w});
                } else {
                    // Scale is a factor along each axis and has no direction, so mirroring leaves
                    // it as it is.
                    const Vec3 p = ch.path == ChannelPath::Translation ? MirrorPoint(Vec3(v)) : Vec3(v);
                    values.insert(values.end(), {p.x, p.y, p.z});
                }
            }
            tg::AnimationSampler s;
            // glTF requires bounds on key times. Target 0 leaves the view without a vertex or
            // index role, as animation data is neither.
            s.input = AddFloats(ch.times, TINYGLTF_TYPE_SCALAR, 1, 0, true);
            s.output =
                AddFloats(values, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, rotation ? 4 : 3, 0);
            s.interpolation = ch.interpolation == Interpolation::Step ? "STEP" : "LINEAR";
            ga.samplers.push_back(std::move(s));
            tg::AnimationChannel gc;
            // Sampler indices count within this one animation, and each channel has a sampler of
            // its own.
            gc.sampler = static_cast<int>(ga.samplers.size() - 1);
            gc.target_node = node;
            gc.target_path =
                rotation ? "rotation" : (ch.path == ChannelPath::Scale ? "scale" : "translation");
            ga.channels.push_back(std::move(gc));
        }
        if (!clip.events.empty()) {
            Json events = Json::array();
            for (const ClipEvent& e : clip.events)
                events.push_back({{"time", e.time}, {"name", e.name}});
            ga.extras = ToValue(Json{{"events", events}});
        }
        g.animations.push_back(std::move(ga));
        return true;
    }
};

} // namespace

std::vector<uint8_t> WriteGlb(const Model& model, std::string* error) {
    auto fail = [&](std::string message) {
        if (error)
            *error = std::move(message);
        return std::vector<uint8_t>();
    };
    Writer w;
    w.g.asset.version = "2.0";
    w.g.asset.generator = "Fernquill";
    for (const ModelMesh& mesh : model.meshes)
        w.AddMesh(mesh);
    const int nodeCount = static_cast<int>(model.nodes.size());
    for (const ModelNode& n : model.nodes) {
        tg::Node gn;
        gn.name = n.name;
        // A node without a mesh holds -1, which passes and means the same to the library.
        if (n.mesh >= static_cast<int>(model.meshes.size()))
            return fail(fmt::format("node \"{}\" names mesh {}, which does not exist", n.name, n.mesh));
        gn.mesh = n.mesh;
        for (int c : n.children) {
            if (c < 0 || c >= nodeCount)
                return fail(fmt::format("node \"{}\" has an invalid child {}", n.name, c));
            gn.children.push_back(c);
        }
        const Vec3 t = MirrorPoint(n.position);
        const Quat r = MirrorRotation(n.rotation);
        // Values equal to glTF's defaults are left out. Mirroring turns an x of 0 into -0, which
        // still compares equal to 0, so an unmoved node stays bare.
        if (t != Vec3(0.0f))
            gn.translation = {t.x, t.y, t.z};
        if (r != Quat(1.0f, 0.0f, 0.0f, 0.0f))
            gn.rotation = {r.x, r.y, r.z, r.w};
        if (n.scale != Vec3(1.0f))
            gn.scale = {n.scale.x, n.scale.y, n.scale.z};
        if (!n.extras.empty()) {
            // The last argument turns exceptions off, so bad text comes back as a discarded value
            // to test for.
            const Json j = Json::parse(n.extras, nullptr, false);
            if (j.is_discarded())
                return fail(fmt::format("node \"{}\" has extras that are not JSON", n.name));
            gn.extras = ToValue(j);
        }
        w.g.nodes.push_back(std::move(gn));
    }
    tg::Scene scene;
    for (int r : model.roots) {
        if (r < 0 || r >= nodeCount)
            return fail(fmt::format("the model names an invalid root node {}", r));
        scene.nodes.push_back(r);
    }
    w.g.scenes.push_back(std::move(scene));
    w.g.defaultScene = 0;
    std::string problem;
    for (const AnimationClip& clip : model.clips)
        if (!w.AddClip(model, clip, problem))
            return fail(problem);
    // A model of bare nodes produces no bytes, and then no buffer is written. Nothing may be added
    // to the Writer after the move below, as later offsets would start again from 0.
    if (!w.bin.empty()) {
        tg::Buffer buffer;
        buffer.data = std::move(w.bin);
        w.g.buffers.push_back(std::move(buffer));
    }

    tg::TinyGLTF writer;
    std::ostringstream out;
    // The two flags ask for compact JSON and for the binary container.
    if (!writer.WriteGltfSceneToStream(&w.g, out, false, true))
        return fail("the glTF library could not write the model");
    const std::string bytes = out.str();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool WriteGlbFile(const Model& model, const std::string& path, std::string* error) {
    // The model is converted before the file is opened, so one that cannot be written leaves an
    // existing file untouched. A finished .glb has at least a header, so empty bytes mean failure,
    // with `error` already filled in.
    const std::vector<uint8_t> bytes = WriteGlb(model, error);
    if (bytes.empty())
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // late, such as on a full disk.
    out.close();
    if (!out) {
        if (error)
            *error = "the file cannot be written";
        return false;
    }
    return true;
}

} // namespace eng
