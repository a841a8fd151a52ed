#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Turns a record's JSON text into a save file's text and back. A file is the Base64 of a random
/// initialisation vector followed by the AES-256-CBC ciphertext.
class SaveCodec {
public:
    explicit SaveCodec(std::string_view passPhrase);

    std::string encode(std::string_view plain) const;
    /// The length of what `encode` gives for a plain text of this many bytes.
    static std::size_t encodedSize(std::size_t plainSize);
    /// Nothing when the text is not one that `encode` gives under this pass phrase.
    std::optional<std::string> decode(std::string_view text) const;

    using Key = std::array<unsigned char, 32>;

private:
    Key key_{};
};

} // namespace game
