#pragma once

#include "engine/scope.h"

#include <functional>
#include <vector>

namespace engine {

/// An event that any number of listeners hear, each for as long as its scope lasts.
template <class... Arguments>
class Signal {
public:
    void connect(const Scope& scope, std::function<void(Arguments...)> callback)
    {
        std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.expired(); });
        listeners_.push_back({scope.watch(), std::move(callback)});
    }

    void emit(Arguments... arguments) const
    {
        // A copy, because a listener may connect another.
        for (const Listener& listener : std::vector(listeners_)) {
            if (!listener.owner.expired())
                listener.callback(arguments...);
        }
    }

private:
    struct Listener {
        Lifetime::Watch owner;
        std::function<void(Arguments...)> callback;
    };

    std::vector<Listener> listeners_;
};

} // namespace engine
