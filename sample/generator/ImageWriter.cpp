/*
 * Fills clipped rectangles in a picture held in memory and puts pictures and raw bytes on disk.
 * For a picture, the packed pixels are first split into a colour buffer and an alpha buffer, then
 * each goes through the same libjpeg routine. Both ways of writing create the parent folders
 * before opening the file.
 */
#include "sample/generator/ImageWriter.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace SampleGen {

// Bounds are tested for each pixel, so a rectangle may hang over an edge: x = -2 with w = 5 fills
// columns 0 to 2. The value replaces the old pixel, alpha included, without blending.
void Picture::FillRect(int x, int y, int w, int h, uint32_t argb) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (i >= 0 && j >= 0 && i < width && j < height) At(i, j) = argb;
}

void MakeParentFolders(const std::string& path) {
  std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  MakeParentFolders(path);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

namespace {
bool WriteJpeg(const std::string& path, int width, int height, int components, const std::vector<uint8_t>& data,
               int quality) {
  MakeParentFolders(path);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components;
  cinfo.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  // The defaults depend on in_color_space, so that is set first; they also reset the quality
  // tables, so the quality follows.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Rows are packed without padding, so row 2 of an RGB picture 10 wide starts at byte 60.
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    JSAMPROW row = const_cast<JSAMPROW>(&data[size_t(cinfo.next_scanline) * width * components]);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(out) == 0;
}
}  // namespace

bool WriteJpegWithMask(const std::string& base, const Picture& picture, bool withMask, int quality) {
  std::vector<uint8_t> rgb, grey;
  rgb.reserve(picture.pixels.size() * 3);
  grey.reserve(picture.pixels.size());
  for (uint32_t p : picture.pixels) {
    rgb.push_back((p >> 16) & 0xFF);
    rgb.push_back((p >> 8) & 0xFF);
    rgb.push_back(p & 0xFF);
    // Alpha is the top byte: 0x80FF4000 gives colour 255, 64, 0 and grey 128.
    grey.push_back(p >> 24);
  }
  if (!WriteJpeg(base + ".jpg", picture.width, picture.height, 3, rgb, quality)) return false;
  return !withMask || WriteJpeg(base + "_.jpg", picture.width, picture.height, 1, grey, 100);
}

}  // namespace SampleGen
