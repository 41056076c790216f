// JPEG pictures through libjpeg, read from an SDL stream.
//
// libjpeg reports fatal errors by calling error_exit, which must not return;
// it jumps back with longjmp. A longjmp skips the destructors of whatever it
// jumps over, so the functions holding a setjmp below, and everything libjpeg
// calls back into, have only plain C data in their frames. The C++ side (the
// pixel vector, the problem text) lives in the caller.
#include <SDL_endian.h>

#include <csetjmp>
#include <cstdlib>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "framework/FileLayer.h"
#include "framework/ImageReaders.h"

namespace Engine {

namespace {

constexpr size_t kInputBufferSize = 4096;

struct JpegErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];  // the first message the library gave, "" when none
};

struct JpegSource {
  jpeg_source_mgr base;
  SDL_RWops* stream;
  JOCTET* buffer;
  boolean startOfFile;
  boolean endOfFile;
};

// Plain data only: see the note at the top.
struct JpegSession {
  jpeg_decompress_struct info;
  JpegErrorManager error;
  JpegSource source;
};

void KeepMessage(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegErrorManager*>(info->err);
  if (error->message[0]) return;
  (*info->err->format_message)(info, error->message);
}

// The fatal message replaces an earlier warning: it says why the picture is lost.
[[noreturn]] void ErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegErrorManager*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void InitSource(j_decompress_ptr info) {
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  source->startOfFile = TRUE;
  source->endOfFile = FALSE;
}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  size_t count = SDL_RWread(source->stream, source->buffer, 1, kInputBufferSize);
  if (count == 0) {
    if (source->startOfFile) ERREXIT(info, JERR_INPUT_EMPTY);
    WARNMS(info, JWRN_JPEG_EOF);
    // A fake end-of-image marker lets the library finish a file cut short.
    source->buffer[0] = 0xFF;
    source->buffer[1] = JPEG_EOI;
    count = 2;
    source->endOfFile = TRUE;
  }
  source->base.next_input_byte = source->buffer;
  source->base.bytes_in_buffer = count;
  source->startOfFile = FALSE;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  if (count <= 0) return;
  while (static_cast<size_t>(count) > source->base.bytes_in_buffer) {
    count -= static_cast<long>(source->base.bytes_in_buffer);
    FillInputBuffer(info);
    // Past the end only the fake marker is left; a huge skip would otherwise
    // refill it two bytes at a time.
    if (source->endOfFile) return;
  }
  source->base.next_input_byte += count;
  source->base.bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// Creates the decompressor on the stream and reads the header.
bool StartSession(JpegSession* session, SDL_RWops* stream) {
  jpeg_decompress_struct* info = &session->info;
  info->err = jpeg_std_error(&session->error.base);
  session->error.base.error_exit = ErrorExit;
  session->error.base.output_message = KeepMessage;
  session->error.message[0] = '\0';
  if (setjmp(session->error.jump)) return false;
  jpeg_create_decompress(info);
  JpegSource* source = &session->source;
  source->stream = stream;
  source->buffer = static_cast<JOCTET*>(
      (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, kInputBufferSize));
  source->base.init_source = InitSource;
  source->base.fill_input_buffer = FillInputBuffer;
  source->base.skip_input_data = SkipInputData;
  source->base.resync_to_restart = jpeg_resync_to_restart;
  source->base.term_source = TermSource;
  source->base.bytes_in_buffer = 0;
  source->base.next_input_byte = nullptr;
  info->src = &source->base;
  jpeg_read_header(info, TRUE);
  return true;
}

uint32_t Opaque(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | r << 16 | g << 8 | b; }

// libjpeg-turbo can write grey and colour pictures straight as opaque ARGB
// words (B, G, R, A bytes on a little-endian machine), which spares a pass
// over every pixel; other builds of the library convert here.
#ifdef JCS_EXTENSIONS
constexpr J_COLOR_SPACE kWordSpace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
bool CanWriteWords(const jpeg_decompress_struct& info) {
  return info.out_color_space == JCS_RGB || info.out_color_space == JCS_GRAYSCALE;
}
#endif

// Decodes every row into out, which holds width * height words.
bool DecodeRows(JpegSession* session, uint32_t* out, JDIMENSION width, JDIMENSION height) {
  jpeg_decompress_struct* info = &session->info;
  if (setjmp(session->error.jump)) return false;
#ifdef JCS_EXTENSIONS
  if (CanWriteWords(*info)) info->out_color_space = kWordSpace;
#endif
  jpeg_start_decompress(info);
  if (info->output_width != width || info->output_height != height) {
    jpeg_abort_decompress(info);
    return false;
  }
#ifdef JCS_EXTENSIONS
  if (info->out_color_space == kWordSpace) {
    while (info->output_scanline < info->output_height) {
      JSAMPROW target = reinterpret_cast<JSAMPROW>(out + size_t(info->output_scanline) * width);
      if (jpeg_read_scanlines(info, &target, 1) != 1) {
        jpeg_abort_decompress(info);
        return true;
      }
    }
    jpeg_finish_decompress(info);
    return true;
  }
#endif
  const int components = info->output_components;
  // Adobe writes CMYK inverted (0 is full ink); others write it plain.
  const bool inverted = info->saw_Adobe_marker;
  JSAMPARRAY row = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                              static_cast<JDIMENSION>(width * components), 1);
  while (info->output_scanline < info->output_height) {
    uint32_t* target = out + size_t(info->output_scanline) * width;
    if (jpeg_read_scanlines(info, row, 1) != 1) {
      jpeg_abort_decompress(info);
      return true;
    }
    const JSAMPLE* s = row[0];
    for (size_t x = 0; x < width; ++x) {
      if (components == 1) {
        target[x] = Opaque(s[x], s[x], s[x]);
      } else if (components == 3) {
        target[x] = Opaque(s[3 * x], s[3 * x + 1], s[3 * x + 2]);
      } else {
        unsigned c = s[4 * x], m = s[4 * x + 1], y = s[4 * x + 2], k = s[4 * x + 3];
        if (!inverted) {
          c = 255 - c;
          m = 255 - m;
          y = 255 - y;
          k = 255 - k;
        }
        target[x] = Opaque(c * k / 255, m * k / 255, y * k / 255);
      }
    }
  }
  jpeg_finish_decompress(info);
  return true;
}

// Decodes every row of a grey picture into out, which holds width * height bytes.
bool DecodeGreyRows(JpegSession* session, uint8_t* out, JDIMENSION width, JDIMENSION height) {
  jpeg_decompress_struct* info = &session->info;
  if (setjmp(session->error.jump)) return false;
  jpeg_start_decompress(info);
  if (info->output_width != width || info->output_height != height || info->output_components != 1) {
    jpeg_abort_decompress(info);
    return false;
  }
  while (info->output_scanline < info->output_height) {
    JSAMPROW target = out + size_t(info->output_scanline) * width;
    if (jpeg_read_scanlines(info, &target, 1) != 1) {
      jpeg_abort_decompress(info);
      return true;
    }
  }
  jpeg_finish_decompress(info);
  return true;
}

bool IsGrey(const jpeg_decompress_struct& info) {
  return info.out_color_space == JCS_GRAYSCALE && info.num_components == 1;
}

}  // namespace

std::optional<DecodedImage> ReadJpegImage(SDL_RWops* stream, std::string* problem, size_t maxPixels) {
  if (!stream) return std::nullopt;
  // The session is large and plain; it lives on the heap so that the stack
  // frames stay small.
  auto* session = static_cast<JpegSession*>(std::calloc(1, sizeof(JpegSession)));
  if (!session) return std::nullopt;
  std::optional<DecodedImage> result;
  std::string fault;
  if (StartSession(session, stream)) {
    jpeg_decompress_struct& info = session->info;
    // Grey, colour and CMYK (converted to RGB) are read; other layouts are refused.
    bool layoutKnown = IsGrey(info) || info.out_color_space == JCS_RGB || info.out_color_space == JCS_CMYK;
    if (!layoutKnown) {
      fault = StrFormat("a JPEG of %d components in an unknown colour space", info.num_components);
    } else if (!ImageSizeAllowed(info.image_width, info.image_height, maxPixels)) {
      fault = StrFormat("a JPEG of %ux%u pixels is beyond the size limit", info.image_width, info.image_height);
    } else {
      DecodedImage image;
      image.width = static_cast<int>(info.image_width);
      image.height = static_cast<int>(info.image_height);
      image.pixels.assign(size_t(image.width) * image.height, 0xFF000000u);
      if (DecodeRows(session, image.pixels.data(), info.image_width, info.image_height)) result = std::move(image);
    }
  }
  if (session->error.message[0]) {
    if (!fault.empty()) fault += "; ";
    fault += session->error.message;
  }
  jpeg_destroy_decompress(&session->info);
  std::free(session);
  if (problem && !fault.empty()) *problem = fault;
  return result;
}

std::optional<DecodedImage> ReadJpegImage(const std::string& path, std::string* problem) {
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return std::nullopt;
  std::optional<DecodedImage> image = ReadJpegImage(stream, problem);
  SDL_RWclose(stream);
  return image;
}

std::optional<AlphaMask> ReadJpegMask(SDL_RWops* stream, std::string* problem, size_t maxPixels) {
  if (!stream) return std::nullopt;
  const Sint64 start = SDL_RWtell(stream);
  auto* session = static_cast<JpegSession*>(std::calloc(1, sizeof(JpegSession)));
  if (!session) return std::nullopt;
  std::optional<AlphaMask> result;
  std::string fault;
  bool grey = false;
  if (StartSession(session, stream)) {
    jpeg_decompress_struct& info = session->info;
    grey = IsGrey(info);
    if (grey && !ImageSizeAllowed(info.image_width, info.image_height, maxPixels)) {
      fault = StrFormat("a JPEG of %ux%u pixels is beyond the size limit", info.image_width, info.image_height);
    } else if (grey) {
      AlphaMask mask;
      mask.width = static_cast<int>(info.image_width);
      mask.height = static_cast<int>(info.image_height);
      // Rows a file cut short never reaches stay transparent.
      mask.levels.assign(size_t(mask.width) * mask.height, 0);
      if (DecodeGreyRows(session, mask.levels.data(), info.image_width, info.image_height)) result = std::move(mask);
    }
  }
  if (grey && session->error.message[0]) {
    if (!fault.empty()) fault += "; ";
    fault += session->error.message;
  }
  jpeg_destroy_decompress(&session->info);
  std::free(session);
  if (grey) {
    if (problem && !fault.empty()) *problem = fault;
    return result;
  }
  // A colour mask (or what is no JPEG at all) goes through the picture
  // reader, which says what is wrong with it; its blue channel is the alpha.
  if (start < 0 || SDL_RWseek(stream, start, RW_SEEK_SET) < 0) return std::nullopt;
  std::optional<DecodedImage> image = ReadJpegImage(stream, problem, maxPixels);
  if (!image) return std::nullopt;
  return MaskOfImage(*image);
}

std::optional<AlphaMask> ReadJpegMask(const std::string& path, std::string* problem) {
  SDL_RWops* stream = OpenFile(path, "rb");
  if (!stream) return std::nullopt;
  std::optional<AlphaMask> mask = ReadJpegMask(stream, problem);
  SDL_RWclose(stream);
  return mask;
}

}  // namespace Engine
