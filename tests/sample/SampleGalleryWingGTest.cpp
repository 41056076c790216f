// Wing G of the sample game's puzzle gallery: the wheel, the viruses, the
// token box, the radar with its wires and the scales. The viruses' box, the
// token bar's far end and the radar's panel reach past the left edge of the
// 1024-wide screen.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingG, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"Wheel", 1000}, GalleryBoardRow{"Virus", 1001, true},
                                           GalleryBoardRow{"TokenBox", 1001, true},
                                           GalleryBoardRow{"SwapWires", 1001, true}, GalleryBoardRow{"scales", 1001}),
                         EngineTest::GalleryRowName);
