#pragma once

#include "data/seconddata.h"
#include "playtest/playtest.h"
#include "scenes/scene_names.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

namespace game {

/// A test that plays the real game, from an empty data folder, through its input.
class Journey : public testing::Test {
protected:
    Journey() { restart(); }

    Playtest& game() { return *game_; }
    SharedState& state() { return game_->state(); }
    /// Ends the run and starts another on the same saves, with `options` as they are now.
    void restart();

    template <class Record>
    Record stored()
    {
        return game_->saves().loadRecord<Record>();
    }
    /// Sets a record up for the test. Screens that are already showing keep their own copies.
    template <class Record, class Change>
    void change(Change change)
    {
        game_->saves().changeRecord<Record>(change);
    }

    void setCoins(Coins coins)
    {
        change<PlayerRecord>([coins](PlayerRecord& player) { player.coins = coins; });
    }

    /// Skips the way to a screen: shows it at once, in English unless a language is stored.
    void open(std::string_view scene);
    /// Runs frames until `done`. Throws if that takes longer than `limit`.
    void stepUntil(const std::function<bool()>& done, int limit = 3600);
    /// Runs until `scene` has faded in.
    void waitFor(std::string_view scene);
    /// Waits until the control with this id is showing and stands still, then taps it.
    void press(std::string_view id);
    /// Taps a control that has no id, by its picture.
    void tapPicture(std::string_view path) { game_->tap(images(path).at(0).centre); }
    /// `press`, then `waitFor`.
    void follow(std::string_view id, std::string_view scene);

    /// 0 for a control that is not showing.
    float alphaOf(std::string_view id);
    std::vector<std::string> texts();
    /// Every shown picture of that path, back to front.
    std::vector<engine::ShownObject> images(std::string_view path);
    /// The files on the channels, in the channels' order.
    std::vector<std::string> sounds();

    TemporaryFolder folder;
    Playtest::Options options{.dataDir = folder.path()};

private:
    std::optional<Playtest> game_;
};

} // namespace game
