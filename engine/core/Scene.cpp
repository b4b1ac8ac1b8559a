/*
 * Owns the scene's objects and moves them and their components through creation, activation,
 * start, the frame phases and destruction. New objects wake either at once or, inside a
 * Construction, when the outermost one closes; activation queues a start that a later pass runs.
 * Destruction is mostly deferred: requests are marked and queued, then flushed at the end of the
 * frame. Removal leaves null holes in the lists so that running loops keep their indexes, and
 * compact() closes them and renumbers the stored slots afterwards.
 */
#include "engine/core/Scene.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Adds each parent before its children; destroyNow() relies on this order when it walks the list
// backwards to free them.
void collectSubtree(SceneObject& object, std::vector<SceneObject*>& into) {
    into.push_back(&object);
    for (SceneObject* child : object.transform().children()) collectSubtree(*child, into);
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    destroyAll();
}

// ---- construction -------------------------------------------------------------------------

Scene::Construction::Construction(Scene& scene) : scene_(scene) {
    // Constructions nest: instantiating with a position opens one and the inner instantiate() a
    // second, so the depth goes 1, 2, 1, 0 and objects are born only at 0.
    ++scene_.constructionDepth_;
}

Scene::Construction::~Construction() {
    if (--scene_.constructionDepth_ == 0) scene_.birth();
}

void Scene::birth() {
    while (!unborn_.empty()) {
        // Empties the queue before any created() runs, so a Construction that closes inside a
        // callback births only its own objects.
        auto batch = std::exchange(unborn_, {});
        for (const auto& handle : batch) {
            // The whole batch is marked born before the first wake, so a created() that activates
            // or extends another object of the batch takes effect at once. The flags in
            // wakeComponent() keep the later wake from repeating calls.
            if (SceneObject* object = handle.get()) object->born_ = true;
        }
        for (const auto& handle : batch) {
            SceneObject* object = handle.get();
            if (object && object->activeInHierarchy_ && !object->destroyPending()) wake(*object);
        }
    }
}

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    // slot_ is the current index in objects_ and changes on compaction; order_ is a creation
    // number that stays fixed and keeps the component indexes sorted.
    object.slot_ = objects_.size();
    object.order_ = nextObjectOrder_++;
    objects_.push_back(std::move(owned));
    if (parent) {
        object.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&object);
        // A child of an inactive or dying parent starts out with the same state, so it is not
        // woken by mistake.
        object.activeInHierarchy_ = parent->activeInHierarchy_;
        object.destroyPendingInHierarchy_ = parent->destroyPendingInHierarchy_;
    }
    if (constructionDepth_ > 0) {
        unborn_.push_back(object.handle());
    } else {
        object.born_ = true;
    }
    return object;
}

SceneObject& Scene::instantiate(const Template& from, const Vec3& position, const Quat& rotation,
                                SceneObject* parent) {
    // Holds back the birth until the pose is set below, so created() already sees the final
    // position and rotation.
    Construction construction(*this);
    SceneObject& root = instantiate(from, parent);
    root.transform().setPositionAndRotation(position, rotation);
    return root;
}

SceneObject& Scene::instantiate(const Template& from, SceneObject* parent) {
    Construction construction(*this);
    SceneObject& root = createObject(from.name() + "(Clone)", parent);
    from.build(root);
    return root;
}

SceneObject* Scene::instantiate(std::string_view templateName, SceneObject* parent) {
    const Template found = engine_.templates().find(templateName);
    if (!found) {
        log::error("no template named \"{}\"", templateName);
        return nullptr;
    }
    return &instantiate(found, parent);
}

// ---- components and activity --------------------------------------------------------------

void Scene::attach(SceneObject& object, std::unique_ptr<Component> owned, unsigned steppedPhases) {
    Component& component = *owned;
    component.object_ = &object;
    component.type_ = &detail::componentTypeOf(component);
    component.order_ = nextComponentOrder_++;
    component.updateSlot_ = components_.size();
    components_.push_back(&component);
    component.steppedPhases_ = steppedPhases;
    // Each set bit enters the component in one phase list and records its place there: a mask of 5
    // joins lists 0 and 2 and skips 1.
    for (std::size_t phase = 0; phase < stepped_.size(); ++phase) {
        if ((steppedPhases & (1u << phase)) == 0) continue;
        component.steppedSlots_[phase] = stepped_[phase].size();
        stepped_[phase].push_back(&component);
    }
    object.components_.push_back(std::move(owned));
    addToIndexes(component);
    // Comes after listing and indexing, so created() can already find the component. On an unborn
    // or inactive object nothing is called yet; a later wake does it.
    if (object.born_ && object.activeInHierarchy_ && !object.destroyPending()) {
        wakeComponent(component);
    }
}

// Calls created() once in the component's life, even if it is disabled, and activated() on each
// change to active. The flags are set before the calls so that re-entry does not repeat them.
void Scene::wakeComponent(Component& component) {
    if (component.destroyPending_) return;
    if (!component.created_) {
        component.created_ = true;
        component.created();
    }
    const SceneObject& object = *component.object_;
    // Checked after created(), which may have disabled the component, deactivated its object or
    // asked for destruction.
    if (component.enabled_ && !component.active_ && object.activeInHierarchy_ &&
        !component.destroyPending()) {
        component.active_ = true;
        component.activated();
        queueStart(component);
    }
}

void Scene::sleepComponent(Component& component) {
    if (!component.active_) return;
    // Cleared first, so deactivated() already reads the component as inactive and a nested sleep
    // does nothing.
    component.active_ = false;
    component.deactivated();
}

void Scene::wake(SceneObject& object) {
    // By index: created() may add components, which attach() wakes itself.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Checked on every step because a callback of an earlier component may have switched the
        // object off.
        if (!object.activeInHierarchy_) return;
        wakeComponent(*object.components_[i]);
    }
}

void Scene::sleep(SceneObject& object) {
    engine_.sequences().stopAllOn(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        sleepComponent(*object.components_[i]);
    }
}

void Scene::queueStart(Component& component) {
    // started() runs once per component, however often it is reactivated. startQueued_ prevents a
    // second entry when it is switched off and on before the queue runs.
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.push_back(component.handle());
}

// Settles the activity flags of the whole subtree first and only then makes the callbacks, so no
// callback sees a half-updated hierarchy.
void Scene::refreshActivity(SceneObject& root) {
    std::vector<SceneObject*> woke;
    std::vector<SceneObject*> slept;
    auto update = [&](auto& self, SceneObject& object, bool parentActive) -> void {
        const bool active = object.activeSelf_ && parentActive;
        // An unchanged object ends the descent, as its children depend on it alone. Switching on a
        // root leaves a child with activeSelf_ off, and all below it, untouched.
        if (active == object.activeInHierarchy_) return;
        object.activeInHierarchy_ = active;
        (active ? woke : slept).push_back(&object);
        for (SceneObject* child : object.transform_.children_) self(self, *child, active);
    };
    const SceneObject* parent = root.parentObject();
    update(update, root, parent ? parent->activeInHierarchy_ : true);

    // Handles replace the raw pointers here because a callback may destroy objects still waiting
    // in these lists.
    std::vector<Handle<SceneObject>> sleepers;
    for (SceneObject* object : slept) sleepers.push_back(object->handle());
    std::vector<Handle<SceneObject>> wakers;
    for (SceneObject* object : woke) wakers.push_back(object->handle());

    for (const auto& handle : sleepers) {
        if (SceneObject* object = handle.get(); object && object->born_) sleep(*object);
    }
    for (const auto& handle : wakers) {
        SceneObject* object = handle.get();
        // Tested again, since an earlier callback may have switched this object off or marked it
        // for destruction.
        if (object && object->born_ && object->activeInHierarchy_ && !object->destroyPending()) {
            wake(*object);
        }
    }
}

void Scene::setActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    refreshActivity(object);
}

void Scene::setEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    const SceneObject& object = *component.object_;
    // Before birth only the flag is stored; the wake at birth reads it.
    if (!object.born_) return;
    if (enabled) {
        if (object.activeInHierarchy_ && !component.destroyPending()) wakeComponent(component);
    } else {
        sleepComponent(component);
    }
}

void Scene::setParent(SceneObject& object, SceneObject* parent, bool keepWorldPose) {
    if (parent == object.transform_.parent_) return;
    // Refuses a move that would turn the hierarchy into a cycle, which the recursive walks here
    // would never leave.
    if (parent && parent->transform().isChildOf(object.transform())) {
        log::error("cannot parent \"{}\" under its own descendant \"{}\"", object.name(),
                   parent->name());
        return;
    }
    // The world pose must be read before the parent link changes, because it is derived from the
    // old parents.
    const Vec3 position = object.transform_.position();
    const Quat rotation = object.transform_.rotation();
    const Vec3 scale = object.transform_.lossyScale();
    // The kept flag counts only on roots. An object detached from a kept tree becomes a root
    // itself, so it takes over the old root's flag.
    const bool wasKept = object.transform_.root().object().kept_;

    if (SceneObject* old = object.transform_.parent_)
        std::erase(old->transform_.children_, &object);
    object.transform_.parent_ = parent;
    if (parent) {
        parent->transform_.children_.push_back(&object);
    } else {
        object.kept_ = wasKept;
    }
    object.transform_.changed();
    // Moving out of a dying parent clears the inherited mark, unless the object was itself asked
    // to be destroyed; moving under one sets it.
    refreshDestroyPending(object);

    if (keepWorldPose) {
        object.transform_.setPositionAndRotation(position, rotation);
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3(1.f);
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 becomes 0.5
        // locally. The lower bound avoids dividing by zero under a parent scaled to nothing.
        object.transform_.setLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
    }
    // Runs last, so activated() and deactivated() find the object at its new place and pose.
    refreshActivity(object);
}

// ---- frame phases ---------------------------------------------------------------------------

void Scene::runPendingStarts() {
    // By index: a started() may activate more components, which start in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i].get();
        if (!component) continue;
        // Cleared even when the start is skipped below, so a component that is inactive now can
        // queue again on its next activation.
        component->startQueued_ = false;
        if (component->started_ || !component->active_ || component->destroyPending()) continue;
        component->started_ = true;
        component->started();
    }
    startQueue_.clear();
}

template <class Call>
void Scene::forEachRunnable(detail::SteppedPhase phase, Call&& call) {
    // Components added meanwhile wait for the next phase; none is freed before frame end.
    const std::vector<Component*>& list = stepped_[phase];
    // The count is fixed up front, while entries are read by index because the vector may grow and
    // move during a call. Entries can be null where unlist() left a hole.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component && runnable(*component)) call(*component);
    }
}

void Scene::physicsStep() {
    forEachRunnable(detail::PhysicsStepPhase, [](Component& c) { c.physicsStep(); });
}
void Scene::frame() {
    forEachRunnable(detail::FramePhase, [](Component& c) { c.frame(); });
}
void Scene::afterFrame() {
    forEachRunnable(detail::AfterFramePhase, [](Component& c) { c.afterFrame(); });
}

namespace {
// Reaches active components whether or not they take part in a stepped phase. Components added by
// a callback do not hear the current broadcast.
template <class Call>
void forEachCreatedActive(const std::vector<Component*>& components, Call&& call) {
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component && component->activeAndEnabled()) call(*component);
    }
}
}  // namespace

void Scene::broadcastFocus(bool hasFocus) {
    forEachCreatedActive(components_, [hasFocus](Component& c) { c.focusChanged(hasFocus); });
}
void Scene::broadcastPause(bool paused) {
    forEachCreatedActive(components_, [paused](Component& c) { c.pausedChanged(paused); });
}
void Scene::broadcastQuit() {
    forEachCreatedActive(components_, [](Component& c) { c.quitting(); });
}

// ---- destruction ----------------------------------------------------------------------------

void Scene::destroy(SceneObject& object) {
    // A second request is ignored, so an object is queued only once. Until the flush it stays in
    // memory, but its whole subtree reads as pending.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    markDestroyPending(object);
    destroyQueue_.push_back(object.handle());
}

void Scene::markDestroyPending(SceneObject& root) {
    root.destroyPendingInHierarchy_ = true;
    for (SceneObject* child : root.transform_.children_) {
        // A child already marked has a fully marked subtree, because new children inherit the mark
        // and reparenting recomputes it.
        if (!child->destroyPendingInHierarchy_) markDestroyPending(*child);
    }
}

// Unlike markDestroyPending() this can also clear the inherited mark, so it has to visit the whole
// subtree.
void Scene::refreshDestroyPending(SceneObject& root) {
    const SceneObject* parent = root.parentObject();
    root.destroyPendingInHierarchy_ =
        root.destroyPending_ || (parent && parent->destroyPendingInHierarchy_);
    for (SceneObject* child : root.transform_.children_) refreshDestroyPending(*child);
}

void Scene::destroy(SceneObject& object, double afterGameSeconds) {
    if (afterGameSeconds <= 0.0) {
        destroy(object);
        return;
    }
    // The deadline is in game time: a delay of 3 requested at 12.0 falls due in the first flush at
    // 15.0 or later. A zero or negative delay joins the ordinary queue above.
    delayedDestroys_.push_back({object.handle(), engine_.time().time() + afterGameSeconds});
}

void Scene::destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(component.handle());
}

void Scene::processDelayedDestroys() {
    const double now = engine_.time().time();
    std::vector<Handle<SceneObject>> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // The target is already gone by other means, so the entry is simply dropped.
        if (!d.object) return true;
        if (d.at > now) return false;
        due.push_back(d.object);
        return true;
    });
    for (const auto& handle : due) {
        if (SceneObject* object = handle.get()) destroy(*object);
    }
}

void Scene::flushDestroys() {
    // Runs before the loop so that objects falling due now are removed in this same flush.
    processDelayedDestroys();
    // destroyed() may destroy more: keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out before the loop, so a destroyed() callback can add requests
        // without disturbing the iteration; the outer loop picks them up. Components go before
        // objects.
        for (const auto& handle : std::exchange(componentDestroyQueue_, {})) {
            if (Component* component = handle.get()) destroyNow(*component);
        }
        for (const auto& handle : std::exchange(destroyQueue_, {})) {
            SceneObject* object = handle.get();
            if (!object) continue;
            // A child whose ancestor is also going is destroyed with that ancestor.
            const SceneObject* parent = object->parentObject();
            if (parent && parent->destroyPending()) continue;
            destroyNow(*object);
        }
    }
    compact();
}

// The order matters: deactivated() and destroyed() run while handles still resolve, then the
// lifeline dies, and the component leaves all lists before it is freed. One that never got
// created() gets no destroyed() either.
void Scene::destroyNow(Component& component) {
    component.destroyPending_ = true;
    sleepComponent(component);
    engine_.sequences().stopAllOwnedBy(&component);
    if (component.created_) component.destroyed();
    component.lifeline_->alive = false;
    unlist(component);
    // Needs the owner's and the component's order numbers, so it must come before the erase that
    // frees the component.
    removeFromIndexes(component);
    needsCompaction_ = true;
    auto& owned = component.object_->components_;
    // Frees the component; the reference must not be used after this.
    std::erase_if(owned, [&component](const auto& c) { return c.get() == &component; });
}

// Works in passes over the whole subtree: mark, deactivate, call destroyed(), unlink, free. Every
// callback therefore runs while all the subtree's objects are still in memory.
void Scene::destroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    collectSubtree(object, subtree);
    // Marked before the first callback, so a destroy() on any object of the subtree is ignored
    // rather than queued.
    for (SceneObject* o : subtree) o->destroyPending_ = o->destroyPendingInHierarchy_ = true;
    for (SceneObject* o : subtree) {
        if (o->born_) sleep(*o);
        // Repeats the stop made by sleep() to catch sequences that deactivated() started, and
        // covers unborn objects, which skip sleep().
        engine_.sequences().stopAllOn(o);
    }
    for (SceneObject* o : subtree) {
        // By index, because destroyed() may add components to the object and so move the vector's
        // storage.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& component = *o->components_[i];
            engine_.sequences().stopAllOwnedBy(&component);
            if (component.created_) component.destroyed();
        }
    }
    if (SceneObject* parent = object.transform_.parent_) {
        std::erase(parent->transform_.children_, &object);
        object.transform_.parent_ = nullptr;
    }
    for (SceneObject* o : subtree) {
        for (const auto& component : o->components_) {
            // All lists must forget the components before their objects are freed below, or later
            // loops would follow dangling pointers.
            unlist(*component);
            removeFromIndexes(*component);
        }
    }
    // Free children before parents' pointers to them could be read again.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) objects_[(*it)->slot_].reset();
    needsCompaction_ = true;
}

// Writes null instead of erasing, so a loop in progress and the slots stored in other components
// stay correct until compact().
void Scene::unlist(Component& component) {
    components_[component.updateSlot_] = nullptr;
    for (std::size_t phase = 0; phase < stepped_.size(); ++phase) {
        if ((component.steppedPhases_ & (1u << phase)) != 0)
            stepped_[phase][component.steppedSlots_[phase]] = nullptr;
    }
}

// Closes the holes without changing the order, then renumbers: with the middle of three entries
// gone, the last moves from slot 2 to 1. It must not run inside a phase loop, which walks these
// lists by index.
void Scene::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->updateSlot_ = i;
    for (std::size_t phase = 0; phase < stepped_.size(); ++phase) {
        auto& list = stepped_[phase];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->steppedSlots_[phase] = i;
    }
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    for (const detail::LookupId id : std::exchange(indexesToCompact_, {})) {
        std::erase_if(*indexes_[id], [](const IndexEntry& e) { return e.component == nullptr; });
    }
}

// ---- the index of components by type ---------------------------------------------------------

Scene::IndexEntry Scene::entryOf(Component& component) {
    return {component.object_->order_, component.order_, &component};
}

// Builds the index for a lookup on first use and keeps it up to date from then on. Objects and
// their components are stored in creation order, so the new index comes out sorted without a sort.
const Scene::Index& Scene::indexOf(detail::LookupId id) const {
    if (id < indexes_.size() && indexes_[id]) return *indexes_[id];
    if (id >= indexes_.size()) indexes_.resize(id + 1);
    auto index = std::make_unique<Index>();
    for (const auto& object : objects_) {
        if (!object) continue;
        for (const auto& component : object->components_) {
            if (component->type_->is(id, *component)) index->push_back(entryOf(*component));
        }
    }
    indexes_[id] = std::move(index);
    indexed_.push_back(id);
    return *indexes_[id];
}

void Scene::addToIndexes(Component& component) {
    const IndexEntry entry = entryOf(component);
    // Only indexes already built need the entry; the others pick the component up from its object
    // when they are first asked for.
    for (const detail::LookupId id : indexed_) {
        if (!component.type_->is(id, component)) continue;
        Index& index = *indexes_[id];
        // Usually the newest object's: at the end.
        if (index.empty() || index.back() < entry) {
            index.push_back(entry);
        } else {
            // A component added to an old object belongs in the middle: with object order 3 and a
            // last entry of order 9, it goes before the first greater entry.
            index.insert(std::upper_bound(index.begin(), index.end(), entry), entry);
        }
    }
}

void Scene::removeFromIndexes(Component& component) {
    const IndexEntry entry = entryOf(component);
    for (const detail::LookupId id : indexed_) {
        if (!component.type_->is(id, component)) continue;
        Index& index = *indexes_[id];
        // Binary search still works among removed entries, because only their component pointer is
        // nulled and their order numbers stay.
        auto it = std::lower_bound(index.begin(), index.end(), entry);
        if (it == index.end() || it->component != &component) continue;
        it->component = nullptr;
        // Lists each index once, so compact() cleans it in a single pass however many entries were
        // removed.
        if (std::find(indexesToCompact_.begin(), indexesToCompact_.end(), id) ==
            indexesToCompact_.end())
            indexesToCompact_.push_back(id);
        needsCompaction_ = true;
    }
}

void Scene::unloadAllExceptKept() {
    // Carries out requests already queued, so the rounds below start from the roots that are
    // really left.
    flushDestroys();
    // destroyed() may create objects; those go too. A few rounds bound a pathological loop.
    for (int round = 0; round < 8; ++round) {
        // Taken as handles because destroying one root may, through its callbacks, free another in
        // the list.
        std::vector<Handle<SceneObject>> roots;
        for (SceneObject* root : rootObjects()) {
            if (!root->kept_) roots.push_back(root->handle());
        }
        if (roots.empty()) break;
        for (const auto& handle : roots) {
            if (SceneObject* root = handle.get()) destroyNow(*root);
        }
        flushDestroys();
    }
    delayedDestroys_.clear();
    compact();
}

// Removes kept objects too, unlike unloadAllExceptKept(). The round limit ends the loop even if
// destroyed() creates new objects each time.
void Scene::destroyAll() {
    for (int round = 0; round < 8 && objectCount() > 0; ++round) {
        std::vector<Handle<SceneObject>> roots;
        for (SceneObject* root : rootObjects()) roots.push_back(root->handle());
        for (const auto& handle : roots) {
            if (SceneObject* root = handle.get()) destroyNow(*root);
        }
        flushDestroys();
    }
    delayedDestroys_.clear();
    startQueue_.clear();
    compact();
}

// ---- queries ----------------------------------------------------------------------------------

void Scene::keepAcrossLoads(SceneObject& object) {
    // The flag goes on the root because unloading looks only at roots, so keeping a child keeps
    // its entire tree.
    object.transform().root().object().kept_ = true;
}

SceneObject* Scene::find(std::string_view name) const {
    for (const auto& object : objects_) {
        // Freed objects leave null slots until compaction, hence the null test. Among objects of
        // equal name the earliest created one wins.
        if (object && usable(*object, false) && object->name() == name) return object.get();
    }
    return nullptr;
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object && usable(*object, false) && object->compareTag(tag)) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& object : objects_) {
        if (object && usable(*object, false) && object->compareTag(tag))
            found.push_back(object.get());
    }
    return found;
}

SceneObject* Scene::findPath(std::string_view path) const {
    // "Level/Door/Handle" looks for a root "Level" and asks it for "Door/Handle"; without a slash
    // the root itself is the result. If one root lacks the rest of the path, the next root of the
    // same name is tried.
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : rootObjects()) {
        if (root->name() != rootName || root->destroyPending_) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (object && object->parentObject() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

std::size_t Scene::objectCount() const {
    // Counts instead of using the vector's size, which includes the holes left until compact().
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& o) { return o != nullptr; }));
}

}  // namespace engine
