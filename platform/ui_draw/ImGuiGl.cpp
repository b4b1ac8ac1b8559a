/*
 * Runs a Dear ImGui context and renders its draw lists with OpenGL. The constructor bakes three
 * fonts into one atlas texture and records the vertex layout once. After that a frame goes through
 * beginFrame, the caller's widgets and endFrameAndDraw, which turns the queued commands into
 * scissored, indexed draw calls. Both frame methods make this object's context current first, so
 * another context may be used in between.
 */
#include "platform/ui_draw/ImGuiGl.h"

#include "engine/core/Log.h"
#include "platform/ui_draw/FontMetrics.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr std::string_view fragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Falls back to ImGui's own font when DejaVu is not installed, so text still draws. The atlas owns
// the returned font.
ImFont* loadFont(ImFontAtlas& atlas, const char* file, float size) {
    const std::string path = dejaVuPath(file);
    if (path.empty()) {
        engine::log::warn("font {} is missing (install fonts-dejavu-core); using the built-in one",
                          file);
        ImFontConfig config;
        config.SizePixels = size;
        return atlas.AddFontDefault(&config);
    }
    return atlas.AddFontFromFileTTF(path.c_str(), size, nullptr, atlas.GetGlyphRangesDefault());
}

}  // namespace

ImGuiGl::ImGuiGl() : context_(ImGui::CreateContext()), program_(vertexSource, fragmentSource) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Promises ImGui that draw honours VtxOffset, which lets one list hold more than 65,536
    // vertices with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    regular_ = loadFont(*io.Fonts, "DejaVuSans.ttf", bakedFontSize);
    bold_ = loadFont(*io.Fonts, "DejaVuSans-Bold.ttf", bakedFontSize);
    small_ = loadFont(*io.Fonts, "DejaVuSans.ttf", 15.f);
    io.FontDefault = small_;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().WindowRounding = 6.f;
    // Has to follow the loadFont calls, or the uploaded texture would lack their glyphs.
    uploadFonts();

    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound when its pointer is set, so both buffers are bound before the layout is described.
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Four packed bytes, normalized so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
}

ImGuiGl::~ImGuiGl() {
    ImGui::DestroyContext(context_);
}

void ImGuiGl::uploadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glBindTexture(GL_TEXTURE_2D, fontTexture_.get());
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // ImGui hands this id back through GetTexID on the commands that use the font atlas.
    io.Fonts->SetTexID(
        reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_.get())));
}

void ImGuiGl::beginFrame(glm::ivec2 size, float deltaSeconds) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
    // NewFrame asserts on a step that is not positive once the first frame is past, so such a
    // delta counts as 1/60 second.
    io.DeltaTime = deltaSeconds > 0.f ? deltaSeconds : 1.f / 60.f;
    ImGui::NewFrame();
}

void ImGuiGl::endFrameAndDraw(glm::ivec2 framebufferSize) {
    ImGui::SetCurrentContext(context_);
    // Render closes the frame and fills the draw data, which stays valid until the next NewFrame.
    ImGui::Render();
    draw(*ImGui::GetDrawData(), framebufferSize);
}

void ImGuiGl::draw(const ImDrawData& data, glm::ivec2 framebufferSize) {
    // Leaving on an empty display also keeps the divisions below away from zero.
    if (data.CmdListsCount == 0 || data.DisplaySize.x <= 0.f || data.DisplaySize.y <= 0.f) return;
    const ImVec2 scale(static_cast<float>(framebufferSize.x) / data.DisplaySize.x,
                       static_cast<float>(framebufferSize.y) / data.DisplaySize.y);
    glViewport(0, 0, framebufferSize.x, framebufferSize.y);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Colour blends by source alpha while alpha accumulates coverage: 0.5 over 0.5 gives 0.5 + 0.5
    // * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);

    const float left = data.DisplayPos.x;
    const float right = data.DisplayPos.x + data.DisplaySize.x;
    const float top = data.DisplayPos.y;
    const float bottom = data.DisplayPos.y + data.DisplaySize.y;
    // Written column by column, with y flipped: for an 800 by 600 display at the origin, (0, 0)
    // goes to (-1, 1) and (800, 600) to (1, -1).
    const glm::mat4 projection{
        {2.f / (right - left), 0.f, 0.f, 0.f},
        {0.f, 2.f / (top - bottom), 0.f, 0.f},
        {0.f, 0.f, -1.f, 0.f},
        {(right + left) / (left - right), (top + bottom) / (bottom - top), 0.f, 1.f}};
    program_.use();
    glUniformMatrix4fv(program_.uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_.get());

    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback != nullptr) continue;
            const ImVec4 clip(
                (command.ClipRect.x - left) * scale.x, (command.ClipRect.y - top) * scale.y,
                (command.ClipRect.z - left) * scale.x, (command.ClipRect.w - top) * scale.y);
            // glScissor rejects negative sizes, and an empty clip has nothing to show.
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // OpenGL's scissor origin is the bottom left. With a framebuffer 1200 high and a scale
            // of 2, a clip from y 10 to 50 becomes 20 to 100, so it starts at 1200 - 100 = 1100
            // and is 80 high.
            glScissor(static_cast<GLint>(clip.x),
                      static_cast<GLint>(static_cast<float>(framebufferSize.y) - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D,
                          static_cast<GLuint>(reinterpret_cast<std::intptr_t>(command.GetTexID())));
            // The command's indices count from its own VtxOffset, so that goes in as the base
            // vertex.
            glDrawElementsBaseVertex(
                GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)),
                static_cast<GLint>(command.VtxOffset));
        }
    }
    // Culling and depth testing stay disabled, so code that needs them afterwards has to enable
    // them itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace platform
