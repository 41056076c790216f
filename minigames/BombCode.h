// The bomb pad's code: the eight digits that disarm the bomb once the story
// has revealed them, leftmost first. The computer panel's table of digits
// is where the player reads them, planted among random ones, so both boards
// take them from here.
#pragma once

#include <array>

constexpr std::array<int, 8> kBombCode = {0, 1, 8, 3, 9, 1, 6, 5};
