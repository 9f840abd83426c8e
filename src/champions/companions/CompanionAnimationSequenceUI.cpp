/*
 * Looks up one point of an ambient walk by index, logging an error and falling back when the index
 * is out of range.
 */
#include "champions/companions/CompanionAnimationSequenceUI.h"

#include <string>

#include "core/LogHelper.h"

namespace vellora {

CompanionAnimationSequencePointHelper* CompanionAnimationSequenceUI::GetSequencePoint(int pos) const {
    if (pos >= 0 && pos < SequenceLength()) return positions[static_cast<size_t>(pos)].get();
    LogHelper::LogError("CompanionAnimationSequence Point not defined for pos: " + std::to_string(pos) +
                        "\nTotal amount configured sequence points: " + std::to_string(SequenceLength()));
    // A negative pos lands here too: -1 with three points gives the third.
    return positions.empty() ? nullptr : positions.back().get();
}

} // namespace vellora
