// Wing D of the sample game's puzzle gallery: the flower dials, the fuse box,
// the gear train (whose board reports nothing: its screen's script sets the
// flag once the message part turns), the goo and the fish pairs.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingD, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"flowers", 1008}, GalleryBoardRow{"fuses", 1001},
                                           GalleryBoardRow{"gears", 1007, false, 0}, GalleryBoardRow{"Goo", 1201},
                                           GalleryBoardRow{"HooksPair", 1001}),
                         EngineTest::GalleryRowName);
