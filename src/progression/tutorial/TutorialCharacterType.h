#pragma once

namespace vellora {

// The speaker of a tutorial line. The portrait names it
// TutorialCharacterUI::TutorialCharacterType.
enum class TutorialCharacterType { cool = 0, rich = 1 };

} // namespace vellora
