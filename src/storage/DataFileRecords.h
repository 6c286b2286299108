#pragma once
// The record part of a data file: the order in which the lists are written, and the reading loop
// that dispatches on each record's type byte.
#include <string>

#include "base/ByteStream.h"
#include "model/io/DataFileFormat.h"

namespace vantorel {

class TDataList;

// The whole file in the layout of DataVersion: the held header with signature and version set, the
// marker byte, every record, the end byte. Reads the data set only: the savers free grade subjects
// without periods first, as a file never holds one.
// The version a save writes when the current layout is asked for: the version of sections without
// pupils for a school that has one, else the rooms version for a school with rooms, else
// DataVersion; an older layout asked for is written as asked (and leaves out what it cannot hold).
int32_t WrittenVersion(const TDataList& data);

std::string WriteDataFileBytes(const TDataList& data, TFileheader header);

// Reads records from `in` into `data`, which the caller has emptied, until the end byte. Every
// record but the school record is created empty, appended to its list and then read, so its
// references resolve against the records read before it. Throws TFileFormatError on damage.
void ReadDataFileRecords(TDataList& data, TByteReader& in);

}  // namespace vantorel
