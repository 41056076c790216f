// Loading a picture: a 1366x768 JPEG with its grey alpha mask made into a
// texture, by the engine's image loader and by libjpeg and SDL alone.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "bench/BenchSupport.h"
#include "framework/Image.h"

namespace Bench {
namespace {

// The second splash picture has the screen's size and a mask of its own.
const char* const kPicture = "data/images/splash1";
const char* const kColourFile = "data/images/splash1.jpg";
const char* const kMaskFile = "data/images/splash1_.jpg";

bool PictureFilesThere() {
  for (const char* path : {kColourFile, kMaskFile}) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    std::fclose(file);
  }
  return true;
}

void PictureLoadEngine(benchmark::State& state) {
  Env();
  if (!PictureFilesThere()) return state.SkipWithError("the splash picture or its mask is missing");
  SDL_Renderer* renderer = Env().renderer;
  Engine::Image image;
  image.path = kPicture;
  if (!image.EnsureTexture() || image.width != kScreenWidth || image.height != kScreenHeight)
    return state.SkipWithError("the splash picture does not load at the screen's size");
  image.ReleaseTexture();
  Measure(state, "PictureLoad/engine", [&] {
    image.EnsureTexture();
    SDL_RenderFlush(renderer);
    image.ReleaseTexture();
  });
}

// A whole JPEG file, as the library writes it in the given colour space, into
// samples; false on any error.
struct RawError {
  jpeg_error_mgr base;
  jmp_buf jump;
};

[[noreturn]] void RawErrorExit(j_common_ptr common) { std::longjmp(reinterpret_cast<RawError*>(common->err)->jump, 1); }

// Only plain data lives in this frame, so the jump back skips no destructor.
template <typename Sample>
bool DecodeFile(const char* path, J_COLOR_SPACE space, std::vector<Sample>& samples, int& width, int& height) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  jpeg_decompress_struct info;
  RawError error;
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = RawErrorExit;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = space;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  const size_t rowBytes = size_t(width) * info.output_components;
  samples.resize(rowBytes * height / sizeof(Sample));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(samples.data()) + size_t(info.output_scanline) * rowBytes;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

// The colour file straight into ARGB words (B, G, R, A in memory) where the
// library can, the mask as grey bytes, the grey put into the alpha bytes.
SDL_Texture* LoadRaw(SDL_Renderer* renderer, std::vector<uint32_t>& colour, std::vector<uint8_t>& mask) {
  int width = 0, height = 0, maskWidth = 0, maskHeight = 0;
#ifdef JCS_EXTENSIONS
  if (!DecodeFile(kColourFile, JCS_EXT_BGRA, colour, width, height)) return nullptr;
#else
  std::vector<uint8_t> rgb;
  if (!DecodeFile(kColourFile, JCS_RGB, rgb, width, height)) return nullptr;
  colour.resize(size_t(width) * height);
  for (size_t i = 0; i < colour.size(); ++i)
    colour[i] = 0xFF000000u | uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
#endif
  if (!DecodeFile(kMaskFile, JCS_GRAYSCALE, mask, maskWidth, maskHeight) || maskWidth != width || maskHeight != height)
    return nullptr;
  for (size_t i = 0; i < colour.size(); ++i) colour[i] = (colour[i] & 0x00FFFFFFu) | uint32_t(mask[i]) << 24;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, colour.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void PictureLoadRaw(benchmark::State& state) {
  Env();
  if (!PictureFilesThere()) return state.SkipWithError("the splash picture or its mask is missing");
  SDL_Renderer* renderer = Env().renderer;
  {
    std::vector<uint32_t> colour;
    std::vector<uint8_t> mask;
    SDL_Texture* texture = LoadRaw(renderer, colour, mask);
    if (!texture) return state.SkipWithError("libjpeg cannot read the splash picture");
    SDL_DestroyTexture(texture);
  }
  Measure(state, "PictureLoad/raw", [&] {
    // Fresh buffers each time, as the engine's loader has them.
    std::vector<uint32_t> colour;
    std::vector<uint8_t> mask;
    SDL_Texture* texture = LoadRaw(renderer, colour, mask);
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
  });
}

}  // namespace

BENCHMARK(PictureLoadEngine)->Name("PictureLoad/engine")->Unit(benchmark::kMicrosecond);
BENCHMARK(PictureLoadRaw)->Name("PictureLoad/raw")->Unit(benchmark::kMicrosecond);

}  // namespace Bench
