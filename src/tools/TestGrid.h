#pragma once

#include "engine/math/Rect.h"

#include <functional>
#include <string_view>

// The fixed-grid layout of the small service test screens: 200 x 100 buttons in two
// columns and three rows from the top-left corner, a status label at the top right and
// "Back" at the bottom right.
class TestGrid
{
public:
    static constexpr float CELL_WIDTH = 200.0f;
    static constexpr float CELL_HEIGHT = 100.0f;
    static constexpr float CORNER_HEIGHT = 150.0f;

    static engine::Rect Cell(int aColumn, int aRow);
    static engine::Rect StatusRect();
    static engine::Rect BackRect();

    // The button at the cell; a press runs the call, and an error it raises is logged as
    // "Error: " and its message, and drawing goes on.
    static void Button(int aColumn, int aRow, std::string_view aLabel, const std::function<void()>& aCall);
    static void Status(std::string_view aText);
    // "Back" to the harness's list.
    static void Back();
};
