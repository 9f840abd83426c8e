#pragma once

namespace vellora {
namespace engine {
class RectTransform;
class Transform;
} // namespace engine
class MessagesWindow;

// The news inbox's content (a scroll list of messages with the two read
// markers and the "up to date" notice), the message template
// ("NewsMessagePrefab") and the news button with its unread badge.
class NewsPrefab {
public:
    NewsPrefab() = delete;

    static constexpr const char* MessageTemplate = "NewsMessagePrefab";

    static void Register();
    static void WindowContent(MessagesWindow& window, engine::RectTransform* content);
    // The main screen's news button ("NewsButton") under the island canvas.
    static void BuildNewsButton(engine::Transform* parent, float top);
    // The unread badge at the top right of another button (the settings one).
    static void BuildBadge(engine::Transform* button);
};

} // namespace vellora
