#pragma once
// Reads an HTTP/1.1 chunked body as it arrives, in pieces of any size. Only the body's bytes are
// handed on, as they pass; nothing is kept per chunk, so many tiny chunks cost no more than their
// bytes. A body counts as whole only once its closing empty chunk and the blank line after its
// trailer have come; chunk extensions and trailer fields are passed over.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace vantorel {

class TChunkedBody {
 public:
  enum class TState { More, Whole, Malformed };
  using Keep = std::function<void(std::string_view)>;

  // Reads `bytes`, handing the body's bytes among them to `keep`. Bytes after the whole body are
  // ignored; once malformed, the body stays so.
  TState Read(std::string_view bytes, const Keep& keep);
  TState State() const { return fState; }
  // The bytes of the chunk under way still to come, known from its size line: a body that will
  // be too long can be refused before they are read.
  uint64_t ChunkLeft() const { return fStep == TStep::Data ? fLeft : 0; }

 private:
  enum class TStep { Size, Extension, SizeEnd, Data, DataCr, DataLf, TrailerStart, Trailer, TrailerLf, EndLf };
  TState Refuse() { return fState = TState::Malformed; }

  TState fState = TState::More;
  TStep fStep = TStep::Size;
  uint64_t fLeft = 0;      // the size being read, then the bytes of the chunk still to come
  size_t fDigits = 0;      // of the size being read
  size_t fLineLength = 0;  // of the extension or trailer line being passed over
};

}  // namespace vantorel
