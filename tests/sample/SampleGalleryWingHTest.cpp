// Wing H of the sample game's puzzle gallery: the tokens on their circle,
// the grid of pictures (cut by the narrow layout), the eleven blocks, the
// sliding tiles, the valves, both safes (whose every press reports; the
// last one SOLVED), the switch board and the suitcase (its first dial cut by
// the narrow layout).
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingH, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"TokenSwap", 1001},
                                           GalleryBoardRow{"TokenSwap1", 1001, true},
                                           GalleryBoardRow{"TokenSwap2", 1001}, GalleryBoardRow{"tiles", 1001},
                                           GalleryBoardRow{"valves", 1001}, GalleryBoardRow{"safe", 1001},
                                           GalleryBoardRow{"safe1", 1002}, GalleryBoardRow{"switch", 1001},
                                           GalleryBoardRow{"suitcase", 1001, true}),
                         EngineTest::GalleryRowName);
