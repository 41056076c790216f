// Wing E of the sample game's puzzle gallery: the chest keypad, the two
// lever gate boxes (their levers' fixed places reach left of the narrow
// screen), both nested shell locks and the foggy maze.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingE, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"keypadlock", 1001}, GalleryBoardRow{"LeverBox", 1001, true},
                                           GalleryBoardRow{"LeverBox1", 1001, true}, GalleryBoardRow{"lock1", 1004},
                                           GalleryBoardRow{"lock2", 1004}, GalleryBoardRow{"maze", 1006}),
                         EngineTest::GalleryRowName);
