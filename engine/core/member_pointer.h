#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine::detail {

/// A pointer to a member or a function with its type taken off, so that it can be stored and compared.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

}
