/*
 * Splits the player into a movement that owns the state word, an animation that reads and edits
 * that word through the movement, and a controller that runs both. The concrete strategies supply
 * Initialize and Execute. Nothing is copied between the two sides: a flag that the animation sets
 * or clears is seen by the movement at its next step.
 */
#pragma once

#include "control/player/player_state.h"
#include "engine/core/transform.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}

namespace Logic::Player {

/// How the player's body moves. It keeps the state word.
class PlayerMovementStrategy : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerMovementStrategy>& type);

    virtual void Initialize() = 0;
    /// One fixed step.
    virtual void Execute() = 0;

    PlayerState GetPlayerState() const { return currentState; }
    // Replaces the whole word, so flags missing from the value are lost; AddState and RemoveState
    // leave the others alone.
    void SetPlayerState(PlayerState value) { currentState = value; }
    const engine::Ref<engine::Transform>& PlayerTransform() const { return playerTransform; }

protected:
    // Needs all the given flags, where HasAnyState needs just one. In state 6, Moving and
    // Sprinting, asking for Moving | Jumping fails here and holds there.
    bool HasState(PlayerState flags) const { return engine::HasAll(currentState, flags); }
    bool HasAnyState(PlayerState flags) const { return engine::HasAny(currentState, flags); }
    void AddState(PlayerState flags) { currentState = currentState | flags; }
    void RemoveState(PlayerState flags) { currentState = currentState & ~flags; }
    // Flips each given flag by itself: 6 ^ 4 gives 2, and 2 ^ 4 gives 6 again.
    void ToggleState(PlayerState flags) { currentState = currentState ^ flags; }

    engine::Ref<engine::Rigidbody> playerRigidbody;
    engine::Ref<engine::CapsuleCollider> playerCollider;
    engine::Ref<engine::Transform> playerTransform;
    PlayerState currentState = PlayerState::None;

    // Lets the animation base reach the protected flag helpers. Friendship is not inherited, so
    // concrete animation strategies must go through the forwarders in that base.
    friend class PlayerAnimationStrategy;
};

/// How the state word shows on the character.
class PlayerAnimationStrategy : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerAnimationStrategy>& type);

    virtual void Initialize() = 0;
    /// One fixed step, after the movement's.
    virtual void Execute() = 0;

protected:
    // These four forwarders dereference the movement without a check, so it must be set before an
    // animation strategy uses them.
    bool HasState(PlayerState flags) const { return movementStrategy->HasState(flags); }
    bool HasAnyState(PlayerState flags) const { return movementStrategy->HasAnyState(flags); }
    // Const because the word that changes belongs to the movement, not to this object.
    void AddState(PlayerState flags) const { movementStrategy->AddState(flags); }
    void RemoveState(PlayerState flags) const { movementStrategy->RemoveState(flags); }

    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerMovementStrategy> movementStrategy;
};

/// Runs the movement and then the animation, so that the pose shows the step just made. Either may be unset.
class PlayerController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayerController>& type);

    const engine::Ref<PlayerMovementStrategy>& MovementStrategy() const { return movementStrategy; }
    /// Initialises it at once.
    void SetMovementStrategy(engine::Ref<PlayerMovementStrategy> value);
    const engine::Ref<PlayerAnimationStrategy>& AnimationStrategy() const { return animationStrategy; }
    void SetAnimationStrategy(engine::Ref<PlayerAnimationStrategy> value);

private:
    void OnFirstFrame() override;
    void OnFixedStep(float dt) override;

    engine::Ref<PlayerMovementStrategy> movementStrategy;
    engine::Ref<PlayerAnimationStrategy> animationStrategy;
};

}
