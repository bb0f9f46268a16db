#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/load_handle.h"
#include "engine/assets/template.h"

namespace Logic::Factory {

/// A loaded template with the instances made from it, oldest first.
template <class T>
struct AsyncReference {
    engine::LoadHandle<engine::Template> handle;
    std::vector<engine::Ref<T>> instances;
};

/// What every factory does, whatever it hands out: it loads each element id's template once, records the instances,
/// and releases the template with the last of them. An element id is a template's key.
class ElementFactory : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<ElementFactory>& type);

    /// Starts afresh without releasing anything.
    virtual void Initialize();
    /// Releases every template and forgets every instance; the instances themselves stay.
    virtual void CleanUp();
    virtual void DestroyAllElements(const std::string& elementId);

protected:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Record = AsyncReference<engine::SceneObject>;

    /// Yields null if the template cannot be loaded, or if `Accept` turns the instance down.
    engine::Task<ObjectRef> CreateInstance(std::string elementId, engine::Ref<engine::Transform> parent);
    /// Sees a new instance before it is recorded.
    virtual bool Accept(engine::SceneObject& /*instance*/, const std::string& /*elementId*/) { return true; }
    /// An object that this factory has not recorded is left alone.
    void DestroyInstance(const ObjectRef& instance);
    /// Null for an id without a record.
    const std::vector<ObjectRef>* FindInstances(const std::string& elementId) const;
    /// Passes over those that went with their scene, which stay recorded.
    ObjectRef FirstInstance(const std::string& elementId) const;

private:
    void OnEnable() override { Initialize(); }
    void OnDisable() override { CleanUp(); }

    void Forget(const std::string& elementId, const std::shared_ptr<Record>& record);

    /// Shared with the creates under way, which may outlast their record's place here.
    std::map<std::string, std::shared_ptr<Record>> createdElements;
};

}
