#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowNullReference(const std::type_info& type);
}

/// What every `Ref` is, whatever it points at. References are counted only so that unused assets can be found: the
/// count keeps nothing from being destroyed.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Object* object) : id(object ? object->Id() : ObjectId{}) { Count(1); }
    AnyRef(const AnyRef& other) noexcept : id(other.id) { Count(1); }
    ~AnyRef() { Count(-1); }

    AnyRef& operator=(const AnyRef& other) noexcept {  // NOLINT(bugprone-unhandled-self-assignment): it balances.
        other.Count(1);
        Count(-1);
        id = other.id;
        return *this;
    }

    ObjectId Id() const { return id; }
    Object* GetObject() const { return id.Resolve(); }
    explicit operator bool() const { return GetObject() != nullptr; }

private:
    void Count(int change) const {
        if (!id.IsStale()) detail::objectSlots[id.index].references += change;
    }

    ObjectId id;
};

/// A reference that knows when its object is gone: it is false from then on, and following it throws
/// `NullReferenceError`. T is a class derived from `Object`, or an interface that such a class implements.
template <class T>
class Ref : public AnyRef {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : AnyRef(dynamic_cast<const Object*>(object)) {}

    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : AnyRef(other) {}

    /// Null if the object is no T.
    static Ref Cast(const AnyRef& other) { return dynamic_cast<T*>(other.GetObject()); }

    /// Null if not set. Do not keep the pointer beyond the frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }

    T& operator*() const {
        T* object = Get();
        if (!object) detail::ThrowNullReference(typeid(T));
        return *object;
    }

    T* operator->() const { return &**this; }

    /// A destroyed object equals null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.GetObject() == b.GetObject(); }

    /// For use as a map key; the order survives the object's end.
    friend bool operator<(const Ref& a, const Ref& b) { return a.Id() < b.Id(); }
};

template <class T>
concept IsRef = std::is_base_of_v<AnyRef, T>;

}
