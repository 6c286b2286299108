#pragma once
// Every teacher's or every section's weekly timetable, a block of DayCount + 4 rows each, as many
// blocks a page as fit.
#include <string>
#include <vector>

#include "reports/print/Printout.h"

namespace vantorel {

class tHour;
class tTimeTable;

// What a booked cell of a printed timetable shows: the lesson's subject on a section's timetable,
// its section on a teacher's.
std::string PrintedLessonText(const tHour& hour, bool sectionTimetable);

class TTimetablePrintout final : public TPrintout {
 public:
  enum class Owners { Teachers, Sections };
  // withSubject: a teacher's cells name the lesson's subject beside its section, so that a teacher of
  // two subjects tells his lessons apart (a section's cells show the subject anyway).
  // withRooms: every day row is two lines high and a lesson's room is on the second line; a school
  // without rooms prints as without it.
  explicit TTimetablePrintout(Owners owners, bool withSubject = false, bool withRooms = false);

  std::string Layout(const TPaperSize& paper, const TTextMeasure& measure) override;
  int PageCount() const override { return fPageCount; }
  void DrawPage(TPrintCanvas& canvas, int page) const override;

  int BlocksPerPage() const { return fBlocksPerPage; }
  int RowHeight() const { return fRowHeight; }
  // Lines of text a day row holds: 2 when the rooms are shown, else 1.
  int LinesPerDay() const { return fShowRooms ? 2 : 1; }

 private:
  // One owner's week with its top at `top`: the title, the period numbers and a row per day.
  void PrintTimetableBlock(TPrintCanvas& canvas, const tTimeTable& timetable, const std::string& title, int top) const;
  // What a booked cell shows: the lesson's section for a teacher, its subject for a section.
  std::string CellText(const tTimeTable& timetable, int day, int period) const;
  // One booked or empty cell of a day row.
  void DrawLessonCell(TPrintCanvas& canvas, const TPrintRect& rect, const tTimeTable& timetable, int day,
                      int period) const;

  struct TBlock {
    const tTimeTable* timetable;
    std::string title;
  };

  Owners fOwners;
  bool fWithSubject;
  bool fWithRooms;
  bool fShowRooms = false;  // asked for, and the school has rooms
  std::vector<TBlock> fBlocks;
  TPaperSize fPaper;
  int fRowHeight = 0;
  int fBlocksPerPage = 0;
  int fPageCount = 0;
};

}  // namespace vantorel
