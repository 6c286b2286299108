#pragma once
// Between the day's cover in the data set and the history: the absences named in the data set, the
// fairness counts taken from the history, the school's settings, and the day as it is recorded.
#include <optional>
#include <string>
#include <vector>

#include "cover/CoverDate.h"
#include "cover/DailyCover.h"
#include "history/CoverHistory.h"

namespace vantorel {

// The daily maximum of covers per teacher when the school has not set one.
inline constexpr int kDefaultDailyCoverMax = 2;

int DailyCoverMax(const TCoverHistory& history);
// The school's start of term ("term_start"), or the first of September before the date.
TCoverDate TermStart(const TCoverHistory& history, TCoverDate date);

// Covers given from the start of term, and from the start of the school week, up to the day before
// the date. schoolDay is the date's day of the school week (1-based).
TCoverTally TallyBefore(const TCoverHistory& history, TCoverDate date, int schoolDay);

// The day's proposal from the history (none yet: no covers before, the default maximum) and the data
// set: lines chosen, nothing saved. dailyMax, when given, stands for the school's setting.
TDailyCover ProposeDay(const TCoverHistory* history, TCoverDate date, int schoolDay, std::vector<TAbsence> absences,
                       std::optional<int> dailyMax = std::nullopt);

// The day as the history keeps it: names and codes as they are today.
THistoryDay RecordOfDay(const TDailyCover& cover, TCoverDate date, const std::string& decidedBy);

}  // namespace vantorel
