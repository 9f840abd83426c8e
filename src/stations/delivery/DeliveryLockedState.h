#pragma once

namespace vellora {

// How far a delivery slot is from being bought (DeliveryUI::LockedState).
enum class DeliveryLockedState {
    none = 0,
    unlocked = 1,
    unlockedLast = 2,
    unlockable = 3,
    locked_next = 4,
    locked = 5,
    invisible = 6,
    invisibleFirst = 7,
};

} // namespace vellora
