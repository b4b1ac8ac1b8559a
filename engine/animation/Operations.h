#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// A component that answers operations called by name: animation events and timeline signals
// reach game code this way. Derive from it next to Component and bind the operations:
//
//   class Door : public Component, public OperationReceiver {
//       void created() override { bindOperation("Open", [this] { open(); }); }
//   };
class OperationReceiver {
  public:
    virtual ~OperationReceiver() = default;
    // True if the operation is known here (and was called).
    virtual bool receiveOperation(std::string_view name);

  protected:
    void bindOperation(std::string name, std::function<void()> operation);

  private:
    std::map<std::string, std::function<void()>, std::less<>> operations_;
};

// Calls `name` on every active component of `object` that knows it; returns how many did.
// A name nobody knows is ignored (with a debug line).
int sendOperation(SceneObject& object, std::string_view name);

}  // namespace engine
