// Wing I of the sample game's puzzle gallery: the stone gear, the stone
// pairs, the spider, the telescope, the television, the rug, the forest
// floor, the weights, the tubes, the scroll and the fuse box's sparks. The
// telescope's view and the forest floor are 640 by 480 close-ups at the
// screen's top left, and the rug's circle lies there too: the 1024-wide
// screen cuts them. The two dragging boards, the scroll and the sparks
// report nothing: their flags come from the screens' own scripts.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingI, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"StoneSwap", 1001}, GalleryBoardRow{"StonesPair", 1001},
                                           GalleryBoardRow{"spider", 1001}, GalleryBoardRow{"telescope", 1001, true},
                                           GalleryBoardRow{"tvpanel", 1201}, GalleryBoardRow{"Trash", 1201, true, 0},
                                           GalleryBoardRow{"Trash1", 1201, true, 0}, GalleryBoardRow{"Weights", 1201},
                                           GalleryBoardRow{"tubes", 1000}, GalleryBoardRow{"VScroll", 1001, false, 0},
                                           GalleryBoardRow{"02_corridor_spark", 1001, false, 0}),
                         EngineTest::GalleryRowName);
