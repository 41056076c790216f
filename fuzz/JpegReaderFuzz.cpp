// Any bytes given to the JPEG reader, as a picture and as a mask: no crash, no read outside a buffer, and a
// picture that is returned has the size it says.
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SDL_RWops* stream = FuzzSupport::Stream(data, size);
  if (!stream) return 0;
  std::string problem;
  FuzzSupport::Check(Engine::ReadJpegImage(stream, &problem, FuzzSupport::kMaxPixels));
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  FuzzSupport::Check(Engine::ReadJpegMask(stream, &problem, FuzzSupport::kMaxPixels));
  SDL_RWclose(stream);
  return 0;
}
