#pragma once

namespace vantorel {

// Write: the days are saved (the file is made, and migrated, when needed). Read: nothing is
// written, not even the journal mode, so a read-only history can be read.
enum class THistoryAccess { Write, Read };

}  // namespace vantorel
