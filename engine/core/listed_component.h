#pragma once

#include <vector>

#include "engine/core/world.h"

namespace engine {

/// A component whose enabled instances can be walked without searching the scene.
template <class T>
class ListedComponent : public Component {
public:
    /// In the order in which they were enabled. Do not enable or disable one while walking this list.
    static const std::vector<T*>& AllEnabled() { return Use<List>().components; }

protected:
    void OnEnable() override { Use<List>().components.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Use<List>().components, this); }

private:
    struct List {
        std::vector<T*> components;
    };
};

}
