/*
 * Builds the engine's host from off-screen graphics, silent or loopback sound, and a device that
 * records addresses in a list. The caller takes the host, steps the engine, then asks for pictures
 * and sound as needed.
 */
#include "platform/headless.h"

#include "platform/asset_folder.h"
#include "platform/heap.h"

namespace platform {

Headless::Headless(engine::Size windowSize, Sound sound)
    : assets_(findAssetFolder()),
      windowSize_(windowSize),
      graphics_(assets_),
      silence_(assets_),
      loopback_(sound == Sound::Mixed ? OpenAlOutput::openLoopback(assets_) : nullptr),
      device_([this](const std::string& address) { opened_.push_back(address); })
{
    returnLargeBlocksToTheSystem();
}

engine::Host Headless::host(engine::Size content, std::uint64_t seed)
{
    // The two outputs are different types, so one is cast to their shared base for the conditional
    // to compile.
    engine::SoundOutput& sound = loopback_ ? static_cast<engine::SoundOutput&>(*loopback_) : silence_;
    return {graphics_, sound, device_, engine::ScreenMetrics::fit(content, windowSize_), seed};
}

Window& Headless::draw(const engine::Engine& engine)
{
    // The window is made at the first draw and kept for later ones.
    if (!window_)
        window_.emplace("", windowSize_, Window::Mode::Offscreen);
    graphics_.drawFrame(engine, *window_);
    return *window_;
}

void Headless::mixFrame(std::vector<float>& samples)
{
    if (loopback_)
        loopback_->mixFrame(samples);
}

} // namespace platform
