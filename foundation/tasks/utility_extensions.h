#pragma once

#include <exception>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/task.h"

namespace Tolmark::Core {

class UtilityExtensions {
public:
    UtilityExtensions() = delete;

    /// Waits for every task and yields their results in input order. If any failed, it fails as the first of those
    /// in input order did, once all have ended.
    template <class T>
    static engine::Task<std::vector<T>> WhenAllAsync(std::optional<std::vector<engine::Task<T>>> awaitables) {
        if (!awaitables) throw engine::ArgumentNullError("awaitables");
        std::vector<T> results(awaitables->size());
        std::exception_ptr firstFailure;
        for (std::size_t i = 0; i < results.size(); ++i) {
            try {
                results[i] = co_await (*awaitables)[i];
            } catch (...) {
                if (!firstFailure) firstFailure = std::current_exception();
            }
        }
        if (firstFailure) std::rethrow_exception(firstFailure);
        co_return results;
    }

    /// The same for any sequence of tasks, which is walked once.
    template <class T, std::ranges::input_range Sequence>
    static engine::Task<std::vector<T>> WhenAllAsync(Sequence&& awaitables) {
        std::optional<std::vector<engine::Task<T>>> list(std::in_place);
        for (auto&& task : awaitables) list->push_back(task);
        return WhenAllAsync<T>(std::move(list));
    }
};

}
