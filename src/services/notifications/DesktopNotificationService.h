#pragma once
#include <string>

namespace vellora {

// The desktop's notification service over the session message bus. Every
// call is harmless without a bus or a service.
class DesktopNotificationService {
public:
    DesktopNotificationService() = delete;

    // False when no message bus or no notification service answers.
    static bool Show(int id, const std::string& title, const std::string& text);
    static void Close(int id);
};

} // namespace vellora
