/*
 * Gives each payload in use a plain channel class and listener class that add nothing to their
 * templates. A listener refers to the channel template, not to the named class, so the payload
 * decides what fits: an IntEventListener takes an IntEventChannel but not a FloatEventChannel.
 */
#pragma once

#include "engine/core/transform.h"
#include "foundation/events/event_channel.h"

namespace Logic::Global {

class VoidEventChannel final : public EventChannel<> {};
class BoolEventChannel final : public EventChannel<bool> {};
class FloatEventChannel final : public EventChannel<float> {};
class IntEventChannel final : public EventChannel<int> {};
class TransformEventChannel final : public EventChannel<engine::Ref<engine::Transform>> {};
class Vector2EventChannel final : public EventChannel<engine::Vector2> {};

class VoidEventListener final : public EventListener<> {};
class BoolEventListener final : public EventListener<bool> {};
class FloatEventListener final : public EventListener<float> {};
class IntEventListener final : public EventListener<int> {};
class TransformEventListener final : public EventListener<engine::Ref<engine::Transform>> {};
class Vector2EventListener final : public EventListener<engine::Vector2> {};

}
