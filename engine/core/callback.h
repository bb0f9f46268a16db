#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/member_pointer.h"
#include "engine/core/object.h"

namespace engine {

/// Something to call later. Two callbacks are equal when they have the same target and method, so one can be made
/// again to unsubscribe: `signal.Remove({this, &Gauge::Redraw})`. A closure equals only the copies of its callback.
/// Once the target object is destroyed, calling does nothing.
template <class... Args>
class Callback {
public:
    using Thunk = void (*)(const Callback&, const Args&...);

    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A method of the target. A target that is no `Object` must outlive the callback.
    template <class T, class Method>
    Callback(T* object, Method pointer) requires std::is_member_function_pointer_v<Method> : target(object),
                                                                                             method(pointer) {
        if constexpr (std::is_base_of_v<Object, T>) owner = object->Id();
        thunk = [](const Callback& self, const Args&... args) {
            (static_cast<T*>(self.target)->*self.method.template As<Method>())(args...);
        };
    }

    /// A free function, or a closure that depends on no object.
    template <class Function>
    Callback(Function function) requires(std::is_invocable_v<Function&, const Args&...> &&
                                         !std::is_same_v<Function, Callback>) {
        if constexpr (std::is_pointer_v<Function>) {
            method = detail::MemberPointer(function);
            thunk = [](const Callback& self, const Args&... args) { self.method.template As<Function>()(args...); };
        } else {
            closure = std::make_shared<Function>(std::move(function));
            target = closure.get();
            thunk = [](const Callback& self, const Args&... args) { (*static_cast<Function*>(self.target))(args...); };
        }
    }

    /// A closure that is called only while the object lives.
    template <class Function>
    Callback(const Object* object, Function function) requires std::is_class_v<Function>
        : Callback(std::move(function)) {
        owner = object->Id();
    }

    /// Calls a callable that is part of the object. Equal to every other callback on the same callable.
    template <class Callable>
    static Callback OnPart(const Object& object, Callable& part) {
        Callback callback;
        callback.owner = object.Id();
        callback.target = &part;
        callback.thunk = [](const Callback& self, const Args&... args) {
            (*static_cast<Callable*>(self.target))(args...);
        };
        return callback;
    }

    void operator()(const Args&... args) const {
        if (*this) thunk(*this, args...);
    }

    explicit operator bool() const { return thunk && !owner.IsStale(); }

    bool operator==(const Callback& other) const {
        return target == other.target && owner == other.owner && method == other.method;
    }

private:
    Thunk thunk = nullptr;
    void* target = nullptr;
    ObjectId owner;
    detail::MemberPointer method;
    std::shared_ptr<void> closure;
};

}
