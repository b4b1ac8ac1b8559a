#pragma once

#include "engine/core/Math.h"
#include "platform/render/GlProgram.h"

#include <imgui.h>

#include <string>

namespace platform {

// A Dear ImGui context with the DejaVu fonts and our own renderer of its draw lists over
// OpenGL 3.3. Needs a current context for its whole life.
class ImGuiGl {
  public:
    // Glyphs are baked at this size and scaled for any other.
    static constexpr float bakedFontSize = 48.f;

    ImGuiGl();
    ~ImGuiGl();
    ImGuiGl(const ImGuiGl&) = delete;
    ImGuiGl& operator=(const ImGuiGl&) = delete;

    ImFont* regular() const { return regular_; }
    ImFont* bold() const { return bold_; }
    ImFont* small() const { return small_; }
    ImGuiContext* context() const { return context_; }

    // Starts a frame of `size` pixels; input (mouse) is set on ImGui::GetIO() by the caller.
    void beginFrame(glm::ivec2 size, float deltaSeconds);
    // Ends the frame and draws everything that was queued.
    void endFrameAndDraw(glm::ivec2 framebufferSize);

  private:
    void uploadFonts();
    void draw(const ImDrawData& data, glm::ivec2 framebufferSize);

    ImGuiContext* context_ = nullptr;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    ImFont* small_ = nullptr;
    gl::Program program_;
    gl::VertexArray vao_ = gl::makeVertexArray();
    gl::Buffer vertices_ = gl::makeBuffer();
    gl::Buffer indices_ = gl::makeBuffer();
    gl::Texture fontTexture_ = gl::makeTexture();
};

}  // namespace platform
