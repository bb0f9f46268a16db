#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// Keeps idle items for reuse. It does not notice an item that is released twice.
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

    ObjectPool(Hooks poolHooks, int defaultCapacity, int maxIdleCount)
        : hooks(std::move(poolHooks)), maxSize(maxIdleCount) {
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
    std::vector<T> idle;
};

}
