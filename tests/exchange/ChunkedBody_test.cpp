/*
 * Checks TChunkedBody, which reads HTTP chunked transfer coding arriving in pieces, passes each
 * run of chunk data to a callback and reports Whole, More or Malformed. The table test reads each
 * wire text twice, once in one call and once a byte per call, and both reads must reach the same
 * state and gather the same data. The second test feeds a size line split across calls and checks
 * ChunkLeft after each piece.
 */
#include "exchange/ChunkedBody.h"

#include <gtest/gtest.h>

#include <string>

namespace vantorel {
namespace {

using S = TChunkedBody::TState;

// Every body is read whole and also a byte at a time: where the pieces break must not matter.
TEST(ChunkedBodyTest, ReadsBodiesWholeOnlyAndRefusesUnreadableSizes) {
  // Each case gives the wire bytes, the state expected after all of them, and the data the
  // callback must have gathered by then. Malformed cases still expect whatever data came before
  // the fault: "2\r\nabc" yields "ab" before the missing CRLF is found.
  struct Case {
    const char* name;
    std::string wire;
    S state;
    std::string body;
  };
  // Sixteen hex digits are refused even when all are zeros, while four ("0003") are read. So the
  // limit counts digits, not the value they spell.
  const Case cases[] = {
      {"two chunks", "3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", S::Whole, "abcde"},
      {"hex sizes, both cases", "a\r\n0123456789\r\nB\r\nabcdefghijk\r\n0\r\n\r\n", S::Whole, "0123456789abcdefghijk"},
      {"leading zeros", "0003\r\nabc\r\n000\r\n\r\n", S::Whole, "abc"},
      {"extensions passed over", "3;name=value\r\nabc\r\n0;last\r\n\r\n", S::Whole, "abc"},
      {"trailer passed over", "3\r\nabc\r\n0\r\nChecksum: 12\r\nMore: x\r\n\r\n", S::Whole, "abc"},
      {"bytes after the end ignored", "1\r\na\r\n0\r\n\r\nGARBAGE", S::Whole, "a"},
      {"CRLF inside the data is data", "4\r\n\r\n\r\n\r\n0\r\n\r\n", S::Whole, "\r\n\r\n"},
      {"empty body", "0\r\n\r\n", S::Whole, ""},
      {"no closing chunk", "3\r\nabc\r\n", S::More, "abc"},
      {"closing chunk without its blank line", "3\r\nabc\r\n0\r\n", S::More, "abc"},
      {"trailer without its blank line", "3\r\nabc\r\n0\r\nX: y\r\n", S::More, "abc"},
      {"chunk shorter than its size", "5\r\nabc", S::More, "abc"},
      {"not hex", "g\r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"negative", "-3\r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"0x prefix", "0x3\r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"no digits", "\r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"space in the size", "3 \r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"overlong size", "1000000000000000\r\nabc", S::Malformed, ""},
      {"overlong zero", "0000000000000000\r\n\r\n", S::Malformed, ""},
      {"size line without CR", "3\nabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"size line CR without LF", "3\rabc\r\n0\r\n\r\n", S::Malformed, ""},
      {"chunk longer than its size", "2\r\nabc\r\n0\r\n\r\n", S::Malformed, "ab"},
      {"chunk without its CRLF", "3\r\nabc0\r\n\r\n", S::Malformed, "abc"},
      {"second size not hex", "3\r\nabc\r\nzz\r\n", S::Malformed, "abc"},
      {"bare LF ends the body", "0\r\n\n", S::Malformed, ""},
      {"endless extension", "3;" + std::string(10000, 'x') + "\r\nabc\r\n0\r\n\r\n", S::Malformed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TChunkedBody whole;
    std::string kept;
    // The callback can run several times per Read, so the pieces are appended. Read returns the
    // state reached after its piece.
    EXPECT_EQ(whole.Read(c.wire, [&](std::string_view piece) { kept += piece; }), c.state);
    EXPECT_EQ(kept, c.body);
    TChunkedBody bytewise;
    std::string keptBytewise;
    for (const char byte : c.wire)
      bytewise.Read(std::string_view(&byte, 1), [&](std::string_view piece) { keptBytewise += piece; });
    EXPECT_EQ(bytewise.State(), c.state);
    EXPECT_EQ(keptBytewise, c.body);
  }
}

// What a chunk still owes is known from its size line, before its bytes.
TEST(ChunkedBodyTest, TellsWhatTheChunkUnderWayStillOwes) {
  TChunkedBody body;
  const auto ignore = [](std::string_view) {};
  // "1" alone is an unfinished size line: no chunk is under way yet, so nothing is owed.
  body.Read("1", ignore);
  EXPECT_EQ(body.ChunkLeft(), 0u);
  body.Read("0\r\nabc", ignore);
  // The size line "10" is hex 16. Three of those bytes, "abc", have arrived, so 16 - 3 = 13 are
  // still owed.
  EXPECT_EQ(body.ChunkLeft(), 13u);
  body.Read(std::string(13, 'x') + "\r\n", ignore);
  // The 13 remaining bytes finish the chunk and its CRLF closes it, so nothing is owed again.
  EXPECT_EQ(body.ChunkLeft(), 0u);
}

}  // namespace
}  // namespace vantorel
