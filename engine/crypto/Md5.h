#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// MD5 (RFC 1321). Only for the leaderboard's request signature, never for security.
class Md5
{
public:
    static constexpr std::size_t DIGEST_SIZE = 16;

    // The 16 digest bytes; empty if OpenSSL fails (logged).
    static std::string Digest(std::string_view aBytes);
    // The digest of the UTF-8 text as 32 lower-case hex digits.
    static std::string HexDigest(std::string_view aText);
};

} // namespace engine
