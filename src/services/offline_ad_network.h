#pragma once

#include "data/language.h"
#include "engine/engine.h"
#include "services/ad_network.h"

#include <functional>

namespace game {

/// An ad network that needs no connection: it promotes the maker's own games in turn. Once started it is
/// always ready, because the street economy rests on the doubling.
class OfflineAdNetwork final : public AdNetwork {
public:
    OfflineAdNetwork(engine::Engine& engine, std::function<Language()> language);

    void start(Listener listener, const Settings& settings) override;
    bool canShow(AdType) const override { return listener_ != nullptr; }
    void show(AdType type) override;

private:
    void report(AdPhase phase);

    engine::Engine& engine_;
    std::function<Language()> language_;
    Listener listener_;
    std::size_t adsShown_ = 0;
    engine::Scope scope_;
};

} // namespace game
