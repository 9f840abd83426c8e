#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/Vec3.h"

namespace vellora::engine {
class ParticleSystem;
class SortingGroup;
class TextMesh;
} // namespace vellora::engine

namespace vellora {

// Sorts a y-sorted world object once: when enabled, when the world's objects
// have been built (with updateWithLateInit) and whenever its owner asks.
// Lower objects are drawn in front (LayerHelper).
//
//   auto* layer = pile->AddComponent<InitialLayerHelper>();   // sorts now
//   layer->updateWithLateInit = true;                          // and once the world stands
//   ...
//   layer->SetLayerForCurrentPosition();                        // after moving it
//
// Its template is built by content/PrefabParts.cpp and content/characters/CharacterPrefab.cpp.
class InitialLayerHelper : public engine::Component {
public:
    // A pooled character, sorted by its position through its CharacterHandler.
    bool isCharacter = false;
    // Sorted each by its own height; empty: the object's own renderer (see
    // SetLayerForCurrentPosition).
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    // Its position is used instead of the object's.
    engine::Ref<engine::GameObject> layerOrderReferencePoint;
    // Added to the y used (a negative value brings the object forward).
    float relocateReferencePosition_deltaY = 0.0f;
    // Set by SetLayerForPosition: the position used instead of the object's.
    engine::Vec3 manualPos;
    bool overridePos = false;
    // Sort again once the world's objects have been built.
    bool updateWithLateInit = false;
    // Do not sort when enabled.
    bool disableOnEnableLayerSet = false;

    // The reference is the reference point, else the manual position, else
    // the object (or each listed renderer). With no renderers listed, or on
    // an object with a sorting group, particles or a world label, the order
    // goes to the first of its label, sorting group, sprite and particles;
    // otherwise every listed renderer gets the order of its own height.
    void SetLayerForCurrentPosition();
    // By the character's position for a character, else as above.
    void UpdateLayer();
    void SetLayerForPosition(engine::Vec3 manualPos);
    // The order of the character on the same object from its feet; nothing
    // without one.
    void SetLayerForCharacter();
    // The one-time sorter on the object, if any; a ContinuousLayerHelper,
    // which derives from this class, is not one.
    static InitialLayerHelper* OneTimeSorter(const engine::GameObject& go);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void LateInit();
    float ReferenceY(const engine::Transform& own) const;
    // The object's own sorted components, found again only when its
    // components changed: a moving object is sorted every frame.
    struct Own {
        int componentCount = -1;
        int found = 0; // how many of the four were there
        engine::Ref<engine::TextMesh> label;
        engine::Ref<engine::SortingGroup> group;
        engine::Ref<engine::ParticleSystem> particles;
        engine::Ref<engine::SpriteRenderer> sprite;
    };
    const Own& OwnComponents();
    Own own_;
};

} // namespace vellora
