/*
 * Runs the game over a save folder it empties first, and offers a frame's logic, its drawing and a
 * whole race separately. The constructor writes its own records into the saves; ask() settles
 * whatever is showing before it changes scene, and race() builds on ask(), taking one step so that
 * the race is built before a driver joins it.
 */
#include "bench/rig.h"

#include "bench/finish_drawing.h"
#include "data/imprdataoncar.h"
#include "data/seconddata.h"
#include "scenes/scene_names.h"

namespace bench {
namespace {

using namespace game;

constexpr int kLongestRace = 120 * engine::kFramesPerSecond;

} // namespace

std::filesystem::path saveFolder()
{
    return SAVE_FOLDER;
}

std::filesystem::path freshSaveFolder()
{
    std::filesystem::remove_all(saveFolder());
    return saveFolder();
}

Rig::Rig(platform::Headless::Sound sound) : game_({.dataDir = freshSaveFolder(), .sound = sound})
{
    auto player = game_.saves().loadRecord<PlayerRecord>();
    player.languagechosen = Language::English;
    player.driving = {ControlMethod::GearsAndGas, TractionControl::Off};
    game_.saves().saveRecord(player);

    auto parts = game_.saves().loadRecord<FittedParts>();
    parts.buy(PartKind::Nitro, 1, 3);
    game_.saves().saveRecord(parts);
}

void Rig::step()
{
    game_.engine().step();
    // Emptied each frame, so a long run holds one frame's sound rather than all of it.
    samples_.clear();
    game_.phone().mixFrame(samples_);
}

void Rig::show()
{
    platform::Window& window = game_.phone().draw(game_.engine());
    renderer_ = window.renderer();
    finishDrawing(renderer_);
    window.present();
}

void Rig::settle()
{
    while (game_.engine().overlay() || game_.engine().scenes().changing()) {
        // Frames are stepped even with no overlay, since a fade needs them to end.
        if (game_.engine().overlay())
            game_.engine().systemKey({engine::SystemKey::Back, false});
        step();
    }
}

void Rig::ask(std::string_view scene)
{
    settle();
    // Or the language screen and the street race's would pass straight on.
    game_.state().frontEnd.sendfromsettings = true;
    game_.state().series = {};
    game_.engine().scenes().goTo(scene);
}

void Rig::race(const Frame& frame)
{
    ask(scene::kRace);
    step();
    Racer racer(game_);
    // The driver being done is not enough: the loop goes on until gotonextlevel is showing too.
    for (int frames = 0; !racer.over() || !game_.find("gotonextlevel"); ++frames) {
        if (frames == kLongestRace)
            throw std::runtime_error("the race never ends");
        racer.act();
        frame();
    }
}

} // namespace bench
