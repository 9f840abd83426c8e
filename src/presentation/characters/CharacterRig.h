#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace vellora {

// The paper doll every person of the world is drawn with: sprite renderers
// whose hair, mask, glasses, clothes and face sprites are swapped at run
// time, and an animator whose parameters pose the body (walking, running,
// falling back, arms up, throws, the megaphone raised). Dressing fills the
// slots and lists, then Initialize shows them together.
//
//   rig->hair = SpriteLoader::GetOutfitSprite("Leaky");
//   rig->baseOutfitName = "carrier_person_1";
//   rig->clothes = {...};
//   rig->Initialize();
//   rig->SetExpression("Default_2", true);
//   rig->animator->SetBool(CharacterRig::Walk, true);
//
// Its template is built by content/characters/CharacterPrefab.cpp.
class CharacterRig : public engine::Component {
public:
    // The clothes parts, in the order the sheets list them.
    static constexpr std::array<std::string_view, 12> PartNames = {"ArmL",     "ArmR",  "Finger",  "ForearmL",
                                                                   "ForearmR", "HandL", "HandR",   "Leg",
                                                                   "Pelvis",   "Shin",  "SleeveR", "Torso"};

    // The animator's parameters: bools, and the two throws also as triggers.
    static constexpr std::string_view Ready = "Ready";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Walk = "Walk";
    static constexpr std::string_view Megafon = "Megafon";
    static constexpr std::string_view WelcomeCustomers = "WelcomeCustomers";
    static constexpr std::string_view Waiting = "Waiting";
    static constexpr std::string_view DieBack = "DieBack";
    static constexpr std::string_view Climb = "Climb";
    static constexpr std::string_view Throw_1 = "Throw_1";
    static constexpr std::string_view Throw_2 = "Throw_2";
    static constexpr std::array<std::string_view, 10> BoolParameters = {
        Ready, Run, Walk, Megafon, WelcomeCustomers, Waiting, DieBack, Climb, Throw_1, Throw_2};

    struct Expression {
        std::string name;
        const engine::Sprite* eyebrows = nullptr;
        const engine::Sprite* eyes = nullptr;
        const engine::Sprite* mouth = nullptr;
    };
    // One renderer of a clothes part; several slots may share a part (both
    // legs draw "Leg").
    struct ClothesSlot {
        std::string part;
        engine::Ref<engine::SpriteRenderer> renderer;
    };
    // The joints the poses turn; each may be missing.
    struct Joints {
        engine::Ref<engine::GameObject> body; // turns about the feet
        engine::Ref<engine::GameObject> legL, legR, shinL, shinR;
        engine::Ref<engine::GameObject> armL, armR, forearmL, forearmR;
    };

    // Slots, one sprite each or nothing.
    const engine::Sprite* hair = nullptr;
    const engine::Sprite* mask = nullptr;
    const engine::Sprite* glasses = nullptr;
    engine::Ref<engine::SpriteRenderer> hairRenderer, maskRenderer, glassesRenderer;

    // The sprites the clothes slots pick from, by baseOutfitName + "_" + part.
    std::vector<const engine::Sprite*> clothes;
    std::string baseOutfitName;
    std::vector<ClothesSlot> clothesSlots;

    // Named after the face types; the current one's name.
    std::vector<Expression> expressions;
    std::string expression = "Default";
    engine::Ref<engine::SpriteRenderer> eyebrowsRenderer, eyesRenderer, mouthRenderer;

    // The megaphone prop.
    engine::Ref<engine::GameObject> megafon;
    // The child every picture of the rig hangs under.
    engine::Ref<engine::GameObject> parts;
    engine::Ref<engine::Animator> animator;
    Joints joints;

    // Puts the slots and the clothes on their renderers and shows the
    // current expression again, eyes included.
    void Initialize();
    // Shows the expression of exactly that name (the eyes only with
    // changeEyes); an unknown name changes nothing. A rig with fewer than
    // three expressions refuses, with an error.
    void SetExpression(std::string_view expression, bool changeEyes);
    // Shows or hides the megaphone, when there is one.
    void MegafonIsActive(bool active);

    // The clothes sprite a slot of that part takes; null when the list has none.
    const engine::Sprite* ClothesFor(std::string_view part) const;

protected:
    void LateUpdate() override;

private:
    struct Pose {
        float bodyAngle = 0, bodyLift = 0;
        float legL = 0, legR = 0, shinL = 0, shinR = 0;
        float armL = 0, armR = 0, forearmL = 0, forearmR = 0;
        // Field by field as the joints compare them (0 and -0 alike, NaN never).
        bool operator==(const Pose&) const = default;
    };
    Pose PoseNow(float dt);
    void Apply(const Pose& pose);
    bool Param(engine::Animator::ParameterName name) const { return animator && animator->GetBool(name); }

    // The animator's parameters as last read, and its version then (0: none
    // set, so all false).
    struct Seen {
        uint64_t version = 0;
        bool dead = false, climb = false, run = false, walk = false, megafon = false;
    };
    Seen seen_;
    std::optional<Pose> applied_; // the pose the joints were last given
    float stride_ = 0.0f;         // phase of walking and running, radians
    float fallen_ = 0.0f;         // 0 standing .. 1 lying on the back
    float cheering_ = -1.0f;      // seconds of arms up, or -1
    std::array<float, 2> throwing_{-1.0f, -1.0f};
};

} // namespace vellora
