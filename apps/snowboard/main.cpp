#include "engine/core/Log.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        if (arg == "--version")
        {
            std::cout << "snowboard " << SNOWBOARD_VERSION << '\n';
            return 0;
        }
    }
    std::cout << "snowboard " << SNOWBOARD_VERSION << ": usage: snowboard [--help] [--version]\n";
    return 0;
}
