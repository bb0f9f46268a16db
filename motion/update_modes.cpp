#include "motion/update_modes.h"

namespace {

template <class Mode>
void DescribeModes(engine::EnumBuilder<Mode>& type) {
    type.Value("Update", Mode::Update).Value("LateUpdate", Mode::LateUpdate).Value("FixedUpdate", Mode::FixedUpdate);
}

}

void Logic::Global::Describe(engine::EnumBuilder<UpdateMode>& type) {
    DescribeModes(type);
}

void Tolmark::Tools::Describe(engine::EnumBuilder<TransformUpdateMode>& type) {
    DescribeModes(type);
}
