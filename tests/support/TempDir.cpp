/*
 * Makes a uniquely named folder through mkdtemp, which fills the X's in place, and deletes the
 * tree without throwing on failure.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace test
{

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "snowboard-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
    {
        std::abort();
    }
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace test
