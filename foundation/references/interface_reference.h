#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

namespace Logic::Global {

/// An authored reference to any object, handed out as an interface. Whether the object implements it is tested on
/// reading. In data it is `["path:Type"]`.
template <class TInterface, class TObject = engine::Object>
class InterfaceReference {
public:
    static void Describe(engine::TypeBuilder<InterfaceReference>& type) {
        type.Field("underlyingValue", &InterfaceReference::underlyingValue);
    }

    InterfaceReference() = default;
    explicit InterfaceReference(engine::Ref<TObject> object) : underlyingValue(object) {}

    /// Null if there is no object, and null with an error if it lacks the interface.
    engine::Ref<TInterface> Value() const {
        if (underlyingValue && !IsValid()) {
            engine::LogError("Object {0} of type {1} does not implement interface {2}", underlyingValue->Name(),
                             underlyingValue->Type().fullName, engine::FullTypeName(typeid(TInterface)));
        }
        return engine::Ref<TInterface>::Cast(underlyingValue);
    }

    bool IsValid() const { return engine::Ref<TInterface>::Cast(underlyingValue) != nullptr; }
    /// The object without the test.
    engine::Ref<TObject> UnderlyingValue() const { return underlyingValue; }

    std::string ToString() const {
        return IsValid() ? fmt::format("[{}] {}", engine::SimpleTypeName(typeid(TInterface)), underlyingValue->Name())
                         : "None";
    }

private:
    engine::Ref<TObject> underlyingValue;
};

}

namespace Tolmark::Tools {

template <class TInterface, class TObject = engine::Object>
using InterfaceReference = Logic::Global::InterfaceReference<TInterface, TObject>;

}
