/*
 * Decodes an HTTP chunked body incrementally, so Read may be fed the bytes in pieces of any size.
 * The step, the rest of the current chunk, the digit count and the line length persist in the
 * object between calls. Chunk data go to keep as views into the given bytes, while sizes, CRLFs,
 * extensions and trailers are checked and dropped. A malformed byte ends the call through
 * Refuse(). The empty line after the zero chunk sets Whole, and the loop reads no further bytes.
 */
#include "exchange/ChunkedBody.h"

#include <algorithm>

namespace vantorel {
namespace {

// 15 hex digits are far beyond any answer taken, and cannot overflow.
constexpr size_t kMostDigits = 15;
// A chunk extension or trailer line longer than this is no answer of a platform.
constexpr size_t kLongestLine = 8 * 1024;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TChunkedBody::TState TChunkedBody::Read(std::string_view bytes, const Keep& keep) {
  size_t at = 0;
  while (fState == TState::More && at < bytes.size()) {
    if (fStep == TStep::Data) {
      // Takes the rest of the chunk or of this piece, whichever is smaller, so a chunk split
      // across calls reaches keep in several views.
      const size_t take = static_cast<size_t>(std::min<uint64_t>(fLeft, bytes.size() - at));
      keep(bytes.substr(at, take));
      at += take;
      fLeft -= take;
      if (fLeft == 0) fStep = TStep::DataCr;
      continue;
    }
    const char c = bytes[at++];
    switch (fStep) {
      case TStep::Size:
        if (const int digit = HexValue(c); digit >= 0) {
          // Bounding the digits bounds fLeft, because 15 hex digits stay below 2^60.
          if (++fDigits > kMostDigits) return Refuse();
          fLeft = fLeft * 16 + static_cast<uint64_t>(digit);
        } else if (fDigits == 0 || (c != ';' && c != '\r')) {
          return Refuse();
        } else {
          fLineLength = 0;
          fStep = c == ';' ? TStep::Extension : TStep::SizeEnd;
        }
        break;
      case TStep::Extension:
        if (c == '\r')
          fStep = TStep::SizeEnd;
        else if (c == '\n' || ++fLineLength > kLongestLine)
          return Refuse();
        break;
      case TStep::SizeEnd:
        if (c != '\n') return Refuse();
        fDigits = 0;
        // A zero size is the last chunk, so the trailers follow instead of data.
        fStep = fLeft == 0 ? TStep::TrailerStart : TStep::Data;
        break;
      case TStep::DataCr:
        if (c != '\r') return Refuse();
        fStep = TStep::DataLf;
        break;
      case TStep::DataLf:
        if (c != '\n') return Refuse();
        fStep = TStep::Size;
        break;
      case TStep::TrailerStart:
        fLineLength = 0;
        fStep = c == '\r' ? TStep::EndLf : TStep::Trailer;
        if (c == '\n') return Refuse();
        break;
      case TStep::Trailer:
        if (c == '\r')
          fStep = TStep::TrailerLf;
        else if (c == '\n' || ++fLineLength > kLongestLine)
          return Refuse();
        break;
      case TStep::TrailerLf:
        if (c != '\n') return Refuse();
        fStep = TStep::TrailerStart;
        break;
      case TStep::EndLf:
        if (c != '\n') return Refuse();
        fState = TState::Whole;
        break;
      case TStep::Data: break;
    }
  }
  return fState;
}

}  // namespace vantorel
