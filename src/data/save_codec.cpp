#include "data/save_codec.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

/// Of the cipher's blocks, and so of the initialisation vector.
constexpr std::size_t kBlockSize = 16;

enum class Way { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> cipher(Way way, const SaveCodec::Key& key, std::string_view iv,
                                  std::string_view input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), bytesOf(iv),
                                        static_cast<int>(way)) == 1 &&
                      EVP_CipherUpdate(context.get(), bytesOf(output), &body, bytesOf(input),
                                       static_cast<int>(input.size())) == 1 &&
                      EVP_CipherFinal_ex(context.get(), bytesOf(output) + body, &tail) == 1;
    if (!done)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

std::string toBase64(std::string_view bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

/// Empty when the text is not Base64. Line breaks and blanks, as an editor or a mail adds, do no harm.
std::string fromBase64(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    std::string letters;
    // A search for each letter on its own is quicker than one for any of them.
    if (std::ranges::any_of(kWhiteSpace,
                            [text](char blank) { return text.find(blank) != std::string_view::npos; })) {
        std::ranges::copy_if(text, std::back_inserter(letters), [kWhiteSpace](char letter) {
            return kWhiteSpace.find(letter) == std::string_view::npos;
        });
        text = letters;
    }
    if (text.size() > INT_MAX)
        return {};
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    const auto padding = static_cast<int>(text.size() - (text.find_last_not_of('=') + 1));
    bytes.resize(size > padding ? static_cast<std::size_t>(size - padding) : 0);
    return bytes;
}

} // namespace

SaveCodec::SaveCodec(std::string_view passPhrase)
{
    // The phrase ships inside the game, so a slow derivation would only slow the launch.
    if (EVP_Digest(passPhrase.data(), passPhrase.size(), key_.data(), nullptr, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("OpenSSL cannot derive the save key");
}

std::string SaveCodec::encode(std::string_view plain) const
{
    std::string iv(kBlockSize, '\0');
    const bool random = RAND_bytes(bytesOf(iv), kBlockSize) == 1;
    const auto ciphertext = cipher(Way::Encrypt, key_, iv, plain);
    if (!random || !ciphertext)
        throw std::runtime_error("OpenSSL cannot encrypt a save");
    return toBase64(iv + *ciphertext);
}

std::size_t SaveCodec::encodedSize(std::size_t plainSize)
{
    // The vector, then the ciphertext, which the padding always lengthens to the next whole block; then four
    // letters for every three bytes begun.
    const std::size_t bytes = kBlockSize + (plainSize / kBlockSize + 1) * kBlockSize;
    return (bytes + 2) / 3 * 4;
}

std::optional<std::string> SaveCodec::decode(std::string_view text) const
{
    const std::string bytes = fromBase64(text);
    if (bytes.size() <= kBlockSize)
        return std::nullopt;
    const std::string_view view = bytes;
    return cipher(Way::Decrypt, key_, view.substr(0, kBlockSize), view.substr(kBlockSize));
}

} // namespace game
