#pragma once
// The record that lists the sections without pupils (version 297 on): one record after the
// sections, so that each section's own record keeps its older layout.
#include "base/ByteStream.h"

namespace vantorel {

class TDataList;

bool HasSectionsWithoutPupils(const TDataList& data);

// The type byte, the size field, index 0, then the marked sections by list position.
void WriteSectionsWithoutPupils(TByteWriter& out, const TDataList& data);
// After the type byte; marks the sections it lists. Throws TFileFormatError on damage.
void ReadSectionsWithoutPupils(TByteReader& in, const TDataList& data);

}  // namespace vantorel
