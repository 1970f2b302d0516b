#pragma once

#include <filesystem>

namespace test
{

// A fresh folder under the system temp folder, removed with everything in it when the
// object goes away. Tests that touch files or databases work only inside one.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& aChild) const { return m_path / aChild; }

private:
    std::filesystem::path m_path;
};

} // namespace test
