/*
 * Makes one transform follow another as a preset directs. Advance calls a copy method for each
 * channel that the preset enables. The method works out the wanted value from the target and the
 * offset, then moves the source towards it by the channel's weight. Position and rotation are
 * handled in world or local space, as the preset says.
 */
#include "motion/presets/transform_copier.h"

void Data::Global::TransformCopierPreset::Describe(engine::TypeBuilder<TransformCopierPreset>& type) {
    using Self = TransformCopierPreset;
    type.Field("positionOffset", &Self::positionOffset)
        .Field("rotationOffset", &Self::rotationOffset)
        .Field("scaleOffset", &Self::scaleOffset)
        .Field("positionWeight", &Self::positionWeight)
        .Field("rotationWeight", &Self::rotationWeight)
        .Field("scaleWeight", &Self::scaleWeight)
        .Field("copyPosition", &Self::copyPosition)
        .Field("copyRotation", &Self::copyRotation)
        .Field("copyScale", &Self::copyScale)
        .Field("useWorldSpace", &Self::useWorldSpace);
}

namespace Logic::Global {

// The methods named Source and Target are bound to the setters, so calling them assigns a
// transform.
void TransformCopier::Describe(engine::TypeBuilder<TransformCopier>& type) {
    using Self = TransformCopier;
    type.Field("updateMode", &Self::updateMode)
        .Field("source", &Self::source, &Self::SetSource)
        .Field("target", &Self::target, &Self::SetTarget)
        .Field("preset", &Self::preset)
        .Method("Source", &Self::SetSource)
        .Method("Target", &Self::SetTarget);
}

void TransformCopier::Advance(float) {
    if (!source || !target) return engine::LogWarning("Source or target object is not assigned!");
    if (preset->copyPosition) CopyPosition();
    if (preset->copyRotation) CopyRotation();
    if (preset->copyScale) CopyScale();
}

void TransformCopier::CopyPosition() const {
    const auto blend = [&](engine::Vector3 own, engine::Vector3 followed) {
        // The weight counts per call and not per second: from 0 towards 10 with offset 2 and
        // weight 0.5, the first call gives 6 and the next 9.
        return glm::mix(own, followed + preset->positionOffset, preset->positionWeight);
    };
    if (preset->useWorldSpace) {
        source->SetPosition(blend(source->Position(), target->Position()));
    } else {
        source->SetLocalPosition(blend(source->LocalPosition(), target->LocalPosition()));
    }
}

void TransformCopier::CopyRotation() const {
    const auto blend = [&](engine::Vector3 own, engine::Quaternion followed) {
        const engine::Vector3 wanted = engine::ToEuler(followed * engine::FromEuler(preset->rotationOffset));
        // The blend works on plain numbers, so halfway from 350 to 10 degrees is 180.
        return glm::mix(own, wanted, preset->rotationWeight);
    };
    if (preset->useWorldSpace) {
        source->SetEulerAngles(blend(source->EulerAngles(), target->Rotation()));
    } else {
        source->SetLocalEulerAngles(blend(source->LocalEulerAngles(), target->LocalRotation()));
    }
}

void TransformCopier::CopyScale() const {
    // Scale is taken locally even when useWorldSpace is set. A target scale of 2 with a factor of
    // 1.5 gives 3.
    const engine::Vector3 wanted = target->LocalScale() * preset->scaleOffset;
    source->SetLocalScale(glm::mix(source->LocalScale(), wanted, preset->scaleWeight));
}

}
