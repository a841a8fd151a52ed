#pragma once

#include "engine/engine.h"

#include <gmock/gmock.h>

/// A renderer that keeps the triangles it is given. Every character is as wide as the text size.
class FakeGraphics final : public engine::Graphics {
public:
    /// The upright box around the triangles of each `fill`, in pixels.
    std::vector<engine::Rect> boxes;
    /// How often the width of a letter has been asked for.
    std::size_t advances = 0;

    const engine::Texture& picture(std::string_view) override { return texture_; }
    float advance(engine::Font, char32_t) override
    {
        ++advances;
        return 1;
    }
    const engine::Glyph& glyph(engine::Font, int pixelSize, char32_t character) override
    {
        const auto side = static_cast<float>(pixelSize);
        glyph_ = {character == U' ' ? nullptr : &texture_, {0, 0, 1, 1}, {0, -side / 2, side, side / 2}};
        return glyph_;
    }
    void clipTo(engine::Rect) override {}
    void fill(std::span<const engine::Vertex> triangles, const engine::Brush&) override
    {
        auto box = engine::Rect::from(triangles.front().position, {});
        for (const engine::Vertex& vertex : triangles) {
            const auto [x, y] = vertex.position;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
        boxes.push_back(box);
    }

private:
    engine::Texture texture_{.pixels = {8, 8}};
    engine::Glyph glyph_;
};

/// A loudspeaker that notes what it is told. Every sound lasts 105 ms, except "missing".
class FakeSound final : public engine::SoundOutput {
public:
    std::vector<std::string> log;
    float lastGain = 0;
    bool lastPaused = false;

    engine::ExactMilliseconds load(const std::string& path, bool) override
    {
        return engine::Milliseconds{path == "missing" ? 0 : 105};
    }
    void start(int, const engine::Sound& sound, engine::ExactMilliseconds position, bool) override
    {
        log.push_back(sound.path + " from " + std::to_string(static_cast<int>(position.count())));
    }
    void control(int, float gain, bool paused) override
    {
        lastGain = gain;
        lastPaused = paused;
    }
    void stop(int) override { log.emplace_back("stop"); }
    void update() override {}
};

/// A device on which nothing happens.
class FakeDevice final : public engine::Device {
public:
    std::optional<int> androidApiLevel() const override { return std::nullopt; }
    void takeOverScreen(engine::SystemUi) override {}
    void showAlert(engine::Engine&, engine::Alert) override {}
    void openUrl(std::string_view) override {}
    void composeMail(const engine::Mail&) override {}
    void requestExit() override {}
};

/// A test of an engine that runs on the fakes, with a log of what its callbacks saw.
class FakePhone : public testing::Test {
protected:
    using Log = std::vector<std::string>;
    static constexpr engine::Size kScreen{960, 640};

    engine::Group& view() { return phone.plane(engine::Plane::Front); }
    engine::Shape& addBox(engine::Rect area) { return view().add<engine::Shape>(area, engine::kWhite); }

    void step(int frames = 1)
    {
        for (; frames > 0; --frames)
            phone.step();
    }
    /// One finger event, and the frame that delivers it.
    void touch(engine::TouchPhase phase, engine::Vec2 point, int finger = 0)
    {
        phone.touch(finger, phase, point);
        step();
    }
    void tap(engine::Vec2 point)
    {
        touch(engine::TouchPhase::Began, point);
        touch(engine::TouchPhase::Ended, point);
    }
    /// The box of everything that is drawn, in pixels.
    std::vector<engine::Rect> draw(engine::Size surface = kScreen)
    {
        phone.draw(surface);
        return std::exchange(graphics.boxes, {});
    }

    /// An action that logs "name@frame".
    engine::Action note(const std::string& name)
    {
        return [this, name] { log_.push_back(name + "@" + std::to_string(phone.frame())); };
    }
    /// Makes `node` log "name began" and so on.
    void listen(engine::Node& node, const std::string& name, engine::TouchReply reply)
    {
        node.onTouch([this, name, reply](const engine::Touch& touch) {
            constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
            log_.push_back(name + kPhases.at(static_cast<std::size_t>(touch.phase)));
            return reply;
        });
    }
    /// What has been logged since the last call.
    Log heard() { return std::exchange(log_, {}); }

private:
    Log log_;

protected:
    FakeGraphics graphics;
    FakeSound sound;
    FakeDevice device;
    engine::Engine phone{{graphics, sound, device, engine::ScreenMetrics::fit(kScreen, kScreen), 1}};
    engine::Scope scope{phone.scheduler()};
};
