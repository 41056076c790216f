// Wing A of the puzzle gallery: the arc rings, the barn door, the bomb pad,
// the bookshelf, the brick board, the steel plates and the insect, each
// checked by the gallery's table (SampleGalleryTest.cpp). The frames of the
// barn door and both brick boards lie where the narrow layout cuts them.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingA, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"ArcSwap", 1001}, GalleryBoardRow{"barndoor", 1010, true},
                                           GalleryBoardRow{"bomb", 1001}, GalleryBoardRow{"BookSwap", 1001},
                                           GalleryBoardRow{"bricks", 1010, true},
                                           GalleryBoardRow{"bricks1", 1010, true}, GalleryBoardRow{"bug", 1000}),
                         EngineTest::GalleryRowName);
