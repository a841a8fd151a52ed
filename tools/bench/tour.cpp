// The process whose memory the benchmark reads. It stops itself to be read three times: when it has shown
// every screen, when it has warmed up on the strip, and after the races that must add nothing.

#include "bench/tour.h"

#include "bench/rig.h"
#include "command_line.h"
#include "config.h"
#include "data/seconddata.h"
#include "engine/image.h"
#include "platform/asset_folder.h"
#include "scenes/scene_table.h"

#include <csignal>

namespace bench {
namespace {

using namespace game;

/// Long enough for every control to slide in and every speech to be typed.
constexpr int kFramesOnScreen = 8 * engine::kFramesPerSecond;
/// Drawing them all would take half an hour.
constexpr int kFramesPerPicture = 97;

/// Plays the game the long way round, drawing now and then.
class Tour {
public:
    void showEverything()
    {
        for (const Language language : {Language::Greek, Language::English}) {
            auto player = context_.saves.loadRecord<PlayerRecord>();
            player.languagechosen = language;
            context_.saves.saveRecord(player);
            for (const std::string_view scene : sceneNames()) {
                rig_.ask(scene);
                watch();
            }
            race(1);
            showOverlays();
        }
        loadEveryAsset();
    }

    void race(int times)
    {
        for (int count = 0; count < times; ++count)
            rig_.race([this] { frame(); });
    }

private:
    void frame()
    {
        rig_.step();
        if (context_.engine.frame() % kFramesPerPicture == 0)
            rig_.show();
    }

    void watch()
    {
        for (int count = 0; count < kFramesOnScreen; ++count)
            frame();
    }

    void showOverlays()
    {
        GameService& service = *context_.gdata.gameservices;
        for (const engine::Action& open : std::initializer_list<engine::Action>{
                 [&] { service.showAchievements(); },
                 [&] { service.showLeaderboard(config::leaderboardId); },
                 [this] { context_.ads.showInterstitial(); },
                 [this] { context_.ads.showRewardVideo(); },
                 [this] {
                     context_.engine.systemKey({engine::SystemKey::Back, false});
                 },
             }) {
            rig_.settle();
            open();
            watch();
        }
    }

    /// One visit shows one car and one background of many, and a long game shows them all.
    void loadEveryAsset()
    {
        const std::filesystem::path assets = platform::findAssetFolder();
        rig_.settle();
        engine::Group& plane = context_.engine.plane(engine::Plane::Notice);
        for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "images")) {
            if (!file.is_regular_file())
                continue;
            const engine::Owned picture(
                plane.add<engine::Image>(relative(file, assets).string(), kContentSize));
            rig_.show();
        }
        for (const auto& file : std::filesystem::directory_iterator(assets / "audio")) {
            if (file.is_regular_file())
                context_.engine.audio().loadSound(relative(file, assets).string());
        }
    }

    Rig rig_{platform::Headless::Sound::Mixed};
    Context& context_ = rig_.game().context();
};

} // namespace
} // namespace bench

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only declaring an option twice throws
{
    CLI::App program("Shows every screen and races on and on, for the benchmark.", "bench-tour");
    return game::runProgram(program, argc, argv, [] {
        bench::Tour tour;
        tour.showEverything();
        std::raise(SIGSTOP);
        tour.race(bench::kWarmUpRaces);
        std::raise(SIGSTOP);
        tour.race(bench::kMeasuredRaces);
        std::raise(SIGSTOP);
    });
}
