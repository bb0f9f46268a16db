/*
 * Defines shared values that raise an event whenever they are set, with one class for each kind of
 * value. Writes such as Toggle and Trigger go through SetValue, which stores first and then
 * notifies. The conversions let a variable stand in an expression for its value, and the Core
 * namespace derives its own set of types from these.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/type_builder.h"
#include "foundation/events/subscriptions.h"

namespace Tolmark::Tools {

struct Empty {};

/// A shared value that tells its subscribers of every write, also of one that changes nothing.
template <class T>
class BaseVariable : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BaseVariable>& type) {
        // An empty type has no value to show or set, so EmptyVariable gets neither entry. For the
        // others SetValue is the setter, so that a write made through it notifies as well.
        if constexpr (!std::is_empty_v<T>) {
            type.Field("value", &BaseVariable::value, &BaseVariable::SetValue).Method("Value", &BaseVariable::SetValue);
        }
    }

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = newValue;
        // The value is already stored, so a subscriber that reads Value sees the new one. The
        // local copy is raised, so a subscriber that sets the variable again does not alter what
        // this raise hands on.
        OnValueChanged.Raise(newValue);
    }

    Core::Subscriptions<BaseVariable, T> OnValueChanged;

private:
    T value{};
};

class BoolVariable : public BaseVariable<bool> {
public:
    static void Describe(engine::TypeBuilder<BoolVariable>& type);

    void Toggle() { SetValue(!Value()); }

    /// Gives `!`, `&` and `|` too.
    operator bool() const { return Value(); }
};

/// An identity key, and an event without a value.
class EmptyVariable : public BaseVariable<Empty> {
public:
    static void Describe(engine::TypeBuilder<EmptyVariable>& type);

    void Trigger() { SetValue({}); }
};

class FloatVariable : public BaseVariable<float> {
public:
    /// Gives the four arithmetic operators too.
    operator float() const { return Value(); }
};

class IntVariable : public BaseVariable<int> {
public:
    // Serves operators such as multiplication; the sum and difference of two variables use the
    // overloads below.
    operator int() const { return Value(); }
};

/// Overflow wraps.
int operator+(const IntVariable& a, const IntVariable& b);
int operator-(const IntVariable& a, const IntVariable& b);

class StringVariable : public BaseVariable<std::optional<std::string>> {
public:
    // The second test dereferences the text and is reached only if there is one.
    bool IsNullOrEmpty() const { return !Value() || Value()->empty(); }
    bool IsNullOrWhiteSpace() const;

    operator const std::optional<std::string>&() const { return Value(); }
};

/// An absent text counts as empty.
std::string operator+(const StringVariable& a, const StringVariable& b);
std::string operator+(const StringVariable& a, std::string_view b);
std::string operator+(std::string_view a, const StringVariable& b);

}

namespace Tolmark::Core {

template <class T>
using VariableBase = Tools::BaseVariable<T>;
using Empty = Tools::Empty;

// Separate types rather than aliases, so a Core variable and a Tools variable are told apart by
// type.
class BoolVariable : public Tools::BoolVariable {};
class EmptyVariable : public Tools::EmptyVariable {};
class FloatVariable : public Tools::FloatVariable {};
class IntVariable : public Tools::IntVariable {};
class StringVariable : public Tools::StringVariable {};

}
