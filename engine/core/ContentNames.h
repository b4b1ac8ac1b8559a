#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a name that links code to content points at.
enum class ContentKind { AnimatorState, AnimatorParameter, Template, Sound, Term, Scene };

std::string_view contentKindName(ContentKind kind);

// A name code uses to reach content, declared with what it names so a content check can find
// it before play does. Typed wrappers below keep a sound from being played as a state.
struct ContentName {
    ContentKind kind;
    std::string name;
    // For an animator state or parameter: whose animator has it; empty for the unicorn's.
    std::string animator = {};

    bool operator==(const ContentName&) const = default;
};

template <ContentKind Kind>
struct NameOf {
    std::string_view name;

    constexpr NameOf(std::string_view text) : name(text) {}
    ContentName declared() const { return {Kind, std::string(name)}; }
    operator std::string_view() const { return name; }
};

using StateName = NameOf<ContentKind::AnimatorState>;
using ParameterName = NameOf<ContentKind::AnimatorParameter>;
using TemplateName = NameOf<ContentKind::Template>;
using SoundName = NameOf<ContentKind::Sound>;
using TermName = NameOf<ContentKind::Term>;
using SceneName = NameOf<ContentKind::Scene>;

// Everything one user (an activity kind, a screen, the act hub) names, under the user's name so
// that a missing one is reported with who asked for it.
struct ContentNames {
    std::string user;
    std::vector<ContentName> names;

    template <ContentKind Kind>
    ContentNames& add(NameOf<Kind> name) {
        names.push_back(name.declared());
        return *this;
    }
    template <class... Names>
    ContentNames& add(Names... more) requires(sizeof...(Names) > 1) {
        (add(more), ...);
        return *this;
    }
    ContentNames& add(ContentName name) {
        names.push_back(std::move(name));
        return *this;
    }
    // States or parameters of another animator than the unicorn's (a bear's states, a
    // spider's triggers).
    template <class... Names>
    ContentNames& addOf(std::string_view animator, Names... more) {
        (names.push_back({more.declared().kind, std::string(more.name), std::string(animator)}),
         ...);
        return *this;
    }
    bool declares(ContentKind kind, std::string_view name) const;
};

}  // namespace engine
