/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, doing the size arithmetic
 * and input checks around them. Decode strips whitespace, counts the padding, checks the shape,
 * and lets OpenSSL decode only after that. Empty input is valid both ways, so an empty result
 * differs from nullopt, which means bad text.
 */
#include "engine/crypto/Base64.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>

namespace engine
{

namespace
{

constexpr std::size_t GROUP_CHARS = 4;
constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t MAX_PADDING = 2;

bool IsWhitespace(char aChar)
{
    return aChar == ' ' || aChar == '\t' || aChar == '\r' || aChar == '\n';
}

bool IsAlphabet(char aChar)
{
    return (aChar >= 'A' && aChar <= 'Z') || (aChar >= 'a' && aChar <= 'z') || (aChar >= '0' && aChar <= '9') ||
           aChar == '+' || aChar == '/';
}

std::string StripWhitespace(std::string_view aText)
{
    std::string compact;
    compact.reserve(aText.size());
    for (const char c : aText)
    {
        if (!IsWhitespace(c))
        {
            compact += c;
        }
    }
    return compact;
}

// Counts every trailing "=", even past the legal two, so that IsWellFormed can refuse "A===".
std::size_t CountPadding(std::string_view aText)
{
    std::size_t padding = 0;
    while (padding < aText.size() && aText[aText.size() - 1 - padding] == '=')
    {
        ++padding;
    }
    return padding;
}

// OpenSSL's block decoder tolerates some malformed input, so the shape is checked here.
bool IsWellFormed(std::string_view aText, std::size_t aPadding)
{
    if (aText.size() % GROUP_CHARS != 0 || aPadding > MAX_PADDING)
    {
        return false;
    }
    // Stops before the trailing padding, so an "=" found earlier fails the alphabet test.
    for (std::size_t i = 0; i < aText.size() - aPadding; ++i)
    {
        if (!IsAlphabet(aText[i]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Base64::Encode(std::string_view aBytes)
{
    if (aBytes.empty())
    {
        return {};
    }
    // Rounds up to whole groups and adds one for the terminating zero that EVP_EncodeBlock writes:
    // 4 bytes need (4 + 2) / 3 * 4 + 1 = 9. The returned count leaves that zero out, hence the
    // resize.
    std::string text((aBytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARS + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(aBytes.data()), static_cast<int>(aBytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view aText)
{
    const std::string compact = StripWhitespace(aText);
    const std::size_t padding = CountPadding(compact);
    if (!IsWellFormed(compact, padding))
    {
        Log::Warning("Base64: text is not valid Base64; no bytes returned");
        return std::nullopt;
    }
    if (compact.empty())
    {
        return std::string();
    }
    // Room for full groups: "TQ==" gets 3 bytes here, and taking off its 2 padding characters
    // leaves 1.
    std::string bytes(compact.size() / GROUP_CHARS * GROUP_BYTES, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (written < 0)
    {
        Log::Warning("Base64: text is not valid Base64; no bytes returned");
        return std::nullopt;
    }
    // The block decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(written) - padding);
    return bytes;
}

} // namespace engine
