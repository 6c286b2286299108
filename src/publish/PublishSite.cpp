/*
 * Assembles every file of the site in memory and hands the list to WriteSiteFolder. The style file
 * gets the room rules appended only when the school has rooms. Next come the script, the index and
 * school pages, then one page per section, teacher and room, and one iCalendar file per section
 * and teacher when a term is given. File numbers are each record's ndx() plus one.
 */
#include "publish/PublishSite.h"

#include "base/Clock.h"
#include "model/Room.h"
#include "model/Section.h"
#include "model/Teacher.h"
#include "publish/SiteAssets.h"
#include "publish/SiteFiles.h"
#include "publish/SitePages.h"
#include "publish/TermDates.h"
#include "school/School.h"

namespace vantorel {

TDate TodayDate() {
  // tm_year counts years from 1900 and tm_mon months from 0, hence the offsets; tm_mday is already
  // 1-based.
  const std::tm local = LocalNow();
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string UtcStamp() { return TimeText(UtcNow(), "%Y%m%dT%H%M%SZ"); }

std::string TermProblem(const TTerm& term) {
  if (DateBefore(term.end, term.start)) return "نهاية الفصل قبل بدايته؛ صحّح التاريخين.";
  return {};
}

std::vector<TSiteFile> BuildSite(const TPublishOptions& options) {
  const TSiteContext site{School().SchoolRec().name(), options.published, options.term.has_value()};
  std::vector<TSiteFile> files;
  files.push_back({kStyleFile, std::string(kSiteStyle) + (School().HasRooms() ? kRoomStyle : "")});
  files.push_back({kScriptFile, SiteScript()});
  files.push_back({kIndexFile, IndexPage(site)});
  files.push_back({kSchoolFile, SchoolPage(site)});
  for (const tSection* section : School().Sections()) {
    const int number = section->ndx() + 1;
    files.push_back({SectionFile(number, ".html"), SectionPage(*section, number, site)});
    // Calendars are built only when options.term is set; a section's .html and .ics share one
    // number.
    if (options.term) files.push_back({SectionFile(number, ".ics"), SectionCalendar(*section, *options.term)});
  }
  for (const tTeacher* teacher : School().Teachers()) {
    const int number = teacher->ndx() + 1;
    files.push_back({TeacherFile(number, ".html"), TeacherPage(*teacher, number, site)});
    if (options.term) files.push_back({TeacherFile(number, ".ics"), TeacherCalendar(*teacher, *options.term)});
  }
  for (const tRoom* room : School().Rooms()) files.push_back({RoomFile(room->ndx() + 1, ".html"), RoomPage(*room, site)});
  return files;
}

std::string PublishSite(const std::filesystem::path& folder, const TPublishOptions& options) {
  return WriteSiteFolder(folder, BuildSite(options));
}

}  // namespace vantorel
