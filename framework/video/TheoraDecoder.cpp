/*
 * Turns an Ogg file into numbered RGB pictures through a chain of buffers. File bytes go into
 * sync_, which cuts them into pages; pages with the chosen serial number go into stream_, which
 * yields packets; libtheora decodes those. Open must succeed first, since it picks the stream and
 * sets up the decoder. DecodeNext then pulls on the chain until a picture comes out, and Rewind
 * empties the chain and starts again with the same headers.
 */
#include "framework/video/TheoraDecoder.h"

#include <libyuv/convert_argb.h>

#include <algorithm>

#include "framework/FileLayer.h"

namespace theoraplayer {

namespace {
const size_t kReadSize = 4096;
// Larger pictures are taken for damaged headers rather than allocated.
const uint32_t kMaxPictureSide = 4096;
// A damaged file could fill the log; the rest is counted.
const int kMaxProblemLines = 8;
}  // namespace

std::unique_ptr<TheoraDecoder> TheoraDecoder::Open(const std::string& path, std::string& error) {
  std::unique_ptr<TheoraDecoder> decoder(new TheoraDecoder);
  // These structures are initialised before anything can fail, because an early return destroys
  // the decoder and the destructor clears all three.
  th_info_init(&decoder->info_);
  th_comment_init(&decoder->comment_);
  ogg_sync_init(&decoder->sync_);
  decoder->file_ = Engine::OpenFile(path, "rb");
  if (!decoder->file_) {
    error = "the file cannot be opened";
    return nullptr;
  }
  if (!decoder->ReadHeaders(error)) return nullptr;
  return decoder;
}

TheoraDecoder::~TheoraDecoder() {
  if (decoder_) th_decode_free(decoder_);
  if (setup_) th_setup_free(setup_);
  th_comment_clear(&comment_);
  th_info_clear(&info_);
  // stream_ holds buffers only once ReadHeaders has adopted a stream, so it is cleared only then.
  if (haveStream_) ogg_stream_clear(&stream_);
  ogg_sync_clear(&sync_);
  if (file_) SDL_RWclose(file_);
}

// The count runs for the decoder's whole life; neither TakeProblems nor Rewind resets it. Problems
// 1 to 8 are kept, the ninth becomes the closing line, and later ones are only counted.
void TheoraDecoder::Note(const std::string& problem) {
  ++problemCount_;
  if (problemCount_ <= kMaxProblemLines)
    problems_.push_back(problem);
  else if (problemCount_ == kMaxProblemLines + 1)
    problems_.push_back("more damage follows; not reported");
}

std::vector<std::string> TheoraDecoder::TakeProblems() {
  std::vector<std::string> taken;
  taken.swap(problems_);
  return taken;
}

// Hands out the next page of whichever stream comes next, so callers compare serial numbers
// themselves. The page points into sync_'s buffer and must be used before the next call. False
// means the file gave no more bytes or no buffer could be had.
bool TheoraDecoder::ReadPage(ogg_page& page) {
  for (;;) {
    int result = ogg_sync_pageout(&sync_, &page);
    if (result == 1) return true;
    if (result < 0) {
      // Bytes that are not a valid page (a failed checksum) were skipped.
      if (afterHeaders_) Note("skipped damaged data before frame " + std::to_string(nextFrame_));
      continue;
    }
    char* buffer = ogg_sync_buffer(&sync_, kReadSize);
    if (!buffer) return false;
    size_t got = SDL_RWread(file_, buffer, 1, kReadSize);
    if (got == 0) return false;
    ogg_sync_wrote(&sync_, static_cast<long>(got));
  }
}

bool TheoraDecoder::ReadHeaders(std::string& error) {
  int headers = 0;
  ogg_page page;
  ogg_packet packet;
  while (headers < 3) {
    if (!ReadPage(page)) {
      error = haveStream_ ? "the video headers are incomplete" : "no Theora video stream";
      return false;
    }
    if (ogg_page_bos(&page)) {
      // The first page of each stream; the first Theora one is taken, other
      // streams (the sound) are left alone.
      if (haveStream_) continue;
      ogg_stream_state candidate;
      ogg_stream_init(&candidate, ogg_page_serialno(&page));
      ogg_stream_pagein(&candidate, &page);
      // The first packet is tried on a temporary stream state. th_decode_headerin returns a
      // positive value for a Theora header, so a sound stream fails here and its state is cleared.
      if (ogg_stream_packetpeek(&candidate, &packet) == 1 &&
          th_decode_headerin(&info_, &comment_, &setup_, &packet) > 0) {
        ogg_stream_packetout(&candidate, &packet);
        // The struct copy takes over the candidate's buffers. The candidate must not be cleared
        // after this, or stream_ would point to freed memory.
        stream_ = candidate;
        haveStream_ = true;
        serial_ = ogg_page_serialno(&page);
        headers = 1;
      } else {
        ogg_stream_clear(&candidate);
      }
    } else if (!haveStream_) {
      error = "no Theora video stream";
      return false;
    } else if (ogg_page_serialno(&page) == serial_) {
      ogg_stream_pagein(&stream_, &page);
    }
    // One page may carry several headers, so packets are taken until the page runs dry (result 0)
    // or the third header is in. Anything after that stays queued in stream_ for DecodeNext.
    while (haveStream_ && headers < 3) {
      int result = ogg_stream_packetpeek(&stream_, &packet);
      if (result == 0) break;
      if (result < 0 || th_decode_headerin(&info_, &comment_, &setup_, &packet) <= 0) {
        error = "damaged video headers";
        return false;
      }
      ogg_stream_packetout(&stream_, &packet);
      ++headers;
    }
  }
  // The picture must lie within the coded frame, since ConvertPicture offsets its plane pointers
  // by pic_x and pic_y. With a frame 640 wide and pic_x 8, a picture width of 632 passes and 633
  // is refused.
  if (info_.pic_width == 0 || info_.pic_height == 0 || info_.pic_width > kMaxPictureSide ||
      info_.pic_height > kMaxPictureSide || info_.pic_x + info_.pic_width > info_.frame_width ||
      info_.pic_y + info_.pic_height > info_.frame_height) {
    error = "an invalid picture size";
    return false;
  }
  // Both parts are needed: a zero denominator would break FramesPerSecond, and a zero rate would
  // break the clip's division of frames by rate.
  if (info_.fps_numerator == 0 || info_.fps_denominator == 0) {
    error = "no frame rate";
    return false;
  }
  if (info_.pixel_fmt != TH_PF_420 && info_.pixel_fmt != TH_PF_422 && info_.pixel_fmt != TH_PF_444) {
    error = "an unknown pixel format";
    return false;
  }
  // setup_ is kept after this, because Rewind allocates a new decoder from it.
  decoder_ = th_decode_alloc(&info_, setup_);
  if (!decoder_) {
    error = "the decoder cannot start";
    return false;
  }
  if (!FindFrameCount()) {
    error = "no frames";
    return false;
  }
  afterHeaders_ = true;
  return true;
}

// The last granule position of the stream gives the number of frames. Only the
// end of the file is read, unless no page of the stream ends there.
bool TheoraDecoder::FindFrameCount() {
  Sint64 resume = SDL_RWtell(file_);
  Sint64 size = SDL_RWsize(file_);
  if (resume < 0 || size < 0) return false;
  int64_t lastGranule = -1;
  // The tail grows only when no position was found. For a 200 KB file the first try starts at 136
  // KB; the second covers the whole file, so start is 0 and the loop ends either way.
  for (Sint64 tail : {Sint64(64 * 1024), Sint64(1024 * 1024), size}) {
    Sint64 start = std::max<Sint64>(0, size - tail);
    if (SDL_RWseek(file_, start, RW_SEEK_SET) < 0) break;
    // A separate sync state keeps the bytes already buffered in sync_ intact. They belong just
    // before the resume offset, so reading carries on without a gap after the seek back.
    ogg_sync_state scan;
    ogg_sync_init(&scan);
    ogg_page page;
    for (;;) {
      // A positive result is a whole page, a negative one means bytes were skipped to find a page
      // start, and 0 asks for more data. The scan usually starts mid-page, so skipping is normal
      // here.
      long result = ogg_sync_pageseek(&scan, &page);
      if (result > 0) {
        if (ogg_page_serialno(&page) == serial_ && ogg_page_granulepos(&page) >= 0)
          lastGranule = ogg_page_granulepos(&page);
        continue;
      }
      if (result < 0) continue;
      char* buffer = ogg_sync_buffer(&scan, kReadSize);
      size_t got = buffer ? SDL_RWread(file_, buffer, 1, kReadSize) : 0;
      if (got == 0) break;
      ogg_sync_wrote(&scan, static_cast<long>(got));
    }
    ogg_sync_clear(&scan);
    if (lastGranule >= 0 || start == 0) break;
  }
  if (SDL_RWseek(file_, resume, RW_SEEK_SET) < 0) return false;
  if (lastGranule < 0) return false;
  // Frame numbers start at 0, so a last frame of 299 makes 300 frames.
  frameCount_ = th_granule_frame(decoder_, lastGranule) + 1;
  return frameCount_ > 0;
}

void TheoraDecoder::Rewind() {
  SDL_RWseek(file_, 0, RW_SEEK_SET);
  // Bytes and packets buffered from the old position have to go, or they would be decoded ahead of
  // the first frame.
  ogg_sync_reset(&sync_);
  ogg_stream_reset_serialno(&stream_, serial_);
  // A fresh decoder forgets the reference frames of the previous pass.
  th_decode_free(decoder_);
  decoder_ = th_decode_alloc(&info_, setup_);
  nextFrame_ = 0;
}

TheoraDecoder::Result TheoraDecoder::DecodeNext(unsigned char* rgb, int64_t& frameNumber,
                                                const std::atomic<bool>& cancel) {
  ogg_packet packet;
  ogg_page page;
  while (!cancel.load(std::memory_order_relaxed)) {
    // 1 is a packet, 0 means stream_ needs another page, and a negative value reports a gap in the
    // data, after which the loop goes on with the next packet.
    int result = ogg_stream_packetout(&stream_, &packet);
    if (result == 0) {
      if (!ReadPage(page)) return Result::EndOfStream;
      if (ogg_page_serialno(&page) == serial_) ogg_stream_pagein(&stream_, &page);
      continue;
    }
    if (result < 0) {
      Note("data missing before frame " + std::to_string(nextFrame_));
      continue;
    }
    // The headers come by again after a rewind.
    if (th_packet_isheader(&packet)) continue;
    int decoded = th_decode_packetin(decoder_, &packet, nullptr);
    // TH_DUPFRAME means the picture repeats the previous one. It still counts as a frame and is
    // delivered, so the numbering stays in step.
    if (decoded != 0 && decoded != TH_DUPFRAME) {
      Note("skipped a damaged packet at frame " + std::to_string(nextFrame_));
      continue;
    }
    // A page's last packet carries its own position; the others follow on.
    int64_t number = nextFrame_;
    // The recorded position overrides the running count, which puts the numbers right after lost
    // packets: if the count says 40 and the position says 43, this frame is 43 and the next is 44.
    if (packet.granulepos >= 0) {
      int64_t fromGranule = th_granule_frame(decoder_, packet.granulepos);
      if (fromGranule >= 0) number = fromGranule;
    }
    nextFrame_ = number + 1;
    ConvertPicture(rgb);
    frameNumber = number;
    return Result::Frame;
  }
  return Result::Cancelled;
}

void TheoraDecoder::ConvertPicture(unsigned char* rgb) {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(decoder_, planes);
  // Chroma planes are half as wide in 4:2:0 and 4:2:2, and half as high in 4:2:0 only. With pic_x
  // 16 and pic_y 8 in 4:2:0, luma starts at column 16, row 8 and chroma at column 8, row 4.
  const int xShift = info_.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int yShift = info_.pixel_fmt == TH_PF_420 ? 1 : 0;
  auto at = [&](int plane, int shiftX, int shiftY) {
    return planes[plane].data + static_cast<ptrdiff_t>(info_.pic_y >> shiftY) * planes[plane].stride +
           (info_.pic_x >> shiftX);
  };
  const uint8_t* y = at(0, 0, 0);
  const uint8_t* u = at(1, xShift, yShift);
  const uint8_t* v = at(2, xShift, yShift);
  const int width = Width(), height = Height();
  // libyuv's "RAW" layout is R, G, B in memory order (its "RGB24" is B, G, R).
  if (info_.pixel_fmt == TH_PF_420)
    libyuv::I420ToRAW(y, planes[0].stride, u, planes[1].stride, v, planes[2].stride, rgb, width * 3, width, height);
  else if (info_.pixel_fmt == TH_PF_422)
    libyuv::I422ToRAW(y, planes[0].stride, u, planes[1].stride, v, planes[2].stride, rgb, width * 3, width, height);
  else
    libyuv::I444ToRAW(y, planes[0].stride, u, planes[1].stride, v, planes[2].stride, rgb, width * 3, width, height);
}

}  // namespace theoraplayer
