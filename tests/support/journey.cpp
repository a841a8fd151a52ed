/*
 * Drives the game for a test and reports what it then shows or plays. Waiting for a screen comes
 * down to stepping the game one frame at a time until a condition holds, so a screen that never
 * arrives ends in an exception, not a hang.
 */
#include "support/journey.h"

namespace game {

void Journey::restart()
{
    game_.reset();
    game_.emplace(options);
}

void Journey::open(std::string_view scene)
{
    if (stored<PlayerRecord>().languagechosen == Language::NotChosen)
        change<PlayerRecord>([](PlayerRecord& player) { player.languagechosen = Language::English; });
    // A scene change already under way is played out first, so that the request below does not cut
    // into it.
    stepUntil([this] { return !game().engine().scenes().changing(); });
    game().engine().scenes().goTo(scene);
    game().step();
}

void Journey::stepUntil(const std::function<bool()>& done, int limit)
{
    // The condition is tested before each frame, so one that already holds costs none. With a
    // limit of 2 it is tested three times around two frames, and the third failure throws.
    for (; !done(); game().step()) {
        if (limit-- == 0)
            throw std::runtime_error("waited in vain on " + game().scene() + " " + game().overlay());
    }
}

void Journey::waitFor(std::string_view scene)
{
    stepUntil([&] { return game().scene() == scene && !game().engine().scenes().changing(); });
}

void Journey::press(std::string_view id)
{
    game().tap(game().waitUntilStill(id));
}

void Journey::follow(std::string_view id, std::string_view scene)
{
    press(id);
    waitFor(scene);
}

float Journey::alphaOf(std::string_view id)
{
    const auto control = game().find(id);
    return control ? control->alpha : 0;
}

std::vector<std::string> Journey::texts()
{
    std::vector<std::string> shown;
    for (const engine::ShownObject& object : game().objects()) {
        if (object.text)
            shown.push_back(*object.text);
    }
    return shown;
}

std::vector<engine::ShownObject> Journey::images(std::string_view path)
{
    std::vector<engine::ShownObject> shown = game().objects();
    // Only an exact match of the path stays, and the order is kept.
    std::erase_if(shown, [path](const engine::ShownObject& object) { return object.image != path; });
    return shown;
}

std::vector<std::string> Journey::sounds()
{
    std::vector<std::string> files;
    for (const engine::ChannelStatus& channel : game().audio())
        files.push_back(channel.file);
    return files;
}

} // namespace game
