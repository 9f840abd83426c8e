#pragma once
#include "core/GameData.h"

namespace vellora {

// A station's record in the live save, found once and held while the
// facade's source stays the same (GameData::CurrentSource): a load or a
// world switch makes the next Get find it again, so a held record is never
// one of a replaced save or of the world left behind.
//
//   HeldRecord<DeliveryModel> record_;
//   DeliveryModel* data = record_.Get([&] { return FindSlot(); });
template <class T>
class HeldRecord {
public:
    // find: the record now, or null when the save lacks it.
    template <class Find>
    T* Get(Find&& find) const {
        const GameData::Source source = GameData::CurrentSource();
        if (!(source == source_)) {
            record_ = find();
            source_ = source;
        }
        return record_;
    }

private:
    mutable T* record_ = nullptr;
    mutable GameData::Source source_;
};

} // namespace vellora
