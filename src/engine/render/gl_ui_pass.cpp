// The OpenGL ES 3 renderer: interface batches, drawn over the frame at its full size.

#include "engine/core/log.h"
#include "engine/render/gl_renderer_impl.h"

#include <algorithm>
#include <cmath>

namespace eng::gl {

// Uploads the whole batch once, then issues one draw per command in list order, so later commands
// lie over earlier ones. A command that fails a check is skipped on its own and the rest still
// draw.
void GlRenderer::DrawUi(const UiBatch& batch, TextureId target) {
    if (!inFrame_) {
        Log::Warning("Renderer:: DrawUi outside BeginFrame/EndFrame");
        return;
    }
    // Leaving before CompositeScene means that an empty batch does not end the scene's part of the
    // frame.
    if (batch.commands.empty() || batch.vertices.empty())
        return;
    GLuint framebuffer = screen_.framebuffer;
    int width = frameWidth_, height = frameHeight_;
    bool topRowFirst = false;
    if (target != 0) {
        auto it = textures_.find(target);
        if (it == textures_.end() || !it->second.renderTexture) {
            Log::Warning("Renderer:: interface drawn into {} which is no render texture", target);
            return;
        }
        // Draws into the resolved texture, not its multisampled buffer. A later anti-aliased scene
        // view into the same texture copies its whole buffer over this, so the interface has to
        // come last.
        framebuffer = it->second.target.framebuffer;
        width = it->second.width;
        height = it->second.height;
        topRowFirst = true;
    } else {
        // The scene goes under the interface now; any later scene view draws onto the frame.
        CompositeScene();
        screenUiDrawn_ = true;
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(uiProgram_);
    glUniform3f(uiTarget_, static_cast<float>(width), static_cast<float>(height), topRowFirst ? 1.0f : 0.0f);
    // The index buffer binding belongs to the bound vertex array, so this must come before the
    // index upload, which would otherwise go to whatever array was bound before.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(UiVertex)),
                 batch.vertices.data(), GL_STREAM_DRAW);
    // Indices past the vertex list would read outside the buffer: such commands are dropped.
    const auto vertexCount = static_cast<uint32_t>(batch.vertices.size());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
                 batch.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    // Alpha always blends over, so a render texture keeps its coverage whatever the material.
    auto blendFor = [](UiMaterial material) {
        // Additive keeps all of what lies beneath: 0.4 at alpha 0.5 over 0.5 gives 0.2 + 0.5 =
        // 0.7, where the others give 0.2 + 0.25 = 0.45.
        const GLenum colorTarget = material == UiMaterial::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_SRC_ALPHA, colorTarget, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    // Starts out equal to the blend state and greyscale value just set, so state changes only when
    // a command's material differs from the one before.
    UiMaterial material = UiMaterial::Plain;
    glUniform1f(uiGreyscale_, 0.0f);

    for (const UiCommand& command : batch.commands) {
        // Added in 64 bits: in 32 bits, a first index of 4294967295 plus 3 would wrap to 2 and
        // pass the check.
        const uint64_t end = static_cast<uint64_t>(command.firstIndex) + command.indexCount;
        if (command.indexCount < 3 || end > batch.indices.size())
            continue;
        const bool inRange =
            std::all_of(batch.indices.begin() + command.firstIndex, batch.indices.begin() + end,
                        [&](uint32_t i) { return i < vertexCount; });
        if (!inRange) {
            Log::Warning("Renderer:: interface command with indices past its {} vertices skipped",
                         vertexCount);
            continue;
        }
        // Clip rectangle in pixels from the top left, clamped to the target.
        const float cx0 = std::clamp(std::floor(command.clip.x), 0.0f, static_cast<float>(width));
        const float cy0 = std::clamp(std::floor(command.clip.y), 0.0f, static_cast<float>(height));
        // Rounded outwards so that partly covered pixels stay: 10.4 to 20.2 becomes 10 to 21. The
        // lower limit cx0 keeps a negative width from giving a negative size.
        const float cx1 =
            std::clamp(std::ceil(command.clip.x + command.clip.z), cx0, static_cast<float>(width));
        const float cy1 =
            std::clamp(std::ceil(command.clip.y + command.clip.w), cy0, static_cast<float>(height));
        const int sx = static_cast<int>(cx0), sw = static_cast<int>(cx1) - sx;
        const int sy0 = static_cast<int>(cy0), sh = static_cast<int>(cy1) - sy0;
        if (sw <= 0 || sh <= 0)
            continue;
        // glScissor counts from the bottom: in a frame 600 high, a clip at 20 from the top and 100
        // tall starts at 600 - 120 = 480.
        glScissor(sx, topRowFirst ? sy0 : height - (sy0 + sh), sw, sh);

        // Commands without a texture, or with an unknown one, still draw, using whiteTexture_.
        GLuint texture = whiteTexture_;
        bool alphaOnly = false;
        if (command.texture != 0) {
            if (auto it = textures_.find(command.texture); it != textures_.end()) {
                texture = it->second.id;
                alphaOnly = command.textureIsAlphaOnly || it->second.alphaOnly;
            }
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1f(uiAlphaOnly_, alphaOnly ? 1.0f : 0.0f);
        if (command.material != material) {
            material = command.material;
            blendFor(material);
            glUniform1f(uiGreyscale_, material == UiMaterial::Greyscale ? 1.0f : 0.0f);
        }
        // With an index buffer bound, the pointer argument is a byte offset: first index 6 means
        // 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
        stats_.drawCalls += 1;
        stats_.triangles += static_cast<int>(command.indexCount / 3);
    }
    // A scissor box left on would also cut later clears and blits down to the last command's clip.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace eng::gl
