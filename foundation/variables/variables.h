#pragma once

#include <string>

#include "engine/core/asset.h"
#include "engine/core/type_builder.h"

namespace Data::Global {

struct Empty {};

/// One authored value that several components must agree on. It is never written at run time.
template <class T>
class BaseVariable : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<BaseVariable>& type) {
        if constexpr (!std::is_empty_v<T>) type.Field("value", &BaseVariable::value);
    }

    T value{};
};

class BoolVariable : public BaseVariable<bool> {};
class FloatVariable : public BaseVariable<float> {};
class IntVariable : public BaseVariable<int> {};
/// A text that was not authored is empty.
class StringVariable : public BaseVariable<std::string> {};
/// An identity key: two are equal only if they are the same asset.
class EmptyVariable : public BaseVariable<Empty> {};

}
