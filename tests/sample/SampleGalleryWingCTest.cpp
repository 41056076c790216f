// Wing C of the sample game's puzzle gallery: the turning disks, the
// picture disks (whose lamp the board's ANG0 lights, no SOLVED of its own),
// the bar lock, the mouse trap (cut by the narrow layout) and the fire box
// (passed by its skip).
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingC, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"diskjigsaw", 1001},
                                           GalleryBoardRow{"diskjigsaw1", 1001, false, 0},
                                           GalleryBoardRow{"elock", 1001}, GalleryBoardRow{"Escape", 1000, true},
                                           GalleryBoardRow{"FireBox", 1001}),
                         EngineTest::GalleryRowName);
