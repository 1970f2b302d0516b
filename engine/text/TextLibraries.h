#pragma once

#include <idn2.h>
#include <unicode/uchar.h>

namespace engine
{

// ICU (with its 30 MB of data) and libidn2 (with libunistring) cost about 2.4M
// instructions of relocation at process start, and only the name and e-mail address
// checks use them: each is opened on its first use instead of being linked.
class TextLibraries
{
public:
    using CharType = decltype(&u_charType);
    using ToAscii = decltype(&idn2_to_ascii_8z);

    // The entry points, or nullptr when the library could not be opened (logged once).
    static CharType IcuCharType();
    static ToAscii Idn2ToAscii();
};

} // namespace engine
