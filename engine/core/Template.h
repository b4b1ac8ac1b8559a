#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Builds an object from a template: adds components and children to the fresh root and sets
// their fields. Lifecycle calls start only after the builder returns.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// An object template: a named builder. Cheap to copy; a component field of this type is
// "which thing to create". An empty Template builds nothing.
class Template {
  public:
    Template() = default;
    Template(std::string name, TemplateBuilder builder)
        : name_(std::move(name)),
          builder_(std::make_shared<const TemplateBuilder>(std::move(builder))) {}

    const std::string& name() const { return name_; }
    bool valid() const { return builder_ != nullptr; }
    explicit operator bool() const { return valid(); }
    void build(SceneObject& root) const {
        if (builder_ && *builder_) (*builder_)(root);
    }

  private:
    std::string name_;
    std::shared_ptr<const TemplateBuilder> builder_;
};

// Templates registered by name, so content and game code can name them ("MainMenu",
// "Health Shop") without knowing who builds them.
class TemplateLibrary {
  public:
    const Template& add(const std::string& name, TemplateBuilder builder) {
        auto [it, _] = templates_.insert_or_assign(name, Template(name, std::move(builder)));
        return it->second;
    }
    // The named template, or an empty one.
    Template find(std::string_view name) const {
        auto it = templates_.find(name);
        return it == templates_.end() ? Template() : it->second;
    }
    bool has(std::string_view name) const { return templates_.find(name) != templates_.end(); }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& [name, _] : templates_) all.push_back(name);
        return all;
    }

  private:
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
