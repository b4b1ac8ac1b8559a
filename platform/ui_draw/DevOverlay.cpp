/*
 * Draws developer windows with Dear ImGui: the scene tree, an inspector for the selected object,
 * frame timings and the store's entries. The tree is drawn first, so a click there changes
 * selected_ and the inspector shows that object in the same pass. Edits act on the live scene,
 * through setters for the object and its transform and through pointers straight into the fields
 * of components. It has to run inside an ImGui frame, and its windows keep their Begin and End
 * calls paired.
 */
#include "platform/ui_draw/DevOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <imgui.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

namespace platform {
namespace {

// "engine::render::MeshRenderer" rather than a mangled name.
std::string typeName(const engine::Component& component) {
    // typeid on a reference to a polymorphic type gives the object's actual class, not Component.
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with std::free.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // Falls back to the mangled name. The returned string copies the characters before the buffer
    // is freed.
    return status == 0 && readable ? readable.get() : mangled;
}

std::string valueText(const engine::StoreValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The quotes tell a text from a number: the text 1 shows as "1" and the number as 1.
            // Both branches must return std::string for std::visit.
            if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + v + "\"";
            } else {
                return std::to_string(v);
            }
        },
        value);
}

// The tunable fields of the engine's own components; game components show their name only.
void drawFields(engine::Component& component) {
    using namespace engine::render;
    // The first matching cast wins, so a derived type has to be tested before its base.
    if (auto* mesh = dynamic_cast<MeshRenderer*>(&component)) {
        // ImGui reads and writes four floats from this address on, so the colour's components must
        // lie next to each other, starting with r. ColorEdit3 does the same with three.
        ImGui::ColorEdit4("colour", &mesh->material().color.r);
        ImGui::ColorEdit3("emission", &mesh->material().emission.r);
        ImGui::Text("%zu triangles", mesh->mesh() ? mesh->mesh()->triangleCount() : 0u);
    } else if (auto* camera = dynamic_cast<Camera*>(&component)) {
        // After the pointer come the change per pixel dragged and the bounds: a drag of 10 pixels
        // at 0.5 moves the angle by 5, between 1 and 179.
        ImGui::DragFloat("field of view", &camera->fieldOfView, 0.5f, 1.f, 179.f);
        ImGui::DragFloat("near", &camera->nearClip, 0.01f, 0.01f, 10.f);
        ImGui::DragFloat("far", &camera->farClip, 1.f, 1.f, 5000.f);
        ImGui::DragInt("depth", &camera->depth);
    } else if (auto* light = dynamic_cast<DirectionalLight*>(&component)) {
        ImGui::ColorEdit3("colour", &light->color.r);
        ImGui::DragFloat("intensity", &light->intensity, 0.01f, 0.f, 4.f);
        ImGui::Checkbox("shadows", &light->castShadows);
    } else if (auto* air = dynamic_cast<Atmosphere*>(&component)) {
        ImGui::ColorEdit3("ambient", &air->ambient.r);
        ImGui::Checkbox("fog", &air->fog);
        ImGui::DragFloat("fog start", &air->fogStart, 0.5f, 0.f, 1000.f);
        ImGui::DragFloat("fog end", &air->fogEnd, 0.5f, 0.f, 2000.f);
    } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(&component)) {
        ImGui::Text("%zu particles%s", particles->particleCount(),
                    particles->isEmitting() ? ", emitting" : "");
        ImGui::DragFloat("rate", &particles->emissionRate, 0.5f, 0.f, 1000.f);
    } else if (auto* text = dynamic_cast<engine::ui::Text*>(&component)) {
        ImGui::TextWrapped("\"%s\" at %.0f px", text->text.c_str(), text->pixelFontSize());
    } else if (auto* graphic = dynamic_cast<engine::ui::Graphic*>(&component)) {
        ImGui::ColorEdit4("colour", &graphic->color.r);
    }
}

}  // namespace

void DevOverlay::draw(engine::Engine& engine, const RenderStats& stats, double frameMilliseconds) {
    drawSceneTree(engine);
    drawInspector();
    drawTimings(engine, stats, frameMilliseconds);
    drawStore(engine);
}

void DevOverlay::drawSceneTree(engine::Engine& engine) {
    // FirstUseEver applies the position only while ImGui has none saved for this window, so a
    // window the user has moved stays there.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 420), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
        ImGui::Text("%s (%d objects)", engine.scenes().activeSceneName().c_str(),
                    static_cast<int>(engine.scene().objectCount()));
        ImGui::Separator();
        for (engine::SceneObject* root : engine.scene().rootObjects()) drawObjectNode(*root);
    }
    // End is called even when Begin returned false for a collapsed window; ImGui requires the
    // pair.
    ImGui::End();
}

void DevOverlay::drawObjectNode(engine::SceneObject& object) {
    // With OpenOnArrow a click on the name selects the object without unfolding it.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.refersTo(&object)) flags |= ImGuiTreeNodeFlags_Selected;
    // The push and the pop below test the same state, which must not change in between. The pop
    // comes before the children, so each node picks its own colour.
    if (!object.activeInHierarchy()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    }
    // The object's address serves as the ID, so objects with equal names stay separate. Passing
    // the name through "%s" prints a percent sign in it as it is.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // This asks about the item drawn last, so it must directly follow the node, and it comes
    // before the early return so that closed nodes can be selected too.
    if (ImGui::IsItemClicked()) selected_ = object.handle();
    if (!open) return;
    for (engine::SceneObject* child : object.transform().children()) drawObjectNode(*child);
    // Only an open node may be popped. A leaf also counts as open, so it gets here after a loop
    // over no children.
    ImGui::TreePop();
}

void DevOverlay::drawInspector() {
    // Looked up again on each draw, because selected_ holds a handle and not a pointer.
    engine::SceneObject* object = selected_.get();
    if (object == nullptr) return;
    ImGui::SetNextWindowPos(ImVec2(320, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 300), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
        ImGui::Text("%s", object->name().c_str());
        ImGui::Text("tag %s, layer %d", object->tag().c_str(), object->layer());
        bool active = object->activeSelf();
        // The widget edits a local copy, and the setter runs only when the user changed it.
        // Position, rotation and scale below work the same way.
        if (ImGui::Checkbox("active", &active)) object->setActive(active);
        engine::Transform& transform = object->transform();
        engine::Vec3 position = transform.localPosition();
        if (ImGui::DragFloat3("position", &position.x, 0.05f)) transform.setLocalPosition(position);
        engine::Vec3 angles = transform.localEulerAngles();
        if (ImGui::DragFloat3("rotation", &angles.x, 0.5f)) transform.setLocalEulerAngles(angles);
        engine::Vec3 scale = transform.localScale();
        if (ImGui::DragFloat3("scale", &scale.x, 0.02f)) transform.setLocalScale(scale);
        ImGui::Separator();
        for (const auto& component : object->components()) {
            // Widgets are identified by their labels, and several component types use "colour".
            // The component's address as a scope keeps them apart.
            ImGui::PushID(component.get());
            bool enabled = component->enabled();
            const std::string label = typeName(*component);
            if (ImGui::Checkbox(label.c_str(), &enabled)) component->setEnabled(enabled);
            ImGui::Indent();
            drawFields(*component);
            ImGui::Unindent();
            ImGui::PopID();
        }
    }
    ImGui::End();
}

void DevOverlay::drawTimings(engine::Engine& engine, const RenderStats& stats,
                             double frameMilliseconds) {
    // Recorded before Begin, so the history goes on while the window is collapsed.
    frameTimes_[nextFrame_] = static_cast<float>(frameMilliseconds);
    // The index wraps around: with 4 slots, 3 is followed by 0. It then points at the oldest
    // sample, and as the plot's offset it makes the graph run from oldest to newest.
    nextFrame_ = (nextFrame_ + 1) % frameTimes_.size();
    ImGui::SetNextWindowPos(ImVec2(10, 440), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 200), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Frame")) {
        const auto& time = engine.time();
        const float delta = time.unscaledDelta();
        // The rate comes from the unscaled delta, so slowed game time does not change it: 0.02 s
        // gives 50 fps. A delta of zero shows 0 instead of dividing by it.
        ImGui::Text("%.1f fps, render %.2f ms", delta > 0.f ? 1.f / delta : 0.f, frameMilliseconds);
        // The "##" prefix hides the label but keeps it as the ID. Fixed bounds stop the graph from
        // rescaling, so 16.5 ms is always drawn at half height.
        ImGui::PlotLines("##ms", frameTimes_.data(), static_cast<int>(frameTimes_.size()),
                         static_cast<int>(nextFrame_), "render ms", 0.f, 33.f, ImVec2(-1, 50));
        // The cast makes the argument match %llu, since variadic arguments are not converted to
        // the format's type.
        ImGui::Text("frame %llu, game %.1f s, scale %.2f",
                    static_cast<unsigned long long>(time.frameCount()), time.time(),
                    time.timeScale());
        ImGui::Text("%d cameras, %d draws, %d meshes", stats.cameras, stats.drawCalls,
                    stats.meshInstances);
        ImGui::Text("%lld triangles, %d particles, %d line segments", stats.triangles,
                    stats.particles, stats.lineSegments);
    }
    ImGui::End();
}

void DevOverlay::drawStore(engine::Engine& engine) {
    const auto* store = engine.service<engine::KeyValueStore>();
    // Without a registered store there is no window at all, so neither Begin nor End is called.
    if (store == nullptr) return;
    ImGui::SetNextWindowPos(ImVec2(650, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(320, 300), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Store")) {
        for (const auto& [key, value] : store->entries()) {
            // The string from valueText is a temporary that lives until the end of this statement,
            // long enough for ImGui to format it.
            ImGui::Text("%s = %s", key.c_str(), valueText(value).c_str());
        }
    }
    ImGui::End();
}

}  // namespace platform
