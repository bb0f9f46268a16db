#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class AnySceneEvent;
class Object;
struct TypeInfo;

enum class ValueKind {
    Bool,
    Integer,
    Real,
    Enum,
    LayerMask,
    Text,
    Vector,  ///< Two to four floats; a `Rect` too.
    Color,
    Rotation,
    List,
    Optional,  ///< Handled as a list of at most one.
    Record,
    Reference,
    Event,
    Opaque,  ///< Can only be handed from an event to a method.
};

struct EnumInfo {
    struct Entry {
        std::string_view name;
        int value;
    };

    /// Empty if the value has no single name.
    std::string_view NameOf(int value) const;

    std::vector<Entry> entries;
    bool isFlagSet = false;
};

/// How to handle a C++ type that is known only at run time. An operation that does not suit the kind is null.
struct ValueType {
    ValueKind kind = ValueKind::Opaque;
    const std::type_info* id = nullptr;
    std::size_t size = 0;

    std::shared_ptr<void> (*create)() = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;

    double (*getNumber)(const void*) = nullptr;
    void (*setNumber)(void*, double) = nullptr;
    const EnumInfo* enumeration = nullptr;

    const ValueType* element = nullptr;
    std::size_t (*getSize)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;

    const TypeInfo& (*record)() = nullptr;

    const std::type_info* target = nullptr;  ///< Of a reference.
    bool (*accepts)(const Object&) = nullptr;

    std::span<const ValueType* const> arguments;  ///< Of an event.
};

/// A value of any described type: a view of memory that someone else owns, or a box of its own. Copies share it.
class Value {
public:
    Value() = default;
    Value(const ValueType& valueType, void* address) : type(&valueType), data(address) {}

    /// A new box that holds the type's default.
    explicit Value(const ValueType& valueType) : type(&valueType), box(valueType.create()), data(box.get()) {}

    const ValueType& Type() const { return *type; }
    ValueKind Kind() const { return type->kind; }
    void* Data() const { return data; }

    /// A box with a copy of its own.
    Value Clone() const;
    void Assign(const Value& other) const { type->copy(data, other.data); }

    /// For flags, numbers, enumerations and layer masks.
    double Number() const { return type->getNumber(data); }
    /// A whole-number type rounds halves to even and stops at its limits.
    void SetNumber(double number) const { type->setNumber(data, number); }

    std::string& Text() const { return *static_cast<std::string*>(data); }
    /// The parts of a vector or a colour.
    std::span<float> Floats() const { return {static_cast<float*>(data), type->size / sizeof(float)}; }

    std::size_t Size() const { return type->getSize(data); }
    void Resize(std::size_t size) const { type->resize(data, size); }
    /// Throws `std::out_of_range` past the end.
    Value At(std::size_t index) const;

    Object* Target() const;
    /// The object must be null or one that `Type().accepts`.
    void SetTarget(Object* object) const;

    AnySceneEvent& Event() const { return *static_cast<AnySceneEvent*>(data); }

private:
    const ValueType* type = nullptr;
    std::shared_ptr<void> box;
    void* data = nullptr;
};

}
