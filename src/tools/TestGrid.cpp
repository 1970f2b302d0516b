/*
 * Computes fixed rectangles in pixels and draws immediate-mode controls in them; no state is kept,
 * and a press is handled inside the call that draws the button.
 */
#include "tools/TestGrid.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"

#include "platform/TqApplication.h"
#include "tools/TestManager.h"

#include <exception>
#include <string>

engine::Rect TestGrid::Cell(int aColumn, int aRow)
{
    // Column 1, row 2 starts at x 200, y 200; the indices are not checked.
    return {static_cast<float>(aColumn) * CELL_WIDTH, static_cast<float>(aRow) * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT};
}

engine::Rect TestGrid::StatusRect()
{
    return {static_cast<float>(engine::Screen::Width()) - CELL_WIDTH, 0.0f, CELL_WIDTH, CORNER_HEIGHT};
}

engine::Rect TestGrid::BackRect()
{
    // A 1920 x 1080 screen puts this at x 1720, y 930.
    return {static_cast<float>(engine::Screen::Width()) - CELL_WIDTH,
            static_cast<float>(engine::Screen::Height()) - CORNER_HEIGHT, CELL_WIDTH, CORNER_HEIGHT};
}

void TestGrid::Button(int aColumn, int aRow, std::string_view aLabel, const std::function<void()>& aCall)
{
    if (!engine::ImmediateGui::Button(Cell(aColumn, aRow), aLabel))
    {
        return;
    }
    // Only types derived from std::exception are caught, which includes the one that an empty call
    // throws.
    try
    {
        aCall();
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("Error: ") + error.what());
    }
}

void TestGrid::Status(std::string_view aText)
{
    engine::ImmediateGui::Label(StatusRect(), aText);
}

void TestGrid::Back()
{
    if (engine::ImmediateGui::Button(BackRect(), "Back"))
    {
        TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
    }
}
