/*
 * Opens the window, graphics and sound, and drives the engine in real time until the window closes
 * or the game asks to exit. Sound opens on a second thread while the window is made, and the
 * constructor joins the two. The loop in `run` pumps events, asks the pacer how many steps are
 * due, runs them and draws once.
 */
#include "platform/desktop.h"

#include "engine/frame_pacer.h"
#include "platform/asset_folder.h"
#include "platform/event_pump.h"
#include "platform/heap.h"
#include "platform/openal_output.h"
#include "platform/silent_output.h"

#include <SDL.h>

#include <thread>

namespace platform {
namespace {

std::unique_ptr<engine::SoundOutput> openSound(const std::filesystem::path& assets)
{
    if (auto speakers = OpenAlOutput::openSpeakers(assets))
        return speakers;
    return std::make_unique<SilentOutput>(assets);
}

engine::FramePacer::Seconds now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

// The order of the members matters: `assets_` must be set before the task reads it, and `get()`
// comes after the window so that both open side by side. The task may hold references to the
// parameters because `get()` waits for it, and if the window throws, the future's destructor waits
// too.
Desktop::Desktop(const std::string& title, engine::Size windowSize, Window::Mode mode,
                 const engine::Action& meanwhile)
    : assets_(findAssetFolder()),
      soundOpening_(std::async(
          std::launch::async,
          [&] {
              auto sound =
                  openSound(assets_); // first, because it shuts standard error while it tries the devices
              meanwhile();
              return sound;
          })),
      window_(title, windowSize, mode),
      graphics_(assets_),
      sound_(soundOpening_.get()),
      device_([](const std::string& address) { SDL_OpenURL(address.c_str()); })
{
    returnLargeBlocksToTheSystem();
    window_.setIcon(assets_ / "images/icon.png");
}

engine::Host Desktop::host(engine::Size content, std::uint64_t seed)
{
    return {graphics_, *sound_, device_, engine::ScreenMetrics::fit(content, window_.size()), seed};
}

void Desktop::showFrame(const engine::Engine& engine)
{
    graphics_.drawFrame(engine, window_);
    window_.present();
}

void Desktop::run(engine::Engine& engine)
{
    EventPump events(engine, window_);
    engine::FramePacer pacer;
    for (events.pump(); !events.closed() && !device_.exitRequested(); events.pump()) {
        if (events.minimised()) {
            engine.suspend();
            // Given no event to fill, SDL leaves the one that woke it in the queue, so the next
            // `pump` still handles it.
            SDL_WaitEvent(nullptr);
            continue;
        }
        pacer.setRefreshRate(window_.refreshRate()); // the window may have moved to another display
        const int frames = pacer.framesDue(now());
        if (frames == 0) {
            std::this_thread::sleep_for(pacer.nextFrameAt() - now());
            continue;
        }
        // When several steps are due they run back to back and only the last state is drawn, so a
        // slow display does not slow the game.
        for (int frame = 0; frame < frames; ++frame)
            engine.step();
        showFrame(engine);
    }
}

} // namespace platform
