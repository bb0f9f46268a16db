#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Control;

/// Lets a key or a pad's button click the button of its object, whenever a pointer could: not while that is locked or
/// covered, and not while a text is being typed.
class ButtonShortcut final : public Component {
public:
    static void Describe(TypeBuilder<ButtonShortcut>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame(float dt) override;

    std::string controlPath = "*/{Submit}";  ///< As in a binding.

    std::vector<const Control*> controls;
    std::uint64_t enabledInFrame = 0;  ///< The key that has brought this button up is not meant for it.
};

}
