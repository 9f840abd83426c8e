/*
 * Answers what stands at a delivery slot, how it looks and how long its cycle takes, from tables
 * that do not change once built. A dock leads to its kind and a slot to its producer type; the
 * producer type then selects ship template, add-on picture, highest look level and cycle length,
 * while mine and pump templates are found by slot directly. Missing entries yield a fallback or an
 * empty text instead of failing. The cycle length is the one answer that also depends on the state
 * of the game.
 */
#include "production/delivery/DeliveryCatalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/LogHelper.h"
#include "core/device/PlatformHelper.h"
#include "production/world/WorldCatalog.h"

namespace vellora {
namespace {

using Key = DeliveryCatalog::SlotKey;
using DockKey = std::pair<int, int>;
using P = DeliveryProducerType;

// Rows stay in a list beside the map because the map sorts by key and would lose the order in
// which they were added.
struct ProducerRow {
    Key key;
    P type;
};

// Every slot the world rows count must have a type; gaps only show in the log.
void CheckProducerTypes(const std::map<Key, P>& types) {
    // Runs once, while the static map in ProducerTypes is being built. It therefore works on the
    // map passed in: calling ProducerTypes from here would re-enter an unfinished initialisation.
    if (!PlatformHelper::IsDesktop()) return;
    for (int world = 1; world <= WorldCatalog::DefinedWorlds; ++world)
        for (const auto& [dock, slots] : WorldCatalog::GetWorldConfig(world).AmountStationsPerDock)
            for (int slot = 1; slot <= slots; ++slot)
                if (!types.count({world, dock, slot}))
                    LogHelper::LogError("[DeliveryCatalog] Producer type not configured for world " +
                                        std::to_string(world) + " dock " + std::to_string(dock) + " shipOrd " +
                                        std::to_string(slot));
}

// In the order the rows were added: the fallback takes the first row of a world.
const std::vector<ProducerRow>& ProducerRows() {
    static const std::vector<ProducerRow> rows = [] {
        std::vector<ProducerRow> r;
        // The position in the list is the slot number, counted from 1: in the row for world 1 dock
        // 2, ShipG is slot 2. Inserting a type in the middle moves all later slots of that dock.
        auto add = [&r](int world, int dock, std::initializer_list<P> types) {
            int slot = 1;
            for (P t : types) r.push_back({{world, dock, slot++}, t});
        };
        // The first entry of each world doubles as its fallback: ShipA for world 1, MineA for
        // world 2, PumpA for world 3. Reordering the rows or the first list of a world changes
        // what its missing slots show.
        add(1, 1, {P::ShipA, P::ShipB, P::ShipD, P::ShipI, P::ShipH});
        add(1, 2, {P::ShipF, P::ShipG, P::ShipD, P::ShipI, P::ShipE, P::ShipH, P::ShipC});
        add(2, 1, {P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA, P::MineA});
        add(2, 2, {P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB, P::MineB});
        add(2, 3, {P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC, P::MineC});
        add(3, 1, {P::PumpA, P::PumpA, P::PumpA, P::PumpA, P::PumpA, P::PumpA});
        add(3, 2, {P::ShipA, P::ShipG, P::ShipD, P::ShipI, P::ShipE, P::ShipC});
        add(3, 3, {P::PumpB, P::PumpB, P::PumpB, P::PumpB, P::PumpB, P::PumpB});
        return r;
    }();
    return rows;
}

const std::map<Key, P>& ProducerTypes() {
    static const std::map<Key, P> types = [] {
        std::map<Key, P> m;
        // emplace keeps the first row if a key is added twice; a later duplicate has no effect on
        // the lookup.
        for (const auto& row : ProducerRows()) m.emplace(row.key, row.type);
        CheckProducerTypes(m);
        return m;
    }();
    return types;
}

const std::map<DockKey, DeliveryType>& DeliveryTypes() {
    // The kind is not derived from the producer types, so a new dock needs a row here as well as
    // in ProducerRows. Kinds can differ within a world: in world 3, dock 2 takes ships between two
    // pump docks.
    static const std::map<DockKey, DeliveryType> types = {
        {{1, 1}, DeliveryType::Ship}, {{1, 2}, DeliveryType::Ship}, {{2, 1}, DeliveryType::Mine},
        {{2, 2}, DeliveryType::Mine}, {{2, 3}, DeliveryType::Mine}, {{3, 1}, DeliveryType::Pump},
        {{3, 2}, DeliveryType::Ship}, {{3, 3}, DeliveryType::Pump},
    };
    return types;
}

// ShipI is "_8": the numbering skips 7.
const std::map<P, std::string>& ShipPrefabs() {
    // The ShipA row has to stay: GetDeliveryStationPrefabName falls back to it with at(), which
    // throws when the key is absent.
    static const std::map<P, std::string> prefabs = {
        {P::ShipA, "DeliveryLogPrefab_1"},  {P::ShipB, "DeliveryShipPrefab_0"}, {P::ShipC, "DeliveryShipPrefab_1"},
        {P::ShipD, "DeliveryShipPrefab_2"}, {P::ShipE, "DeliveryShipPrefab_3"}, {P::ShipF, "DeliveryShipPrefab_4"},
        {P::ShipG, "DeliveryShipPrefab_5"}, {P::ShipH, "DeliveryShipPrefab_6"}, {P::ShipI, "DeliveryShipPrefab_8"},
    };
    return prefabs;
}

// Only the rows of mine and pump docks are ever read.
const std::map<Key, std::string>& StationPrefabs() {
    static const std::map<Key, std::string> prefabs = [] {
        std::map<Key, std::string> m;
        auto add = [&m](int world, int dock, int slots, const char* name) {
            // Gives slots 1 to `slots` of a dock the same template, so the call for world 2 dock 2
            // makes eight keys that all name Mine_1_c.
            for (int slot = 1; slot <= slots; ++slot) m.emplace(Key{world, dock, slot}, name);
        };
        add(1, 1, 6, "Mine_1");
        add(1, 2, 8, "Mine_1");
        add(2, 1, 8, "Mine_1");
        add(2, 2, 8, "Mine_1_c");
        add(2, 3, 8, "Mine_1_b");
        add(3, 1, 6, "Pump_1");
        add(3, 2, 6, "Mine_1");
        add(3, 3, 6, "Pump_2");
        return m;
    }();
    return prefabs;
}

// Index = look level. Types without rows of their own show these.
const std::array<const char*, 14> AddonsFallback = {
    "log_sail_active",  "lifebuoy",         "Motor_iso",        "Motor_iso",        "motor2_iso",
    "motor2_iso",       "motor3_iso",       "motor3_iso",       "Speed_Motor1_iso", "Speed_Motor1_iso",
    "Speed_Motor2_Iso", "Speed_Motor2_Iso", "Speed_Motor3_Iso", "Speed_Motor3_Iso",
};

// Only ShipA has rows of its own, and they differ from the fallback at level 1 alone:
// water_carnister_iso where other types show lifebuoy.
const std::map<std::pair<P, int>, std::string>& ShipAddons() {
    static const std::map<std::pair<P, int>, std::string> addons = [] {
        std::map<std::pair<P, int>, std::string> m;
        for (int level = 0; level < static_cast<int>(AddonsFallback.size()); ++level)
            m.emplace(std::pair{P::ShipA, level}, level == 1 ? "water_carnister_iso" : AddonsFallback[level]);
        return m;
    }();
    return addons;
}

const std::map<P, int>& MaxVisualLevels() {
    // ShipI has no row: its look never changes.
    static const std::map<P, int> levels = {
        {P::ShipA, 14}, {P::ShipB, 14}, {P::ShipC, 14}, {P::ShipD, 14}, {P::ShipE, 14}, {P::ShipF, 14}, {P::ShipG, 14},
        {P::ShipH, 14}, {P::MineA, 4},  {P::MineB, 4},  {P::MineC, 4},  {P::PumpA, 4},  {P::PumpB, 4},
    };
    return levels;
}

// caps wins when both flags are set, and with neither the text comes back unchanged. The lambdas
// take unsigned char because toupper and tolower are undefined for negative values other than EOF.
std::string Cased(std::string text, bool caps, bool lowercase) {
    if (caps) std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    else if (lowercase)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

DeliveryType DeliveryCatalog::GetDeliveryTypePerWorld(int worldID, int dockOrd) {
    const auto& types = DeliveryTypes();
    if (auto it = types.find({worldID, dockOrd}); it != types.end()) return it->second;
    // Logged on each call, not once, so code that asks every frame about an unconfigured dock also
    // logs every frame.
    LogHelper::LogError("Delivery type for world " + std::to_string(worldID) +
                        " not defined. returning Fallback DeliveryShip");
    return DeliveryType::Ship;
}

namespace {
// World 1 dock 1 has five slots, so slot 6 finds no row and takes the world's first one, ShipA. An
// unknown dock of a known world ends the same way. Slot 0 is tested before the fallback, otherwise
// it would look like a real producer.
P LookUpProducerType(int worldID, int dock, int producerOrd) {
    const auto& types = ProducerTypes();
    if (auto it = types.find({worldID, dock, producerOrd}); it != types.end()) return it->second;
    if (producerOrd == 0) return P::Undefined;
    for (const auto& row : ProducerRows())
        if (std::get<0>(row.key) == worldID) return row.type;
    return P::Undefined;
}

// Every slot's cycle asks for its type every frame: the answers for the
// worlds, docks and slots of the tables are worked out once.
struct DenseProducerTypes {
    // The sizes include index 0, so the table holds worlds 0 to 4, docks 0 to 3 and slots 0 to 8.
    // Keys beyond them are still answered by LookUpProducerType with the same rules; raising the
    // sizes affects speed, not results.
    static constexpr int Worlds = 5, Docks = 4, Slots = 9;
    std::array<P, Worlds * Docks * Slots> types{};
    DenseProducerTypes() {
        for (int w = 0; w < Worlds; ++w)
            for (int d = 0; d < Docks; ++d)
                for (int o = 0; o < Slots; ++o) types[Index(w, d, o)] = LookUpProducerType(w, d, o);
    }
    // Has to be checked before Index, which does not notice a coordinate out of range: (1, 1, 9)
    // and (1, 2, 0) both give 54.
    static bool Covers(int w, int d, int o) {
        return w >= 0 && w < Worlds && d >= 0 && d < Docks && o >= 0 && o < Slots;
    }
    static size_t Index(int w, int d, int o) { return static_cast<size_t>((w * Docks + d) * Slots + o); }
};
} // namespace

DeliveryProducerType DeliveryCatalog::GetDeliveryProducerType(int worldID, int dock, int producerOrd) {
    // Built on the first call, which also builds the producer tables and runs their check. After
    // that a covered key costs one array read instead of a map search.
    static const DenseProducerTypes dense;
    if (DenseProducerTypes::Covers(worldID, dock, producerOrd))
        return dense.types[DenseProducerTypes::Index(worldID, dock, producerOrd)];
    return LookUpProducerType(worldID, dock, producerOrd);
}

DeliveryProducerType DeliveryCatalog::GetDeliveryProducerType(const SlotKey& key) {
    return GetDeliveryProducerType(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

float DeliveryCatalog::GetTotalTimePerDeliveryType(DeliveryProducerType type) {
    // Read anew on each call, so a value kept by a caller can go out of date: in world 1 ShipH
    // takes 4 seconds before the first counted delivery and 24 after it.
    if (GameData::CurrentWorldID() == 1 && GameData::Data().Statistics.DeliveriesCount < 1) return 4.0f;
    switch (type) {
    case P::ShipA: return 8.0f;
    case P::ShipB: return 10.0f;
    case P::ShipC: return 12.0f;
    case P::ShipD: return 20.0f;
    case P::ShipE: return 18.0f;
    case P::ShipF: return 22.0f;
    case P::ShipG: return 14.0f;
    case P::ShipH: return 24.0f;
    case P::ShipI: return 16.0f;
    case P::MineA:
    case P::MineB:
    case P::MineC:
    case P::PumpA:
    case P::PumpB: return 6.0f;
    // Undefined ends up here, so even slot 0 has a cycle of 10 seconds and not 0.
    default: return 10.0f;
    }
}

int DeliveryCatalog::GetMaxVisualLevel(DeliveryProducerType type, int) {
    const auto& levels = MaxVisualLevels();
    const auto it = levels.find(type);
    // ShipI and Undefined have no row and give 0.
    return it != levels.end() ? it->second : 0;
}

std::string DeliveryCatalog::GetDeliveryShipAddon(DeliveryProducerType type, int level) {
    // Clamping comes first because the level is used as an index into AddonsFallback below: -3
    // becomes 0 and 20 becomes 13.
    level = std::clamp(level, 0, static_cast<int>(AddonsFallback.size()) - 1);
    const auto& addons = ShipAddons();
    if (auto it = addons.find({type, level}); it != addons.end()) return it->second;
    return AddonsFallback[static_cast<size_t>(level)];
}

std::string DeliveryCatalog::GetDeliveryShipAddon(int worldID, int dockOrd, int shipOrd, int level) {
    return GetDeliveryShipAddon(GetDeliveryProducerType(worldID, dockOrd, shipOrd), level);
}

std::string DeliveryCatalog::GetDeliveryStationPrefabName(int worldID, int dockOrd, int deliveryOrd) {
    // An unconfigured dock is treated as a ship dock here. World 2 dock 9 slot 1 gets kind Ship,
    // then producer type MineA from the world's first row; MineA has no ship template, so the
    // result is ShipA's DeliveryLogPrefab_1.
    switch (GetDeliveryTypePerWorld(worldID, dockOrd)) {
    case DeliveryType::Mine:
    case DeliveryType::Pump: {
        const auto& prefabs = StationPrefabs();
        // World 2 dock 2 slot 3 gives Mine_1_c, while slot 9 of that dock has no row and yields
        // the empty name, which the caller has to expect.
        if (auto it = prefabs.find({worldID, dockOrd, deliveryOrd}); it != prefabs.end()) return it->second;
        LogHelper::LogError("Delivery Station not defined for world:" + std::to_string(worldID) +
                            " dock:" + std::to_string(dockOrd) + " shipord:" + std::to_string(deliveryOrd));
        return {};
    }
    case DeliveryType::Ship: {
        const auto& prefabs = ShipPrefabs();
        const auto it = prefabs.find(GetDeliveryProducerType(worldID, dockOrd, deliveryOrd));
        return it != prefabs.end() ? it->second : prefabs.at(P::ShipA);
    }
    default: return {};
    }
}

std::string DeliveryCatalog::GetDeliveryStationPrefabName(const SlotKey& key) {
    return GetDeliveryStationPrefabName(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

std::string DeliveryCatalog::GetDeliveryTypeLocationWording(int worldID, int dockOrd, bool attachNumber,
                                                            bool /*singular*/, bool caps, bool lowercase) {
    std::string text;
    switch (GetDeliveryTypePerWorld(worldID, dockOrd)) {
    case DeliveryType::Ship: text = "Dock"; break;
    case DeliveryType::Mine:
    case DeliveryType::Pump: text = "Beach"; break;
    default: break;
    }
    // The case is applied before the number is added. World 3 dock 1 with caps and attachNumber
    // gives "BEACH 1".
    text = Cased(std::move(text), caps, lowercase);
    if (attachNumber) text += " " + std::to_string(dockOrd);
    return text;
}

std::string DeliveryCatalog::GetDeliveryTypeName(int worldID, int dockOrd, int ord, bool attachNumber, bool singular,
                                                 bool caps, bool lowercase) {
    std::string text;
    // The word depends on the dock alone; ord is not looked up and serves just as the number
    // appended. World 3 dock 2 with ord 4, plural, lowercase and attachNumber gives "ships 4".
    switch (GetDeliveryTypePerWorld(worldID, dockOrd)) {
    case DeliveryType::Ship: text = singular ? "Ship" : "Ships"; break;
    case DeliveryType::Mine: text = singular ? "Mine" : "Mines"; break;
    case DeliveryType::Pump: text = singular ? "Pump" : "Pumps"; break;
    default: break;
    }
    text = Cased(std::move(text), caps, lowercase);
    if (attachNumber) text += " " + std::to_string(ord);
    return text;
}

} // namespace vellora
