/*
 * Turns glTF bytes, text or binary, into the engine's Model. ReadGltfFile loads a file and hands
 * its bytes to ReadGltf, which lets tinygltf parse them and then runs one Reader over the result:
 * nodes first, then meshes, then clips, since clips look up node names. Accessor data goes through
 * Locate, which checks ranges before ReadFloats or ReadIndices touch a byte. Space is mirrored
 * along x on the way, so positions, rotations and triangle winding have to change together. The
 * first failure stops the work, and the caller gets a message and no half-filled model.
 */
#include "engine/io/assets/gltf_reader.h"

#include "engine/io/assets/tinygltf_include.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

namespace tg = tinygltf;

// glTF's right-handed space to the engine's left-handed one (see model.h).
Vec3 MirrorPoint(Vec3 v) {
    // Positions, normals, morph offsets and translations share this one rule: (1, 2, 3) becomes
    // (-1, 2, 3). MirrorRotation and the corner swap in ReadMeshes depend on x being the mirrored
    // axis, so a change here means changing those too.
    return {-v.x, v.y, v.z};
}
// A mirror along x keeps the x part of a rotation and reverses turns about y and z. A quarter turn
// about y, (w 0.707, y 0.707), takes +z to +x; mirrored it must take +z to -x, which is y =
// -0.707.
Quat MirrorRotation(Quat q) {
    return Quat(q.w, q.x, -q.y, -q.z);
}

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    Bounds b;
    if (vertices.empty())
        return b;
    // The box starts at the first vertex, not at the origin, or a mesh lying far from the origin
    // would get a box stretched to reach it. One vertex at (5, 5, 5) gives min and max both (5, 5,
    // 5).
    b.min = b.max = vertices[0].position;
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

// Images are not decoded: accept them and keep nothing.
bool SkipImage(tg::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // False would make tinygltf fail the whole load over an image that is not used here.
    return true;
}

// Walks a parsed tinygltf model, which it holds by reference, so that model must outlive the
// reader. Methods that return bool give false on the first thing they cannot accept and leave the
// reason in `problem`; what they had filled by then is incomplete and must be dropped.
struct Reader {
    const tg::Model& g;
    std::string problem;

    // Returns false so that a caller can record the reason and leave in one statement, `return
    // Fail(...)`.
    bool Fail(std::string message) {
        problem = std::move(message);
        return false;
    }

    // Where an accessor's elements lie: checks that every byte they span is in the buffer.
    struct Span {
        // Null when the accessor has no elements; the read loops then run zero times and do not
        // touch it.
        const unsigned char* first = nullptr;
        // Bytes from one element's start to the next; larger than the element itself when
        // attributes are interleaved.
        size_t stride = 0;
        size_t count = 0;
        int componentType = 0;
        int componentSize = 0;
        bool normalized = false;
    };
    // Fills `out` for accessor `index` if its elements have exactly `components` parts. `what`
    // names the data in the error text. The component type is passed on unjudged: which types are
    // allowed is up to ReadFloats and ReadIndices.
    bool Locate(int index, int components, const char* what, Span& out) {
        if (index < 0 || static_cast<size_t>(index) >= g.accessors.size())
            return Fail(fmt::format("{} names accessor {}, which does not exist", what, index));
        const tg::Accessor& a = g.accessors[static_cast<size_t>(index)];
        const int have = tg::GetNumComponentsInType(static_cast<uint32_t>(a.type));
        if (have != components)
            return Fail(fmt::format("{} has {} components per element, expected {}", what, have, components));
        if (a.sparse.isSparse)
            return Fail(fmt::format("{} is a sparse accessor, which is not supported", what));
        out = {};
        out.count = a.count;
        out.componentType = a.componentType;
        out.normalized = a.normalized;
        // An empty accessor succeeds before its buffer view is looked at, so it needs none.
        if (a.count == 0)
            return true;
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= g.bufferViews.size())
            return Fail(fmt::format("{} has no valid buffer view", what));
        const tg::BufferView& view = g.bufferViews[static_cast<size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= g.buffers.size())
            return Fail(fmt::format("{} has no valid buffer", what));
        const std::vector<unsigned char>& data = g.buffers[static_cast<size_t>(view.buffer)].data;
        const int componentSize = tg::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        const int stride = a.ByteStride(view);
        if (componentSize <= 0 || stride <= 0)
            return Fail(fmt::format("{} has an unknown component type or stride", what));
        const size_t element = static_cast<size_t>(componentSize) * static_cast<size_t>(components);
        // The last element counts with its own size, not a full stride, because interleaved data
        // may end right after it. Three float triples at stride 16 from offset 0 need 2 * 16 + 12
        // = 44 bytes, not 48.
        const size_t extent = a.byteOffset + static_cast<size_t>(stride) * (a.count - 1) + element;
        // The stride is at least 1 here, so a count above the buffer's size cannot fit. The view's
        // offset is compared first so that the subtraction on the next line cannot wrap below
        // zero.
        if (a.count > data.size() || extent > view.byteLength || view.byteOffset > data.size() ||
            view.byteLength > data.size() - view.byteOffset)
            return Fail(fmt::format("{} reaches past the end of its buffer", what));
        out.first = data.data() + view.byteOffset + a.byteOffset;
        out.stride = static_cast<size_t>(stride);
        out.componentSize = componentSize;
        return true;
    }

    // Reads `index` as `components` floats per element; integers are converted from glTF's
    // normalised ranges when marked so.
    bool ReadFloats(int index, int components, std::vector<float>& out, const char* what) {
        // The result is tightly packed whatever the stride in the file: component c of element i
        // lands at i * components + c, so the y of the third position is at 2 * 3 + 1 = 7. Callers
        // get the element count back by dividing the size by `components`.
        Span span;
        if (!Locate(index, components, what, span))
            return false;
        out.assign(span.count * static_cast<size_t>(components), 0.0f);
        for (size_t i = 0; i < span.count; ++i) {
            const unsigned char* p = span.first + span.stride * i;
            for (int c = 0; c < components; ++c) {
                const unsigned char* q = p + static_cast<size_t>(c * span.componentSize);
                float v = 0.0f;
                switch (span.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied bytewise because nothing here guarantees that the data is aligned for
                    // a float; the 16-bit and 32-bit reads do the same.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = span.normalized ? static_cast<float>(*q) / 255.0f : static_cast<float>(*q);
                    break;
                case TINYGLTF_COMPONENT_TYPE_BYTE: {
                    const auto s = static_cast<int8_t>(*q);
                    // The signed range has one more step below zero than above: -128 / 127 is
                    // about -1.008, so it is held at -1. The 16-bit case does the same for -32768.
                    v = span.normalized ? std::max(static_cast<float>(s) / 127.0f, -1.0f)
                                        : static_cast<float>(s);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = span.normalized ? static_cast<float>(s) / 65535.0f : static_cast<float>(s);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = span.normalized ? std::max(static_cast<float>(s) / 32767.0f, -1.0f)
                                        : static_cast<float>(s);
                    break;
                }
                default:
                    return Fail(fmt::format("{} has a component type that is not allowed here", what));
                }
                // Later steps count on finite numbers: a NaN would defeat the sort check on key
                // times and the min and max of the bounds, and could not be rounded to a colour
                // byte.
                if (!std::isfinite(v))
                    return Fail(fmt::format("{} holds a value that is not a finite number", what));
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
            }
        }
        return true;
    }

    // Widens 8, 16 or 32-bit indices to 32 bits. The values are not compared with the vertex count
    // here; ReadMeshes does that, as it knows the primitive's size.
    bool ReadIndices(int index, std::vector<uint32_t>& out) {
        Span span;
        if (!Locate(index, 1, "indices", span))
            return false;
        out.resize(span.count);
        for (size_t i = 0; i < span.count; ++i) {
            const unsigned char* q = span.first + span.stride * i;
            switch (span.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                out[i] = *q;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t s = 0;
                std::memcpy(&s, q, 2);
                out[i] = s;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                std::memcpy(&out[i], q, 4);
                break;
            default:
                return Fail("indices are not unsigned integers");
            }
        }
        return true;
    }

    // Fills the nodes in two passes, since a child may have a higher index than its parent: first
    // each node's own data, then the links. Model nodes keep their glTF index, which children,
    // roots and clip channels rely on.
    bool ReadNodes(Model& m) {
        m.nodes.resize(g.nodes.size());
        for (size_t i = 0; i < g.nodes.size(); ++i) {
            const tg::Node& n = g.nodes[i];
            ModelNode& node = m.nodes[i];
            // The made-up name carries the index, so an unnamed fourth node is \"Node3\". Clip
            // channels store this name as their target.
            node.name = n.name.empty() ? fmt::format("Node{}", i) : n.name;
            node.extras = n.extras_json_string;
            if (n.mesh >= 0) {
                if (static_cast<size_t>(n.mesh) >= g.meshes.size())
                    return Fail(
                        fmt::format("node \"{}\" names mesh {}, which does not exist", node.name, n.mesh));
                // The glTF index can be kept as it is because ReadMeshes adds one ModelMesh for
                // each glTF mesh, in order.
                node.mesh = n.mesh;
            }
            Vec3 t{0.0f}, s{1.0f};
            Quat r{1.0f, 0.0f, 0.0f, 0.0f};
            // A full matrix takes the place of separate translation, rotation and scale, which are
            // then not read. Its 16 numbers go column by column, so numbers 12 to 14 become
            // mat[3][0] to mat[3][2], the translation. Skew and perspective from the split are
            // dropped, as a node has no place for them.
            if (n.matrix.size() == 16) {
                Mat4 mat;
                for (int c = 0; c < 4; ++c)
                    for (int row = 0; row < 4; ++row)
                        mat[c][row] = static_cast<float>(
                            n.matrix[static_cast<size_t>(c) * 4 + static_cast<size_t>(row)]);
                Vec3 skew;
                Vec4 perspective;
                if (!glm::decompose(mat, s, r, t, skew, perspective))
                    return Fail(fmt::format("node \"{}\" has a matrix that is not a transform", node.name));
            } else {
                if (n.translation.size() == 3)
                    t = Vec3(n.translation[0], n.translation[1], n.translation[2]);
                // glTF stores a rotation as x, y, z, w while Quat takes w first, hence index 3 in
                // front.
                if (n.rotation.size() == 4)
                    r = glm::normalize(
                        Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                             static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
                if (n.scale.size() == 3)
                    s = Vec3(n.scale[0], n.scale[1], n.scale[2]);
            }
            node.position = MirrorPoint(t);
            node.rotation = MirrorRotation(r);
            // Scale is not mirrored: stretching along an axis is the same in both directions of
            // that axis.
            node.scale = s;
        }
        for (size_t i = 0; i < g.nodes.size(); ++i)
            for (int child : g.nodes[i].children) {
                if (child < 0 || static_cast<size_t>(child) >= g.nodes.size() ||
                    static_cast<size_t>(child) == i)
                    return Fail(fmt::format("node \"{}\" has an invalid child {}", m.nodes[i].name, child));
                ModelNode& c = m.nodes[static_cast<size_t>(child)];
                // Also catches one node listing the same child twice, since the first mention has
                // already set the parent.
                if (c.parent >= 0)
                    return Fail(fmt::format("node \"{}\" has two parents", c.name));
                c.parent = static_cast<int>(i);
                m.nodes[i].children.push_back(child);
            }
        // A cycle leaves nodes whose parent chain never ends: walk each chain at most n steps.
        for (size_t i = 0; i < m.nodes.size(); ++i) {
            int p = m.nodes[i].parent;
            // With n nodes, a chain without a loop reaches a node with no parent in fewer than n
            // moves, so passing n proves a cycle. This has to come after all links are set.
            for (size_t steps = 0; p >= 0; ++steps, p = m.nodes[static_cast<size_t>(p)].parent)
                if (steps > m.nodes.size())
                    return Fail(fmt::format("node \"{}\" is its own ancestor", m.nodes[i].name));
        }
        // Without a default scene the first one is used. If the chosen scene does not exist, all
        // nodes without a parent become roots, so a file with no scenes still shows its content.
        // Nodes outside the chosen scene stay in the model but are not reached from its roots.
        const int sceneIndex = g.defaultScene >= 0 ? g.defaultScene : 0;
        if (static_cast<size_t>(sceneIndex) < g.scenes.size()) {
            for (int root : g.scenes[static_cast<size_t>(sceneIndex)].nodes) {
                // A root that has a parent would be placed twice, once by itself and once under
                // that parent.
                if (root < 0 || static_cast<size_t>(root) >= m.nodes.size() ||
                    m.nodes[static_cast<size_t>(root)].parent >= 0)
                    return Fail(fmt::format("the scene names an invalid root node {}", root));
                m.roots.push_back(root);
            }
        } else {
            for (size_t i = 0; i < m.nodes.size(); ++i)
                if (m.nodes[i].parent < 0)
                    m.roots.push_back(static_cast<int>(i));
        }
        return true;
    }

    // The primitive's morph targets of positions, as blend shapes over the merged vertices
    // (`base` of them came before this primitive, `count` are its own). Shapes are matched by
    // index across primitives; a primitive without a target adds no offset to its vertices.
    bool ReadTargets(const tg::Mesh& gm, const tg::Primitive& prim, size_t base, size_t count,
                     ModelMesh& mesh) {
        for (size_t t = 0; t < prim.targets.size(); ++t) {
            // The first primitive that has target t creates the shape and names it, from the
            // mesh's \"targetNames\" if there is a string at t, else \"Shape0\", \"Shape1\" and so
            // on.
            if (mesh.blendShapes.size() <= t) {
                BlendShape shape;
                shape.name = fmt::format("Shape{}", t);
                if (gm.extras.Has("targetNames")) {
                    const tg::Value& names = gm.extras.Get("targetNames");
                    if (names.IsArray() && t < names.ArrayLen() && names.Get(static_cast<int>(t)).IsString())
                        shape.name = names.Get(static_cast<int>(t)).Get<std::string>();
                }
                mesh.blendShapes.push_back(std::move(shape));
            }
            std::vector<Vec3>& deltas = mesh.blendShapes[t].positionDeltas;
            // Zeros cover both this primitive's vertices and those of earlier primitives without
            // this target. If the first has 4 vertices and no target, and the second has 3 and one
            // target, the list grows to 7 and offsets are written from entry 4.
            deltas.resize(base + count, Vec3(0.0f));
            const auto it = prim.targets[t].find("POSITION");
            if (it == prim.targets[t].end())
                continue;
            std::vector<float> d;
            if (!ReadFloats(it->second, 3, d, "a morph target's POSITION"))
                return false;
            if (d.size() / 3 != count)
                return Fail(fmt::format("mesh \"{}\" has a morph target with a different count from POSITION",
                                        gm.name));
            for (size_t i = 0; i < count; ++i)
                deltas[base + i] = MirrorPoint({d[i * 3], d[i * 3 + 1], d[i * 3 + 2]});
        }
        return true;
    }

    // Merges the primitives of each glTF mesh into one ModelMesh with a single vertex and index
    // list. A mesh whose primitives are all skipped is still added, empty, because nodes refer to
    // meshes by position in the list.
    bool ReadMeshes(Model& m) {
        for (const tg::Mesh& gm : g.meshes) {
            ModelMesh mesh;
            mesh.name = gm.name;
            for (const tg::Primitive& prim : gm.primitives) {
                // Mode -1 is tinygltf's mark for a mode the file does not give, which glTF defines
                // as triangles. Points, lines, strips and fans are left out without an error.
                if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES)
                    continue;
                const auto pos = prim.attributes.find("POSITION");
                if (pos == prim.attributes.end())
                    continue;
                std::vector<float> positions, normals, colors, uvs;
                if (!ReadFloats(pos->second, 3, positions, "POSITION"))
                    return false;
                const size_t count = positions.size() / 3;
                // A missing attribute is no error: `out` stays empty, and the vertex loop below
                // then keeps Vertex's own default. A present one must have one element per
                // position, as that loop reads it with the same index.
                auto optional = [&](const char* name, int components, std::vector<float>& out) {
                    const auto it = prim.attributes.find(name);
                    if (it == prim.attributes.end())
                        return true;
                    if (!ReadFloats(it->second, components, out, name))
                        return false;
                    if (out.size() / static_cast<size_t>(components) != count)
                        return Fail(fmt::format("{} has a different count from POSITION", name));
                    return true;
                };
                if (!optional("NORMAL", 3, normals) || !optional("TEXCOORD_0", 2, uvs))
                    return false;
                int colorComponents = 4;
                // Colours may come with or without alpha, and Locate insists on an exact component
                // count, so the accessor's type is looked up first. A bad index, negative ones
                // included as the cast makes them huge, stays at 4 and is reported by the read
                // that follows.
                if (const auto it = prim.attributes.find("COLOR_0");
                    it != prim.attributes.end() && static_cast<size_t>(it->second) < g.accessors.size())
                    colorComponents = tg::GetNumComponentsInType(static_cast<uint32_t>(
                                          g.accessors[static_cast<size_t>(it->second)].type)) == 3
                                          ? 3
                                          : 4;
                if (!optional("COLOR_0", colorComponents, colors))
                    return false;

                // One emission serves the whole merged mesh: the first primitive whose material
                // has a non-black one decides it.
                if (prim.material >= 0 && static_cast<size_t>(prim.material) < g.materials.size() &&
                    mesh.emission == Vec3(0.0f)) {
                    const std::vector<double>& e =
                        g.materials[static_cast<size_t>(prim.material)].emissiveFactor;
                    if (e.size() == 3)
                        mesh.emission = Vec3(static_cast<float>(e[0]), static_cast<float>(e[1]),
                                             static_cast<float>(e[2]));
                }
                if (prim.material >= 0 && static_cast<size_t>(prim.material) < g.materials.size()) {
                    const tg::Material& material = g.materials[static_cast<size_t>(prim.material)];
                    const std::vector<double>& c = material.pbrMetallicRoughness.baseColorFactor;
                    // The most transparent blended material sets the opacity of the whole mesh:
                    // alphas of 0.7 and 0.4 leave it at 0.4 at most. Alpha in materials of other
                    // modes is ignored.
                    if (material.alphaMode == "BLEND" && c.size() == 4)
                        mesh.opacity =
                            std::min(mesh.opacity, std::clamp(static_cast<float>(c[3]), 0.0f, 1.0f));
                }
                // Taken before this primitive's vertices are added, so it is the position its
                // first vertex will have. ReadTargets and the indices below both need that value.
                const auto base = static_cast<uint32_t>(mesh.data.vertices.size());
                if (!ReadTargets(gm, prim, base, count, mesh))
                    return false;
                for (size_t i = 0; i < count; ++i) {
                    Vertex v;
                    v.position = MirrorPoint({positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]});
                    if (!normals.empty())
                        v.normal = MirrorPoint({normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]});
                    if (!uvs.empty())
                        v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
                    if (!colors.empty()) {
                        const size_t c = static_cast<size_t>(colorComponents);
                        auto byte = [](float f) {
                            // Clamped first because float colours may lie outside 0 to 1 and would
                            // not fit a byte; rounding makes 0.5 (127.5) into 128.
                            return static_cast<uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
                        };
                        v.color = PackRgba(byte(colors[i * c]), byte(colors[i * c + 1]),
                                           byte(colors[i * c + 2]), c == 4 ? byte(colors[i * c + 3]) : 255);
                    }
                    mesh.data.vertices.push_back(v);
                }
                std::vector<uint32_t> indices;
                if (prim.indices >= 0) {
                    if (!ReadIndices(prim.indices, indices))
                        return false;
                } else {
                    // Without an index list, each three vertices in a row form a triangle.
                    indices.resize(count);
                    for (size_t i = 0; i < count; ++i)
                        indices[i] = static_cast<uint32_t>(i);
                }
                if (indices.size() % 3 != 0)
                    return Fail(
                        fmt::format("mesh \"{}\" has an index count that is not whole triangles", gm.name));
                for (size_t i = 0; i < indices.size(); i += 3) {
                    // Checked against this primitive's own count, before `base` is added;
                    // afterwards a bad index could land on another primitive's vertex unnoticed.
                    // With a base of 4, the triangle 0, 1, 2 is stored as 4, 6, 5.
                    if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count)
                        return Fail(fmt::format("mesh \"{}\" has an index past its vertices", gm.name));
                    // Mirroring turns the winding over: swap two corners back.
                    mesh.data.indices.push_back(base + indices[i]);
                    mesh.data.indices.push_back(base + indices[i + 2]);
                    mesh.data.indices.push_back(base + indices[i + 1]);
                }
            }
            // Covers the vertices at rest; morph offsets are not taken into account.
            mesh.data.bounds = BoundsOf(mesh.data.vertices);
            for (BlendShape& shape : mesh.blendShapes) // primitives after the last with targets
                shape.positionDeltas.resize(mesh.data.vertices.size(), Vec3(0.0f));
            m.meshes.push_back(std::move(mesh));
        }
        return true;
    }

    // Needs ReadNodes to have run, as channels are tied to nodes by the names it set. Events come
    // from the animation's extras, not from glTF channels.
    bool ReadClips(Model& m) {
        for (size_t ai = 0; ai < g.animations.size(); ++ai) {
            const tg::Animation& ga = g.animations[ai];
            AnimationClip clip;
            clip.name = ga.name.empty() ? fmt::format("Clip{}", ai) : ga.name;
            for (const tg::AnimationChannel& ch : ga.channels) {
                ChannelPath path;
                if (ch.target_path == "translation")
                    path = ChannelPath::Translation;
                else if (ch.target_path == "rotation")
                    path = ChannelPath::Rotation;
                else if (ch.target_path == "scale")
                    path = ChannelPath::Scale;
                else
                    continue; // morph weights: not used by rigid models
                if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= m.nodes.size())
                    return Fail(fmt::format("clip \"{}\" animates a node that does not exist", clip.name));
                if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= ga.samplers.size())
                    return Fail(fmt::format("clip \"{}\" has a channel without a sampler", clip.name));
                const tg::AnimationSampler& s = ga.samplers[static_cast<size_t>(ch.sampler)];
                ClipChannel out;
                out.target = m.nodes[static_cast<size_t>(ch.target_node)].name;
                out.path = path;
                // Cubic curves are played as linear ones between their key values, since their
                // tangents are not kept.
                out.interpolation = s.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
                const int components = path == ChannelPath::Rotation ? 4 : 3;
                std::vector<float> values;
                if (!ReadFloats(s.input, 1, out.times, "clip key times") ||
                    !ReadFloats(s.output, components, values, "clip key values"))
                    return false;
                const bool cubic = s.interpolation == "CUBICSPLINE";
                const size_t keys = out.times.size();
                // A cubic key has three entries, others one: 5 translation keys need 5 * 3 = 15
                // numbers, or 45 when cubic. The indexing below relies on this match.
                if (values.size() != keys * static_cast<size_t>(components) * (cubic ? 3 : 1))
                    return Fail(
                        fmt::format("clip \"{}\" has key times and values of different counts", clip.name));
                // Equal neighbouring times pass; only a step backwards or a negative first key is
                // refused.
                if (!std::is_sorted(out.times.begin(), out.times.end()) || (keys > 0 && out.times[0] < 0.0f))
                    return Fail(fmt::format("clip \"{}\" has key times out of order", clip.name));
                for (size_t k = 0; k < keys; ++k) {
                    // A cubic key holds in-tangent, value, out-tangent: keep the value.
                    const size_t at = (cubic ? k * 3 + 1 : k) * static_cast<size_t>(components);
                    if (path == ChannelPath::Rotation) {
                        const Quat q = MirrorRotation(
                            glm::normalize(Quat(values[at + 3], values[at], values[at + 1], values[at + 2])));
                        out.values.push_back(Vec4FromQuat(q));
                    } else {
                        Vec3 v{values[at], values[at + 1], values[at + 2]};
                        if (path == ChannelPath::Translation)
                            v = MirrorPoint(v);
                        // Three-part values fill the fourth slot with 0, so that all paths share
                        // one list type.
                        out.values.emplace_back(v, 0.0f);
                    }
                }
                clip.channels.push_back(std::move(out));
            }
            if (!ga.extras_json_string.empty()) {
                // Parsing without exceptions gives a discarded value on bad text, which is not an
                // object, so the clip simply has no events. Entries without a string name and a
                // numeric time are passed over one by one.
                const auto j = nlohmann::json::parse(ga.extras_json_string, nullptr, false);
                if (j.is_object() && j.contains("events") && j["events"].is_array())
                    for (const auto& e : j["events"])
                        if (e.is_object() && e.contains("name") && e["name"].is_string() &&
                            e.contains("time") && e["time"].is_number())
                            clip.events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
                // Stable, so events at the same time keep their order in the file.
                std::stable_sort(clip.events.begin(), clip.events.end(),
                                 [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
            }
            // Comes after the channels and events are complete.
            clip.ComputeLength();
            m.clips.push_back(std::move(clip));
        }
        return true;
    }
};

} // namespace

// Parses `bytes` and converts them to a Model, or returns nullopt with the reason in `error`,
// which may be null. `baseDir` is where the loader looks for buffers kept in separate files.
std::optional<Model> ReadGltf(std::span<const uint8_t> bytes, std::string* error,
                              const std::string& baseDir) {
    auto fail = [&](std::string message) -> std::optional<Model> {
        if (error)
            *error = std::move(message);
        return std::nullopt;
    };
    if (bytes.empty())
        return fail("the file is empty");
    // Keeps the casts to unsigned below from losing part of the size.
    if (bytes.size() > 0x7FFFFFFFu)
        return fail("the file is too large");
    tg::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    // Must be set before loading: it makes tinygltf keep the extras as JSON text, without which
    // nodes would lose their extras and clips their events.
    loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    tg::Model g;
    std::string err, warn;
    // Binary files are told by their first four bytes, not by a file name; all others are read as
    // JSON text.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    bool ok = false;
    try {
        ok = binary ? loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(),
                                                  static_cast<unsigned>(bytes.size()), baseDir)
                    : loader.LoadASCIIFromString(&g, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<unsigned>(bytes.size()), baseDir);
    } catch (const std::exception& e) {
        return fail(fmt::format("it is not a readable glTF file ({})", e.what()));
    }
    if (!ok) {
        // Trailing line breaks are cut so that the message stays on one line inside its
        // parentheses.
        while (!err.empty() && (err.back() == '\n' || err.back() == '\r'))
            err.pop_back();
        return fail(
            fmt::format("it is not a readable glTF file ({})", err.empty() ? "no reason given" : err));
    }
    Model m;
    Reader reader{g, {}};
    if (!reader.ReadNodes(m) || !reader.ReadMeshes(m) || !reader.ReadClips(m))
        return fail(reader.problem);
    return m;
}

std::optional<Model> ReadGltfFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "the file does not exist or cannot be opened";
        return std::nullopt;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error)
            *error = "the file cannot be read";
        return std::nullopt;
    }
    const size_t slash = path.find_last_of('/');
    // The slash stays on the folder: \"models/crate.gltf\" gives \"models/\".
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    return ReadGltf(bytes, error, dir);
}

} // namespace eng
