#pragma once

#include "engine/core/asset.h"
#include "engine/core/transform.h"
#include "motion/update_modes.h"

namespace Data::Global {

/// A weight is the share of the way that one copy goes, by axis. It is not limited to 0..1.
class TransformCopierPreset final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<TransformCopierPreset>& type);

    engine::Vector3 positionOffset;  ///< Does not turn with the target.
    engine::Vector3 rotationOffset;  ///< Euler angles about the target's own axes.
    engine::Vector3 scaleOffset{1};  ///< Factors.
    engine::Vector3 positionWeight{1};
    engine::Vector3 rotationWeight{1};  ///< Blends Euler angles as numbers from 0 to 360.
    engine::Vector3 scaleWeight{1};
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    bool useWorldSpace = true;
};

}

namespace Logic::Global {

/// Makes the source, which is written, follow the target, which is read. The preset is required.
class TransformCopier final : public motion::PhasedComponent<UpdateMode> {
public:
    static void Describe(engine::TypeBuilder<TransformCopier>& type);

    engine::Ref<engine::Transform> Source() const { return source; }
    void SetSource(engine::Ref<engine::Transform> value) { source = value; }
    engine::Ref<engine::Transform> Target() const { return target; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }

private:
    bool AdvancesIn(UpdateMode phase) const override { return phase == updateMode; }
    void Advance(float dt) override;

    void CopyPosition() const;
    void CopyRotation() const;
    void CopyScale() const;

    UpdateMode updateMode = UpdateMode::Update;
    engine::Ref<engine::Transform> source;
    engine::Ref<engine::Transform> target;
    engine::Ref<Data::Global::TransformCopierPreset> preset;
};

}
