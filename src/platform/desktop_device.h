#pragma once

#include "engine/device.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A desktop standing in for the phone's system: alerts, the browser, the mail form and quitting.
class DesktopDevice final : public engine::Device {
public:
    /// Hands a web or mail address to whatever opens it.
    using Opener = std::function<void(const std::string& address)>;

    explicit DesktopDevice(Opener opener) : opener_(std::move(opener)) {}

    bool exitRequested() const { return exitRequested_; }

    std::optional<int> androidApiLevel() const override { return std::nullopt; }
    void takeOverScreen(engine::SystemUi mode) override;
    void showAlert(engine::Engine& engine, engine::Alert alert) override;
    void openUrl(std::string_view url) override { opener_(std::string(url)); }
    void composeMail(const engine::Mail& mail) override;
    void requestExit() override { exitRequested_ = true; }

private:
    Opener opener_;
    bool exitRequested_ = false;
};

} // namespace platform
