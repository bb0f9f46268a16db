/*
 * Loads templates by element id and keeps one shared record for each id, with the load handle and
 * the instances made from it. Creating an instance adds the record on first use and waits for its
 * load, and later creates reuse it. Destroying the last recorded instance, or all of them at once,
 * releases the handle and drops the record.
 */
#include "foundation/factories/element_factory.h"

#include "engine/assets/asset_store.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace Logic::Factory {

void ElementFactory::Describe(engine::TypeBuilder<ElementFactory>& type) {
    type.Method("CleanUp", &ElementFactory::CleanUp).Method("DestroyAllElements", &ElementFactory::DestroyAllElements);
}

void ElementFactory::Initialize() {
    createdElements.clear();
}

void ElementFactory::CleanUp() {
    // Released one by one, since a create that is still waiting may hold its record beyond the
    // clear.
    for (const auto& [elementId, record] : createdElements) record->handle.Release();
    createdElements.clear();
}

engine::Task<ElementFactory::ObjectRef> ElementFactory::CreateInstance(std::string elementId,
                                                                       engine::Ref<engine::Transform> parent) {
    // The record goes in before the load starts, so another create of the same id finds it and
    // does not load again. For a known id the new, empty record is discarded.
    const auto [entry, isNew] = createdElements.try_emplace(elementId, std::make_shared<Record>());
    // From here on the create works through this copy; the map entry may be erased during the
    // wait, which would leave `entry` dangling.
    const std::shared_ptr<Record> record = entry->second;
    if (isNew) {
        record->handle = engine::Assets().LoadAsync<engine::Template>(elementId);
        co_await record->handle;
        if (record->handle.Status() != engine::LoadStatus::Succeeded) {
            engine::LogError("Element with ID {} cannot be loaded.", elementId);
            // Without this, the next create of the id would find the failed record and skip the
            // load; now it tries again.
            Forget(elementId, record);
            co_return nullptr;
        }
    }

    // While another create's load is still running there is no template yet, and this fails.
    engine::SceneObject& instance = engine::Instantiate(*record->handle.Result(), parent);
    // An override that turns the instance down must also dispose of it, as MonoFactory does; here
    // it is merely left unrecorded.
    if (!Accept(instance, elementId)) co_return nullptr;
    record->instances.emplace_back(instance);
    co_return instance;
}

void ElementFactory::DestroyInstance(const ObjectRef& instance) {
    const auto isInstance = [id = instance.Id()](const ObjectRef& candidate) { return candidate.Id() == id; };
    for (const auto& [elementId, record] : createdElements) {
        const auto found = std::ranges::find_if(record->instances, isInstance);
        if (found == record->instances.end()) continue;
        engine::Destroy(*found);
        record->instances.erase(found);
        // Forget may erase the map entry that the loop stands on, so the method has to return
        // straight afterwards. With three instances, the first two removals keep the template and
        // the third releases it.
        if (record->instances.empty()) Forget(elementId, record);
        return;
    }
}

void ElementFactory::DestroyAllElements(const std::string& elementId) {
    const auto found = createdElements.find(elementId);
    if (found == createdElements.end()) return;
    // The list is moved out first, so the loop walks its own vector even if destroying an object
    // leads back into this factory.
    for (const ObjectRef& instance : std::exchange(found->second->instances, {})) engine::Destroy(instance);
    Forget(elementId, found->second);
}

const std::vector<ElementFactory::ObjectRef>* ElementFactory::FindInstances(const std::string& elementId) const {
    const auto found = createdElements.find(elementId);
    // Points into the record, so callers must not keep it past the removal of the id's last
    // instance.
    return found == createdElements.end() ? nullptr : &found->second->instances;
}

ElementFactory::ObjectRef ElementFactory::FirstInstance(const std::string& elementId) const {
    if (const auto* instances = FindInstances(elementId)) {
        for (const ObjectRef& instance : *instances) {
            if (instance) return instance;
        }
    }
    return nullptr;
}

void ElementFactory::Forget(const std::string& elementId, const std::shared_ptr<Record>& record) {
    record->handle.Release();
    // After a clean-up, the id may belong to a later create's record.
    const auto found = createdElements.find(elementId);
    // Erasing comes last because both arguments may refer into the very entry that it destroys.
    if (found != createdElements.end() && found->second == record) createdElements.erase(found);
}

}
