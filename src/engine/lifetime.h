#pragma once

#include <memory>

namespace engine {

/// Lets others find out whether its holder is still there. Ends with the holder, or earlier on request.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Watch watch() const { return token_; }
    bool ended() const { return !token_; }

    void end() { token_.reset(); }
    /// Ends this life for everyone who watches it, and starts another.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace engine
