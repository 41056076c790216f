/*
 * Runs the gallery's shared board tests on the boards of wing B.
 */
#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

// True skips the narrow-layout bounds, as for chain; the last number is the SOLVED runs expected,
// none for ChainMove.
INSTANTIATE_TEST_SUITE_P(
    WingB, SampleGalleryTest,
    ::testing::Values(GalleryBoardRow{"chain", 1010, true, 1}, GalleryBoardRow{"ChainMove", 1001, false, 0},
                      GalleryBoardRow{"CoinBox", 1201, false, 0}, GalleryBoardRow{"Fishopen", 1201, false, 1},
                      GalleryBoardRow{"colorspiders", 1001, false, 1}, GalleryBoardRow{"colorswap", 1001, false, 1},
                      GalleryBoardRow{"computer", 1001, true, 1}),
    EngineTest::GalleryRowName);
