/*
 * Builds, at compile time, the table of operations through which code handles a C++ type known
 * only at run time. KindOf sorts the type into a ValueKind, MakeValueType fills in the operations
 * that suit this kind, and ValueTypeOf keeps the result for the life of the process. Lists,
 * optionals and events ask ValueTypeOf for their element or argument types in turn, so describing
 * one type also describes those it is made of.
 */
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace engine {

template <class... Args>
class SceneEvent;
// Declared ahead because type_builder.h, which defines it, includes this header.
template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();

/// An enumeration names its values in a function beside it: `void Describe(engine::EnumBuilder<WheelSide>& type)`.
template <class Enum>
class EnumBuilder {
public:
    explicit EnumBuilder(EnumInfo& described) : info(described) {}

    EnumBuilder& Value(std::string_view name, Enum value) {
        // The name is kept as a view, so its text must outlive the description; a literal does.
        info.entries.push_back({name, static_cast<int>(value)});
        return *this;
    }

    EnumBuilder& FlagSet() {
        info.isFlagSet = true;
        return *this;
    }

private:
    EnumInfo& info;
};

namespace detail {

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T, class... Candidates>
constexpr bool IsOneOf = (std::is_same_v<T, Candidates> || ...);

// Also true for a class that merely inherits Describe, since the name is found in its bases.
template <class T>
concept HasDescription = requires {
    &T::Describe;
};

template <class... Ts>
std::span<const ValueType* const> ValueTypesOf() {
    // The array is static because callers keep the span; there is one for each list of types.
    static const std::array<const ValueType*, sizeof...(Ts)> types{&ValueTypeOf<std::remove_cvref_t<Ts>>()...};
    return types;
}

// Rounds and clamps: for an 8-bit unsigned type 2.5 gives 2, 300 gives 255 and -1 gives 0. The
// limits are tested before the cast, since converting a number out of range is undefined.
template <class Whole>
Whole ToWhole(double number) {
    using Limits = std::numeric_limits<Whole>;
    // NaN fails both comparisons below and would reach the cast.
    if (std::isnan(number)) return 0;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(std::nearbyint(number));
}

template <class T>
void AddNumberOperations(ValueType& type) {
    type.getNumber = [](const void* data) {
        if constexpr (std::is_same_v<T, LayerMask>) {
            return static_cast<double>(static_cast<const T*>(data)->bits);
        } else {
            return static_cast<double>(*static_cast<const T*>(data));
        }
    };
    type.setNumber = [](void* data, double number) {
        T& value = *static_cast<T*>(data);
        if constexpr (std::is_same_v<T, LayerMask>) {
            value.bits = ToWhole<std::uint32_t>(number);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ToWhole<std::underlying_type_t<T>>(number));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value = ToWhole<T>(number);
        } else {
            // Takes bool and floating-point types. A bool is true for any number but 0, so 0.5
            // gives true, where rounding would give false.
            value = static_cast<T>(number);
        }
    };
}

// Must run once for each enumeration, as a second run would append all its entries again. The
// static in ValueTypeOf sees to that. The unqualified Describe is found through the namespace of
// the enumeration.
template <class Enum>
const EnumInfo* DescribeEnum() {
    static EnumInfo info;
    EnumBuilder<Enum> builder(info);
    Describe(builder);
    return &info;
}

template <class List>
void AddListOperations(ValueType& type) {
    type.element = &ValueTypeOf<typename List::value_type>();
    type.getSize = [](const void* data) { return static_cast<const List*>(data)->size(); };
    type.resize = [](void* data, std::size_t size) { static_cast<List*>(data)->resize(size); };
    // Does not check the index; Value::At does so before it calls this.
    type.at = [](void* data, std::size_t index) -> void* { return &(*static_cast<List*>(data))[index]; };
}

template <class Optional>
void AddOptionalOperations(ValueType& type) {
    type.element = &ValueTypeOf<typename Optional::value_type>();
    type.getSize = [](const void* data) -> std::size_t { return static_cast<const Optional*>(data)->has_value(); };
    // Any size above 0 means one value: asking for 3 leaves a size of 1, and a value already there
    // is kept.
    type.resize = [](void* data, std::size_t size) {
        Optional& optional = *static_cast<Optional*>(data);
        if (size == 0) optional.reset();
        if (size > 0 && !optional) optional = typename Optional::value_type{};
    };
    // The index is ignored and a value must be present. Value::At ensures both, as the size is 0
    // or 1.
    type.at = [](void* data, std::size_t) -> void* { return &**static_cast<Optional*>(data); };
}

// The pointer serves only to deduce the argument types; it is passed as null and never read.
template <class... Args>
auto EventArguments(const SceneEvent<Args...>*) {
    return ValueTypesOf<Args...>();
}

// The first match wins, so the order counts: bool is an integral type too and has to be tested
// before the integers.
template <class T>
constexpr ValueKind KindOf() {
    if (std::is_same_v<T, bool>) return ValueKind::Bool;
    if (std::is_integral_v<T>) return ValueKind::Integer;
    if (std::is_floating_point_v<T>) return ValueKind::Real;
    if (std::is_enum_v<T>) return ValueKind::Enum;
    if (std::is_same_v<T, LayerMask>) return ValueKind::LayerMask;
    if (std::is_same_v<T, std::string>) return ValueKind::Text;
    if (IsOneOf<T, Vector2, Vector3, Vector4, Rect>) return ValueKind::Vector;
    if (std::is_same_v<T, Color>) return ValueKind::Color;
    if (std::is_same_v<T, Quaternion>) return ValueKind::Rotation;
    if (IsInstanceOf<T, std::vector>) return ValueKind::List;
    if (IsInstanceOf<T, std::optional>) return ValueKind::Optional;
    if (IsInstanceOf<T, SceneEvent>) return ValueKind::Event;
    if (IsInstanceOf<T, Ref>) return ValueKind::Reference;
    return HasDescription<T> ? ValueKind::Record : ValueKind::Opaque;
}

template <class T>
ValueType MakeValueType() {
    constexpr ValueKind kind = KindOf<T>();
    ValueType type{.kind = kind, .id = &typeid(T), .size = sizeof(T)};
    // An opaque type gets neither operation, so it need not be default-constructible or copyable.
    if constexpr (kind != ValueKind::Opaque) {
        type.create = []() -> std::shared_ptr<void> {
            return {static_cast<void*>(new T()), +[](void* data) { delete static_cast<T*>(data); }};
        };
        type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // Relies on the order of ValueKind: Bool, Integer, Real, Enum and LayerMask come first. A kind
    // inserted among them would get number operations as well.
    if constexpr (kind <= ValueKind::LayerMask) AddNumberOperations<T>(type);
    if constexpr (kind == ValueKind::Enum) type.enumeration = DescribeEnum<T>();
    if constexpr (kind == ValueKind::List) AddListOperations<T>(type);
    if constexpr (kind == ValueKind::Optional) AddOptionalOperations<T>(type);
    // Stored without being called. Describing a record asks for the value types of its members, so
    // a record that holds a list of its own type would otherwise re-enter a static that is still
    // being initialised.
    if constexpr (kind == ValueKind::Record) type.record = &TypeOf<T>;
    if constexpr (kind == ValueKind::Event) type.arguments = EventArguments(static_cast<T*>(nullptr));
    if constexpr (kind == ValueKind::Reference) {
        type.target = &typeid(typename T::Target);
        // Uses the same cast that detail::Argument applies to a wired call.
        type.accepts = [](const Object& object) { return static_cast<bool>(T::Cast(AnyRef(&object))); };
    }
    return type;
}

}

template <class T>
const ValueType& ValueTypeOf() {
    // The address of this static is the identity of the type; TypeInfo::FindSetter compares such
    // addresses.
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

}
