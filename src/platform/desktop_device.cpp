#include "platform/desktop_device.h"

#include "engine/engine.h"
#include "platform/alert_dialog.h"

#include <SDL.h>

namespace platform {
namespace {

/// Percent-encodes everything that could mean something in a `mailto:` address.
std::string escaped(std::string_view text)
{
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string result;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (kPlain.find(character) != std::string_view::npos)
            result += character;
        else
            result += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return result;
}

} // namespace

void DesktopDevice::takeOverScreen(engine::SystemUi)
{
    SDL_DisableScreenSaver(); // a desktop has no bars of the kind to hide
}

void DesktopDevice::showAlert(engine::Engine& engine, engine::Alert alert)
{
    engine.open<AlertDialog>(std::move(alert));
}

void DesktopDevice::composeMail(const engine::Mail& mail)
{
    // A mailto: address has no way to say that the body is HTML.
    std::string address = "mailto:" + escaped(mail.to) + "?subject=" + escaped(mail.subject);
    if (!mail.body.empty())
        address += "&body=" + escaped(mail.body);
    opener_(address);
}

} // namespace platform
