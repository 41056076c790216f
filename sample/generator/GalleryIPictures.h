// The tiles of wing I's boards drawn in GalleryISceneryPictures.cpp: each
// board's background as its tile shows it.
#pragma once

#include "sample/generator/ImageWriter.h"

namespace SampleGen {

Picture TrashPreview();
Picture Trash1Preview();
Picture TubesPreview();
Picture VScrollPreview();
Picture SparkPreview();

}  // namespace SampleGen
