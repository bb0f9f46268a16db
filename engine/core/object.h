#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace engine {

class Object;
struct TypeInfo;
template <class T>
class TypeBuilder;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t references = 0;
};

/// Slot 0 stays empty, so the default id resolves to null without a test of its own.
extern constinit ObjectSlot* objectSlots;

}

/// Names one object for ever: the generation tells it from later users of the same slot.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// Null once the object is destroyed.
    Object* Resolve() const {
        const detail::ObjectSlot& slot = detail::objectSlots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }

    /// True if this named an object that is gone; the default id never named one.
    bool IsStale() const { return detail::objectSlots[index].generation != generation; }

    auto operator<=>(const ObjectId&) const = default;
};

/// Anything that a `Ref`, a `Callback` or a `Task` can tell the end of. Scene objects, components and assets are
/// objects; a plain class derives from it for the same protection. Objects and their references belong to the main
/// thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    virtual const std::string& Name() const;

    /// The description of the run-time class; one without members if the class is not registered.
    const TypeInfo& Type() const;

    /// Whether any `Ref` names this object.
    bool IsReferenced() const { return !id.IsStale() && detail::objectSlots[id.index].references > 0; }

private:
    friend class World;

    /// Turns every reference null while the memory still stands.
    void Retire();

    ObjectId id;
};

/// For finding leaks.
std::size_t LiveObjectCount();

/// "Logic.Global.SceneLoader"
std::string FullTypeName(const std::type_info& type);
/// "SceneLoader"
std::string SimpleTypeName(const std::type_info& type);

}
