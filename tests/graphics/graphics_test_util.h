// Helpers of the drawing tests: a scratch folder, running a checking tool,
// and where a bitmap has ink.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace gtest_graphics {

// A folder of its own for this test process, removed at exit.
std::filesystem::path ScratchDir();

// Runs a program (argument vector, no shell); its standard output, and the
// exit status in `status` (-1 when it could not be started).
std::string RunProgram(const std::vector<std::string>& argv, int& status);
bool HaveProgram(const std::string& name);

// Pixels that are not `background`, and the rectangle around them (empty when none).
int InkCount(const TBitmap& bitmap, TColor background = clWhite);
TRect InkBounds(const TBitmap& bitmap, TColor background = clWhite);

}  // namespace gtest_graphics
