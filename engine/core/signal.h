#pragma once

#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// An ordered list of callbacks. A raise calls the list as it stood when the raise began, and catches nothing.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& other) noexcept : list(other.list) {
        if (list) ++list->holders;
    }
    Signal& operator=(Signal other) noexcept {
        std::swap(list, other.list);
        return *this;
    }
    ~Signal() {
        if (list && --list->holders == 0) Free(list);
    }

    /// Appends, also if an equal callback is there already.
    void Add(Callback<Args...> callback) {
        auto& callbacks = Edit();
        std::erase_if(callbacks, [](const auto& entry) { return !entry; });
        if (callback) callbacks.push_back(std::move(callback));
    }

    /// Takes out the most recently added equal callback, if any.
    void Remove(const Callback<Args...>& callback) {
        for (auto i = Size(); i-- > 0;) {
            if (list->callbacks[i] == callback) {
                auto& callbacks = Edit();
                callbacks.erase(callbacks.begin() + i);
                return;
            }
        }
    }

    void Clear() { *this = {}; }
    std::size_t Size() const { return list ? list->callbacks.size() : 0; }

    void Raise(const Args&... args) const {
        if (!list) return;
        const Signal snapshot = *this;
        for (const auto& callback : snapshot.list->callbacks) callback(args...);
    }

private:
    /// Shared with the raises under way and copied on write. The count is plain: signals are for the main thread.
    struct List {
        std::vector<Callback<Args...>> callbacks;
        int holders = 1;
    };

    [[gnu::noinline]] static void Free(List* unheld) { delete unheld; }

    std::vector<Callback<Args...>>& Edit() {
        if (!list) {
            list = new List;
        } else if (list->holders > 1) {
            auto* copy = new List{list->callbacks};
            --list->holders;
            list = copy;
        }
        return list->callbacks;
    }

    List* list = nullptr;
};

}
