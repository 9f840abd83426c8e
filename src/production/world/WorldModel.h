#pragma once
#include <map>

#include "core/save/SaveMemberKind.h"
#include "engine/time/DateTime.h"
#include "production/carrier/CarrierModel.h"
#include "production/world/DockModel.h"
#include "production/export/ExportModel.h"
#include "production/factory/FactoryModel.h"
#include "progression/monuments/MonumentModel.h"
#include "progression/quests/QuestModel.h"

namespace vellora {

// One world's record, built from the world's configuration.
class WorldModel {
public:
    // Keyed by dock ordinal, built 1..n.
    using DockMap = std::map<int, DockModel>;
    using CarrierMap = std::map<int, CarrierModel>;
    using FactoryMap = std::map<int, FactoryModel>;
    // Keyed by quest id; quests start in id order.
    using QuestMap = std::map<int, QuestModel>;
    // Keyed by monument ordinal, built 1..n.
    using MonumentMap = std::map<int, MonumentModel>;

    explicit WorldModel(int id);

    // Field.
    int ProgressStars = 0;
    // Properties.
    engine::DateTime SaveTimeStamp; // UTC time of the world's last save
    engine::DateTime LastCloudSync;
    int ID = 0;
    bool Unlocked = false;
    double Coins = 0.0;
    double TotalWorldCoins = 0.0; // earned in the world, the starting amount included
    int MaxQuestID = 0;
    float GameTimeM = 480.0f; // the day clock in minutes
    DockMap Docks;
    CarrierMap Carriers;
    FactoryMap Factories;
    ExportModel Export;
    QuestMap Quests;
    MonumentMap Monuments;

    // Derived, not saved.
    bool IsNew() const;
    int MaxStars() const;
    bool EnoughStarsToUnlock() const;
    bool EnoughCredibilityToUnlock() const;

    template <class Self, class V>
    static void Visit(Self& self, V&& v) {
        v("ProgressStars", self.ProgressStars, SaveMemberKind::Field, SaveMerge::Read);
        v("SaveTimeStamp", self.SaveTimeStamp, SaveMemberKind::Property, SaveMerge::Read);
        v("LastCloudSync", self.LastCloudSync, SaveMemberKind::Property, SaveMerge::Read);
        v("ID", self.ID, SaveMemberKind::Property, SaveMerge::Kept);
        v("Unlocked", self.Unlocked, SaveMemberKind::Property, SaveMerge::Read);
        v("Coins", self.Coins, SaveMemberKind::Coin, SaveMerge::Balance);
        v("TotalWorldCoins", self.TotalWorldCoins, SaveMemberKind::Coin, SaveMerge::Read);
        v("MaxQuestID", self.MaxQuestID, SaveMemberKind::Property, SaveMerge::Read);
        v("GameTimeM", self.GameTimeM, SaveMemberKind::Property, SaveMerge::Read);
        v("Docks", self.Docks, SaveMemberKind::Property, SaveMerge::Read);
        v("Carriers", self.Carriers, SaveMemberKind::Property, SaveMerge::Read);
        v("Factories", self.Factories, SaveMemberKind::Property, SaveMerge::Read);
        v("Export", self.Export, SaveMemberKind::Property, SaveMerge::Read);
        v("Quests", self.Quests, SaveMemberKind::Property, SaveMerge::Special);
        v("Monuments", self.Monuments, SaveMemberKind::Property, SaveMerge::Special);
    }
};

} // namespace vellora
