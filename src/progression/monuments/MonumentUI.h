#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/Vec3.h"

namespace vellora {
namespace engine {
class Animator;
class ParticleSystem;
class TextMesh;
} // namespace engine
class LockedPanelUI;
class MonumentModel;
class ObjectSwitcherHelper;

// A monument on the island: hidden before the first star, under fog with
// its lock while it needs stars or quests, idle with the build-now badge
// when the next stage pays, or building with the countdown above it and
// the done marker once due. A tap opens the monument window.
class MonumentUI : public engine::Component {
public:
    enum class State { None = 0, Locked = 1, Hidden = 2, Idle = 3, InProgress = 4 };

    engine::Ref<engine::GameObject> timerPanel;
    engine::Ref<engine::TextMesh> timerText;
    engine::Ref<engine::Animator> buildNowPanel; // bool "active"
    engine::Ref<engine::GameObject> viewFocusPoint;
    engine::Ref<LockedPanelUI> lockedPanel;
    // Index 0 the base, index k the look after stage k.
    std::vector<engine::Ref<ObjectSwitcherHelper>> visualLevels;
    engine::Ref<engine::Animator> donePanelAnimator; // bool "active"
    engine::Ref<engine::ParticleSystem> doneParticles;
    // Entry k - 1 plays while stage k is built.
    std::vector<engine::Ref<engine::ParticleSystem>> buildParticles;
    std::vector<engine::Ref<engine::Animator>> fog; // bool "show"

    State currentState = State::None;
    int worldID = 0;
    int monumentOrd = 0;

    // Looked up at each use: a server override may replace the record.
    MonumentModel* monument() const;

    void Init(int worldID, int monumentOrd);
    void UpdateTimed();
    void SetVisualState(State newState);
    void UpdateTimePanel();
    void UpdateBuildPanel();
    // The looks up to the current stage.
    void UpdateBuildingStage();
    void OnBuildingClick();
    engine::Vec3 GetViewFocusPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool LockedByStars() const;
    void DoneMarker(bool on);
    void LockOff();
    void Fog(bool show);
    void BuildParticles(int level);
    void VisualLevels(int level);

    bool lockedByStars_ = false;
};

} // namespace vellora
