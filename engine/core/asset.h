#pragma once

#include <string>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// Data that scenes share: a tuning record, a channel, a template, a sound. The asset store owns those that are loaded
/// by key; they outlive scene changes and are never written back. One made at run time belongs to whoever made it.
class Asset : public Object {
public:
    const std::string& Name() const override { return name; }
    void SetName(std::string value) { name = std::move(value); }

protected:
    /// Runs once it is loaded, with all its references resolved.
    virtual void OnEnable() {}
    /// Runs before it is unloaded.
    virtual void OnDisable() {}

private:
    friend class AssetStore;

    std::string name;
};

}
