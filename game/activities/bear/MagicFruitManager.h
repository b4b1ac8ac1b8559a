#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/activities/collect/ItemsCollector.h"

#include <vector>

namespace starmane {

// The bear fight's supply of shots: one magic fruit on the field at a time, at the next of its
// spots, and one shot granted at the start.
class MagicFruitManager : public engine::Component, public FruitSupply {
  public:
    static inline engine::SingletonSlot<MagicFruitManager> instance;

    std::vector<engine::Handle<engine::SceneObject>> Positions;
    engine::Template MagicalFruit;
    int index = 0;

    void gotFruit() override;
    // The fruit now on the field.
    engine::SceneObject* fruitOnTheField() const { return onTheField_.get(); }

    void created() override;
    // After the hub's own start, which empties the fruit count.
    void started() override;

  private:
    void placeFruit();
    void showCount() const;

    engine::Handle<engine::SceneObject> onTheField_;
    bool granted_ = false;
};

}  // namespace starmane
