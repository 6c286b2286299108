#pragma once
// The school's timetables as a static web site: a folder that works from any web server, shared
// drive or USB stick, opened straight from the disk. An index page, a page per section and per
// teacher (and per room, when the school has rooms), the whole-school table, and with the term's
// dates an iCalendar file per teacher and per section.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "publish/SiteFolder.h"
#include "publish/WeekCalendar.h"

namespace vantorel {

struct TPublishOptions {
  TDate published;            // the date shown on the index
  std::optional<TTerm> term;  // with it, the calendars
};

// The publishing date (local) and the calendars' stamp (UTC) of this moment.
TDate TodayDate();
std::string UtcStamp();

// What is wrong with the term for the person, or empty: the end must not come before the start.
std::string TermProblem(const TTerm& term);

// Every file of the site for the current school, in memory.
std::vector<TSiteFile> BuildSite(const TPublishOptions& options);
// Builds the site and writes it into `folder` (see WriteSiteFolder); empty on success, otherwise
// what to fix.
std::string PublishSite(const std::filesystem::path& folder, const TPublishOptions& options);

}  // namespace vantorel
