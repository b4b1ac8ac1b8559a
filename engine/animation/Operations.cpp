/*
 * Carries a call by name to the components of an object. Each receiver maps names to functions,
 * and sendOperation() offers the name to the components in turn and counts those that answer.
 */
#include "engine/animation/Operations.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

bool OperationReceiver::receiveOperation(std::string_view name) {
    auto it = operations_.find(name);
    if (it == operations_.end()) return false;
    // A copy: the operation may rebind or destroy its owner.
    auto operation = it->second;
    operation();
    return true;
}

void OperationReceiver::bindOperation(std::string name, std::function<void()> operation) {
    // Binding a name again replaces its earlier function.
    operations_.insert_or_assign(std::move(name), std::move(operation));
}

int sendOperation(SceneObject& object, std::string_view name) {
    // Handles are collected first, because an operation may add or destroy components while the
    // loop runs. One destroyed meanwhile gives null and is skipped.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object.components()) receivers.push_back(component->handle());
    int answered = 0;
    for (const auto& handle : receivers) {
        Component* component = handle.get();
        if (!component || !component->activeAndEnabled()) continue;
        // A cast across to a separate base class, which needs the runtime type.
        if (auto* receiver = dynamic_cast<OperationReceiver*>(component)) {
            answered += receiver->receiveOperation(name) ? 1 : 0;
        }
    }
    if (answered == 0) log::debug("No component of '{}' answers '{}'", object.name(), name);
    return answered;
}

}  // namespace engine
