#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

/// The keys of a phone.
enum class SystemKey { Back, Menu, VolumeUp, VolumeDown };

struct KeyEvent {
    SystemKey key;
    bool down;
};

/// How the system's own bars give way to the game.
enum class SystemUi { LowProfile, ImmersiveSticky };

/// A question in the system's own box.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// Gets the number of the button that was pressed, from 1, or nothing when the alert was dismissed.
    std::function<void(std::optional<int>)> onAnswer;
};

/// What the mail form opens with.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    bool bodyIsHtml = false;
};

/// What the game can ask of the device that it runs on, beyond pictures, sound and storage.
class Device {
public:
    virtual ~Device() = default;

    /// Nothing on a device that is not Android.
    virtual std::optional<int> androidApiLevel() const = 0;
    /// Hides the status bar and the system's buttons, where there are any, and keeps the screen awake.
    virtual void takeOverScreen(SystemUi mode) = 0;

    virtual void showAlert(Engine& engine, Alert alert) = 0;
    virtual void openUrl(std::string_view url) = 0;
    virtual void composeMail(const Mail& mail) = 0;
    virtual void requestExit() = 0;
};

} // namespace engine
