#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace vellora {
namespace engine {
class GameObject;
class Text;
} // namespace engine
class ChampionModel;

// The sort button of a card grid (assign, collection or battle window): each
// tap moves to the grid's next key and orders the cards again, highest first.
//
// Its template is built by content/windows/ChampionCardPrefabs.cpp.
class CardSortButtonUI : public engine::Component {
public:
    enum class Type { AssignWindow = 0, CollectionWindow = 1, BattleWindow = 2 };
    // Rarity has no sort.
    enum class CurrentSort {
        EconomyBoost = 0,
        IsAssigned = 1,
        Level = 2,
        Rarity = 3,
        CanUpgrade = 4,
        BattlePower = 5,
        DefensePower = 6,
        AttackPower = 7
    };

    engine::Ref<engine::GameObject> sortGrid;
    engine::Ref<engine::Text> titleText;
    Type sortType = Type::AssignWindow;
    CurrentSort currentSort = CurrentSort::IsAssigned;

    void SortClick();
    void NextState();
    // Orders the grid by the current key and names it in the title.
    void UpdateUI();

    // The key that follows in the type's cycle; Level for a key outside it.
    static CurrentSort Next(Type type, CurrentSort sort);
    static CurrentSort StartKey(Type type);
    // The key's name, empty for a combination without a sort.
    static std::string Name(Type type, CurrentSort sort);
    // The sort keys of one champion, compared highest first; none for a
    // combination without a sort.
    static std::optional<std::vector<double>> Keys(Type type, CurrentSort sort, const ChampionModel& champion);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora
