// The OpenGL ES 3 renderer: one camera's view of a scene. Opaque things first (front to back,
// grouped by program), then the sky behind them at the far plane, then outlines with the things
// they surround, then see-through things sorted back to front.

#include "engine/core/log.h"
#include "engine/render/draw_rules.h"
#include "engine/render/gl_renderer_impl.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace eng::gl {
namespace {

// One queued draw, kept for the length of a DrawScene call. One of `item` and `instanced` is set
// and the other is null, which is how the draw step chooses its path. The pointers reach into the
// view's lists and into meshes_, so no mesh may be destroyed and no list may change while entries
// are in use.
struct Entry {
    float distance = 0.0f;
    unsigned features = 0;
    const DrawItem* item = nullptr;
    const InstancedDraw* instanced = nullptr;
    const Mesh* mesh = nullptr;
};

// A whole batch of copies gets one sort position, the mean of the matrices' translation columns:
// copies at x = 0 and x = 10 sort as if at x = 5. See-through copies are thus ordered against
// other draws but not among themselves. An empty list gives the origin instead of a division by
// zero.
Vec3 AverageTranslation(const std::vector<Mat4>& worlds) {
    Vec3 sum{0.0f};
    for (const Mat4& m : worlds)
        sum += Vec3(m[3]);
    return worlds.empty() ? sum : sum / static_cast<float>(worlds.size());
}

// How far a thing stands for the draw order: from the camera's position, or along the view.
float SortDistance(const CameraView& camera, Vec3 center) {
    // The sorts take a smaller value as nearer, so the view-space branch needs a view matrix that
    // looks along +z.
    return camera.sortAlongView ? (camera.view * Vec4(center, 1.0f)).z
                                : glm::length(center - camera.position);
}

} // namespace

unsigned GlRenderer::FeaturesOf(const MaterialParams& material) const {
    unsigned features = 0;
    if (material.texture != 0)
        features |= kTextured;
    if (material.dissolve > 0.0f)
        features |= kDissolve;
    return features;
}

// Chooses the framebuffer and size that a camera draws into. A refused target gives a Pass of
// width 0, which DrawScene takes as nothing to draw. `renderTexture` points into textures_, so
// that texture must stay alive until the view is finished.
GlRenderer::Pass GlRenderer::ScenePass(const CameraView& camera) {
    Pass pass;
    if (camera.target != 0) {
        auto it = textures_.find(camera.target);
        if (it == textures_.end() || !it->second.renderTexture) {
            Log::Warning("Renderer:: camera draws into {} which is no render texture", camera.target);
            return pass;
        }
        Texture& t = it->second;
        const int samples = SupportedSamples(quality_.msaaSamples);
        // The multisampled buffer is made on first use and made again when the sample count
        // changes. When that fails, drawing goes straight into the texture without anti-aliasing,
        // which relies on FreeTarget leaving `framebuffer` at 0.
        if (samples > 1 && (t.multisampled.samples != samples || !t.multisampled.framebuffer)) {
            FreeTarget(t.multisampled);
            if (!MakeTarget(t.multisampled, t.width, t.height, samples, false, true))
                FreeTarget(t.multisampled);
        } else if (samples <= 1) {
            FreeTarget(t.multisampled);
        }
        pass.framebuffer = t.multisampled.framebuffer ? t.multisampled.framebuffer : t.target.framebuffer;
        pass.width = t.width;
        pass.height = t.height;
        pass.topRowFirst = true;
        pass.renderTexture = &t;
        return pass;
    }
    // Until the interface is on the screen, views gather in scene_, if there is one, at its own
    // size. After that a view has to land on the frame itself, or it would miss the composite that
    // already lies under the interface.
    if (!screenUiDrawn_ && scene_.framebuffer) {
        pass.framebuffer = scene_.framebuffer;
        pass.width = scene_.width;
        pass.height = scene_.height;
        sceneDirty_ = true;
    } else {
        pass.framebuffer = screen_.framebuffer;
        pass.width = frameWidth_;
        pass.height = frameHeight_;
    }
    return pass;
}

// Sets culling, depth writes and blending afresh for every mesh draw, so the order of the lists
// can change without one material's state leaking into the next.
void GlRenderer::ApplyMaterialState(const MaterialParams& material, bool transparent) {
    // An outline's hull shows its inside: its front faces would cover the mesh it surrounds.
    const bool outline = material.outlineWidth > 0.0f;
    if (material.doubleSided && !outline)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    glCullFace(outline ? GL_FRONT : GL_BACK);
    // It writes no depth either: the outlined things, drawn after it, cover its inside.
    glDepthMask(material.depthWrite && !outline ? GL_TRUE : GL_FALSE);
    if (transparent) {
        // Alpha 0.5 drawn over a stored 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75. With the colour factors
        // used for alpha as well it would stay at 0.5.
        glEnable(GL_BLEND);
        // Alpha adds up as coverage, so a render texture keeps a usable alpha channel.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// The program must already be in use, because glUniform calls write to the current one; both mesh
// draw methods see to that first.
void GlRenderer::SetMaterialUniforms(const MeshProgram& program, const MaterialParams& material) {
    glUniform4fv(program.tint, 1, glm::value_ptr(material.tint));
    glUniform3fv(program.emission, 1, glm::value_ptr(material.emission));
    // Packed as the vertex shader's uFlags expects: x and y are compared with 0.5, z is the
    // outline push. A negative width counts as no outline.
    glUniform3f(program.flags, material.unlit ? 1.0f : 0.0f, material.fog ? 1.0f : 0.0f,
                std::max(material.outlineWidth, 0.0f));
    glUniform1f(program.greyscale, std::clamp(material.greyscale, 0.0f, 1.0f));
    // Variants built without a feature lack its uniform, and their location is -1.
    if (program.dissolve >= 0)
        glUniform1f(program.dissolve, material.dissolve);
    if (program.uvOffset >= 0)
        glUniform2fv(program.uvOffset, 1, glm::value_ptr(material.textureOffset));
    // Untextured variants sample nothing, so texture unit 0 may keep its last binding. An unknown
    // id gets whiteTexture_, so that the mesh does not show the texture of an earlier draw.
    if (material.texture != 0) {
        auto it = textures_.find(material.texture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, it != textures_.end() ? it->second.id : whiteTexture_);
    }
}

// `features` must come without kInstanced: only the variants 0 to 3 take the world matrix as a
// uniform.
void GlRenderer::DrawItemMesh(const Mesh& mesh, const DrawItem& item, unsigned features) {
    const MeshProgram& program = meshPrograms_[features];
    glUseProgram(program.id);
    SetMaterialUniforms(program, item.material);
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
    // scale of (2, 1, 1) becomes (0.5, 1, 1) for normals. The shader restores unit length.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.world));
    glUniformMatrix4fv(program.world, 1, GL_FALSE, glm::value_ptr(item.world));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr);
    stats_.drawCalls += 1;
    stats_.triangles += mesh.indexCount / 3;
}

// Adds kInstanced itself and feeds the world matrices as a per-copy attribute instead of a
// uniform. The one instance buffer is refilled for each draw under the same name, so vertex arrays
// that refer to it stay valid.
void GlRenderer::DrawInstanced(const Mesh& mesh, const InstancedDraw& draw, unsigned features) {
    const MeshProgram& program = meshPrograms_[features | kInstanced];
    glUseProgram(program.id);
    SetMaterialUniforms(program, draw.material);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draw.worlds.size() * sizeof(Mat4)),
                 draw.worlds.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh.vao);
    const auto copies = static_cast<GLsizei>(draw.worlds.size());
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr, copies);
    stats_.drawCalls += 1;
    // A mesh of 36 indices drawn 10 times counts 36 / 3 * 10 = 120 triangles but one draw call.
    stats_.triangles += mesh.indexCount / 3 * copies;
}

// Needs the camera block uploaded and the depth test on with GL_LEQUAL: the triangle lies at depth
// 1, so it passes only where the depth buffer still holds 1. The corners come from gl_VertexID,
// hence a vertex array without attributes.
void GlRenderer::DrawSky() {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glUseProgram(skyProgram_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats_.drawCalls += 1;
    stats_.triangles += 1;
}

// Runs once per camera, any number of times in a frame. The camera block has to be uploaded before
// the first draw, since the mesh and sky shaders both read it, and a multisampled render texture
// is resolved at the end of each view.
void GlRenderer::DrawScene(const SceneView& view) {
    if (!inFrame_) {
        Log::Warning("Renderer:: DrawScene outside BeginFrame/EndFrame");
        return;
    }
    const CameraView& camera = view.camera;
    const Pass pass = ScenePass(camera);
    if (pass.width <= 0)
        return;

    // The viewport's 0..1 rectangle runs from the bottom left, as screen points do.
    const Vec4 vp = glm::clamp(camera.viewport, Vec4{0.0f}, Vec4{1.0f});
    // Sizes are rounded and then cut to what is left of the target. At a width of 1001, two half
    // views get x = 0, w = 501 and x = 501, w = 500, so they meet without a gap or an overrun.
    const int x = static_cast<int>(std::lround(vp.x * static_cast<float>(pass.width)));
    const int yUp = static_cast<int>(std::lround(vp.y * static_cast<float>(pass.height)));
    const int w =
        std::min(static_cast<int>(std::lround(vp.z * static_cast<float>(pass.width))), pass.width - x);
    const int h =
        std::min(static_cast<int>(std::lround(vp.w * static_cast<float>(pass.height))), pass.height - yUp);
    if (w <= 0 || h <= 0)
        return;
    // With a height of 100, a view of the bottom quarter has yUp = 0 and h = 25; stored top row
    // first it starts at row 100 - 25 = 75.
    const int y = pass.topRowFirst ? pass.height - (yUp + h) : yUp;

    glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // glClear ignores the viewport; without the scissor box, clearing one split view would wipe
    // the others.
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (camera.clearColor) {
        const Vec4 bg = camera.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearDepth) {
        // glClear obeys the depth mask, so a mask left off would keep the old depth values.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear)
        glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    // A render texture is drawn upside down so that it is stored top row first; that mirror
    // also turns clockwise triangles anticlockwise.
    Mat4 projection = camera.projection;
    if (pass.topRowFirst)
        projection = glm::scale(Mat4{1.0f}, Vec3{1.0f, -1.0f, 1.0f}) * projection;
    glFrontFace(pass.topRowFirst ? GL_CCW : GL_CW);
    glCullFace(GL_BACK);

    const Environment& env = view.environment;
    CameraBlock block;
    block.viewProjection = projection * camera.view;
    // Taken from the mirrored projection, so that unprojecting undoes the mirror too and the sky's
    // rays point the right way in render textures.
    block.inverseViewProjection = glm::inverse(block.viewProjection);
    block.cameraPosition = Vec4(camera.position, 1.0f);
    // The vertex shader uses the dot product with the normal as it is, which needs a unit vector
    // pointing at the sun rather than along its light.
    block.towardsSun = Vec4(-Normalized(env.sunDirection), 0.0f);
    block.sunColor = Vec4(env.sunColor, 1.0f);
    block.skyAmbient = Vec4(env.skyAmbient, 1.0f);
    block.groundAmbient = Vec4(env.groundAmbient, 1.0f);
    block.skyTop = Vec4(env.skyTop, 1.0f);
    block.skyHorizon = Vec4(env.skyHorizon, 1.0f);
    block.fogColor = Vec4(env.fogColor, 1.0f);
    // Fog from 10 to 60 gives a factor of 1 / 50 = 0.02, so a distance of 35 is fogged by (35 -
    // 10) * 0.02 = 0.5. An empty or reversed range gets a very steep factor: a hard edge at the
    // start instead of a division by zero.
    const float fogSpan = env.fogEnd - env.fogStart;
    block.fogRange = Vec4(env.fogStart, fogSpan > 1e-4f ? 1.0f / fogSpan : 1e4f, 0.0f, 0.0f);
    glBindBuffer(GL_UNIFORM_BUFFER, cameraBuffer_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(CameraBlock), &block);

    std::vector<Entry> opaque;
    std::vector<Entry> transparent;
    // Outlines, and the things they surround, come after the rest of the opaque world and the
    // sky: each rim is tested against what stands before it but, writing no depth, is covered
    // wherever the outlined things show, so one part's rim never crosses another part.
    std::vector<Entry> rims;
    std::vector<Entry> outlined;
    opaque.reserve(view.items.size() + view.instanced.size());
    for (const DrawItem& item : view.items) {
        if (!LayerVisible(camera.layerMask, item.layer))
            continue;
        auto it = meshes_.find(item.mesh);
        if (it == meshes_.end() || it->second.indexCount == 0)
            continue;
        const Vec3 center = Vec3(item.world * Vec4(it->second.center, 1.0f));
        Entry e{SortDistance(camera, center), FeaturesOf(item.material), &item, nullptr, &it->second};
        // See-through is tested first, so a see-through outline is sorted with the blended things
        // and not drawn as a rim.
        if (IsTransparent(item.material))
            transparent.push_back(e);
        else if (item.material.outlineWidth > 0.0f)
            rims.push_back(e);
        else
            (item.outlined ? outlined : opaque).push_back(e);
    }
    for (const InstancedDraw& draw : view.instanced) {
        if (draw.worlds.empty() || !LayerVisible(camera.layerMask, draw.layer))
            continue;
        auto it = meshes_.find(draw.mesh);
        if (it == meshes_.end() || it->second.indexCount == 0)
            continue;
        const float distance = SortDistance(camera, AverageTranslation(draw.worlds));
        // The instanced bit takes part in the sort, which keeps instanced programs together; the
        // draw step strips it again because DrawInstanced adds its own. Instanced draws do not
        // enter the rim or outlined lists.
        Entry e{distance, FeaturesOf(draw.material) | kInstanced, nullptr, &draw, &it->second};
        (IsTransparent(draw.material) ? transparent : opaque).push_back(e);
    }
    // Near first: hidden fragments then fail the depth test before they are shaded.
    const auto nearFirst = [](const Entry& a, const Entry& b) {
        // The program comes first, so near-first order holds only among draws that share one. The
        // result stays correct either way, as the depth test decides what shows.
        return a.features != b.features ? a.features < b.features : a.distance < b.distance;
    };
    std::sort(opaque.begin(), opaque.end(), nearFirst);
    std::sort(outlined.begin(), outlined.end(), nearFirst);
    // Blending depends on order, so programs are not grouped here. The stable sort keeps things at
    // equal distance in the order they were queued, which stops them from swapping between frames.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Entry& a, const Entry& b) { return a.distance > b.distance; });

    // Set for each view because DrawUi leaves the depth test off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    auto draw = [&](const Entry& e, bool see) {
        const MaterialParams& material = e.item ? e.item->material : e.instanced->material;
        ApplyMaterialState(material, see);
        if (e.item)
            DrawItemMesh(*e.mesh, *e.item, e.features);
        else
            DrawInstanced(*e.mesh, *e.instanced, e.features & ~kInstanced);
    };
    for (const Entry& e : opaque)
        draw(e, false);
    if (SkyDrawn(view))
        DrawSky();
    for (const Entry& e : rims)
        draw(e, false);
    for (const Entry& e : outlined)
        draw(e, false);
    for (const Entry& e : transparent)
        draw(e, true);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Resolves the samples into the texture that others read. The whole buffer is copied, even
    // when the view covered only part of it, because a multisampled blit needs equal rectangles on
    // both sides.
    if (pass.renderTexture && pass.renderTexture->multisampled.framebuffer) {
        const Target& from = pass.renderTexture->multisampled;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pass.renderTexture->target.framebuffer);
        glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, from.width, from.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace eng::gl
