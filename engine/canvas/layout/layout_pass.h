#pragma once

namespace engine {

class RectTransform;

/// Runs the fitters and layout groups below a root, along the branches where something has changed.
class LayoutPass {
public:
    static void Run(RectTransform& root);

private:
    static void Run(RectTransform& rect, int axis);
};

}
