#pragma once

#include <utility>

#include "engine/core/type_info.h"
#include "engine/core/value_traits.h"

namespace engine {

namespace detail {

template <class Result, class Class, class... Parameters>
auto ParametersOf(Result (Class::*)(Parameters...)) -> void (*)(std::remove_cvref_t<Parameters>...);
template <class Result, class Class, class... Parameters>
auto ParametersOf(Result (Class::*)(Parameters...) const) -> void (*)(std::remove_cvref_t<Parameters>...);

/// Any reference may feed a reference parameter; it arrives as null if its object is of another type.
template <class Parameter>
decltype(auto) Argument(const void* data) {
    if constexpr (IsInstanceOf<Parameter, Ref>) {
        return Parameter::Cast(*static_cast<const AnyRef*>(data));
    } else {
        return *static_cast<const Parameter*>(data);
    }
}

template <class Describer>
Describer* DescriberOf(void (*)(TypeBuilder<Describer>&));

}

/// Collects what a type says about itself in `static void Describe(engine::TypeBuilder<T>& type)`. A class without a
/// `Describe` of its own has the description of its base. Names must be literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& described) : info(described) {}

    /// Takes over the description of a base class; call it first. Not needed for `Component` and `Asset`.
    template <class BaseClass>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<BaseClass, T> && std::is_base_of_v<Object, BaseClass>);
        info.members = TypeOf<BaseClass>().members;
        info.methods = TypeOf<BaseClass>().methods;
        return *this;
    }

    /// Starts a group: editors show the text above the next member.
    TypeBuilder& Heading(std::string_view text) {
        heading = text;
        return *this;
    }

    /// The range that editors offer for the last member.
    TypeBuilder& Range(float min, float max) {
        info.members.back().range = {min, max};
        return *this;
    }

    /// Loading and copying write the field itself. The setter, if given, serves wired calls and tools.
    template <class Type, class Class, class... Setter>
    TypeBuilder& Field(std::string_view name, Type Class::*member, Setter... setter) {
        AddMember(name, MemberRole::Field, member);
        return (Method(name, setter), ..., *this);
    }

    template <class Type, class Class, class... Setter>
    TypeBuilder& State(std::string_view name, Type Class::*member, Setter... setter) {
        AddMember(name, MemberRole::State, member);
        return (Method(name, setter), ..., *this);
    }

    template <class Result, class Class, class... Setter>
    TypeBuilder& Property(std::string_view name, Result (Class::*getter)() const, Setter... setter) {
        using Type = std::remove_cvref_t<Result>;
        Add(name, MemberRole::Property, ValueTypeOf<Type>(), detail::MemberPointer(getter),
            [](const MemberInfo& member, void* owner) {
                Value value(*member.type);
                *static_cast<Type*>(value.Data()) = (Self(owner).*member.pointer.As<decltype(getter)>())();
                return value;
            });
        return (Method(name, setter), ..., *this);
    }

    /// Offers a method or a setter to wired calls. Overloads may share a name; pick each with `Overload`.
    template <class Pointer>
    TypeBuilder& Method(std::string_view name, Pointer method) {
        static_assert(std::is_base_of_v<Object, T>, "A record has no methods.");
        AddMethod(name, method, decltype(detail::ParametersOf(method)){});
        return *this;
    }

private:
    /// Objects travel as `Object*`, so that a base's members serve its subclasses unchanged.
    static T& Self(void* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T&>(*static_cast<Object*>(owner));
        } else {
            return *static_cast<T*>(owner);
        }
    }

    void Add(std::string_view name, MemberRole role, const ValueType& type, detail::MemberPointer pointer,
             Value (*read)(const MemberInfo&, void*)) {
        info.members.push_back({name, &type, role, std::exchange(heading, {}), {}, read, pointer});
    }

    template <class Type, class Class>
    void AddMember(std::string_view name, MemberRole role, Type Class::*pointer) {
        static_assert(detail::KindOf<Type>() != ValueKind::Opaque, "This type needs a Describe of its own.");
        Add(name, role, ValueTypeOf<Type>(), detail::MemberPointer(pointer), [](const MemberInfo& member, void* owner) {
            return Value(*member.type, &(Self(owner).*member.pointer.As<Type Class::*>()));
        });
    }

    template <class Pointer, class... Parameters>
    void AddMethod(std::string_view name, Pointer method, void (*)(Parameters...)) {
        const auto thunk = [](const detail::MemberPointer& pointer, Object& object, const void* const* arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (static_cast<T&>(object).*pointer.As<Pointer>())(detail::Argument<Parameters>(arguments[I])...);
            }
            (std::index_sequence_for<Parameters...>{});
        };
        info.methods.push_back({name, detail::ValueTypesOf<Parameters...>(), thunk, detail::MemberPointer(method)});
    }

    TypeInfo& info;
    std::string_view heading;
};

/// Picks one of several methods of the same name: `Overload<const std::string&>(&SceneLoader::LoadScene)`.
template <class... Parameters>
constexpr auto Overload = []<class Result, class Class>(Result (Class::*method)(Parameters...)) { return method; };

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info{.name = SimpleTypeName(typeid(T)), .fullName = FullTypeName(typeid(T))};
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        }
        if constexpr (detail::HasDescription<T>) {
            using Describer = std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>;
            TypeBuilder<Describer> builder(info);
            if constexpr (requires { typename T::Family; }) {
                if constexpr (!std::is_same_v<Describer, typename T::Family>) {
                    builder.template Base<typename T::Family>();
                }
            }
            T::Describe(builder);
        }
        return info;
    }();
    return described;
}

/// Makes component and asset types known to data files. Registering a type again does nothing.
template <class... Ts>
void RegisterTypes() {
    (RegisterType(typeid(Ts), TypeOf<Ts>()), ...);
}

}
