#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace engine {

/// What a pool does about the release of an item that is idle already. Refusing throws `ArgumentError`.
enum class DoubleRelease { Unnoticed, Refused };

/// Keeps idle items for reuse.
template <class T>
class ObjectPool {
public:
    /// All but `create` may be left out.
    struct Hooks {
        std::function<T()> create;
        std::function<void(const T&)> onGet;
        std::function<void(const T&)> onRelease;
        std::function<void(const T&)> onDestroy;  ///< For an item that the pool does not keep.
    };

    ObjectPool(Hooks poolHooks, int defaultCapacity, int maxIdleCount, DoubleRelease check = DoubleRelease::Unnoticed)
        : hooks(std::move(poolHooks)), maxSize(maxIdleCount), doubleRelease(check) {
        if (defaultCapacity > 0) idle.reserve(defaultCapacity);
    }

    /// The most recently released item, or a new one. Idle references whose objects are gone are dropped.
    T Get() {
        if constexpr (std::is_constructible_v<bool, T>) {
            while (!idle.empty() && !idle.back()) idle.pop_back();
        }
        if (idle.empty()) idle.push_back(hooks.create());
        T item = std::move(idle.back());
        idle.pop_back();
        if (hooks.onGet) hooks.onGet(item);
        return item;
    }

    void Release(T item) {
        if (doubleRelease == DoubleRelease::Refused && item && std::ranges::count(idle, item) > 0) {
            throw ArgumentError("An item was released to its pool twice.");
        }
        if (hooks.onRelease) hooks.onRelease(item);
        if (IdleCount() < maxSize) {
            idle.push_back(std::move(item));
        } else if (hooks.onDestroy) {
            hooks.onDestroy(item);
        }
    }

    /// Destroys the idle items.
    void Clear() {
        for (const T& item : std::exchange(idle, {})) {
            if (hooks.onDestroy) hooks.onDestroy(item);
        }
    }

    int IdleCount() const { return static_cast<int>(idle.size()); }

private:
    Hooks hooks;
    int maxSize;
    DoubleRelease doubleRelease;
    std::vector<T> idle;
};

}
