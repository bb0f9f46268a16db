/*
 * Gives each object a slot in a shared table and derives readable class names from run-time type
 * information. An id pairs a slot's index with its generation; retiring an object raises the
 * generation, so old ids stop resolving before the slot is used again.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

// Constant initialization lets a default id resolve to null even before the table exists.
constinit detail::ObjectSlot emptySlot;

struct SlotTable {
    std::vector<detail::ObjectSlot> slots{1};
    std::vector<std::uint32_t> freeIndices;
};

/// Never destroyed: static references may end after every other static.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

}

constinit detail::ObjectSlot* detail::objectSlots = &emptySlot;

Object::Object() {
    SlotTable& table = Table();
    if (table.freeIndices.empty()) {
        table.freeIndices.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        // Growth may have moved the slots, and ids resolve through this pointer.
        detail::objectSlots = table.slots.data();
    }
    id.index = table.freeIndices.back();
    table.freeIndices.pop_back();
    id.generation = table.slots[id.index].generation;
    table.slots[id.index].object = this;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again for an object retired earlier; without the test its index
    // would be freed twice.
    if (id.IsStale()) return;
    Table().slots[id.index] = {.generation = id.generation + 1};
    Table().freeIndices.push_back(id.index);
}

const std::string& Object::Name() const {
    return Type().name;
}

// While a base constructor or destructor runs, typeid names that base and not the derived class.
const TypeInfo& Object::Type() const {
    return FindType(typeid(*this));
}

std::size_t LiveObjectCount() {
    return Table().slots.size() - 1 - Table().freeIndices.size();
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from '<' skips dots in template arguments: "engine.Ref<engine.Object>" gives
    // "Ref<engine.Object>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

void detail::ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("A reference to " + SimpleTypeName(type) + " is not set, or its object is destroyed.");
}

}
