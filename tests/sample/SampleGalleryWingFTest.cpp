// Wing F of the sample game's puzzle gallery: the hand fire and the monkeys
// (whose boards report nothing: the fire's ENTER and the monkeys' own scene
// set the flag), the rope net, the switch buttons, the piano, the lock
// pick, the turning pictures, the plates (whose stacks stand left of the
// 1024-wide screen), the valves, the radio and the rings.
#include <gtest/gtest.h>

#include "tests/support/GalleryTestSupport.h"

using EngineTest::GalleryBoardRow;
using EngineTest::SampleGalleryTest;

INSTANTIATE_TEST_SUITE_P(WingF, SampleGalleryTest,
                         ::testing::Values(GalleryBoardRow{"MechanismFX", 1001, false, 0},
                                           GalleryBoardRow{"Monkeys", 1001, false, 0}, GalleryBoardRow{"Net", 1001},
                                           GalleryBoardRow{"onofflock", 1001}, GalleryBoardRow{"piano", 1001},
                                           GalleryBoardRow{"picklock", 1001}, GalleryBoardRow{"PictureTurn", 1001},
                                           GalleryBoardRow{"Plates", 1001, true}, GalleryBoardRow{"Pressure", 1001},
                                           GalleryBoardRow{"radio", 1001}, GalleryBoardRow{"ring", 1011}),
                         EngineTest::GalleryRowName);
