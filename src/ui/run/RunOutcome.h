#pragma once
// What a run of the schedules window leaves behind, in words: how many lessons are placed and how
// many remain, and, when a run placed nothing, why the first lesson it could not place finds no
// cell and what the person can do about it. Plain texts, so that they read the same wherever shown.
#include <string>
#include <vector>

namespace vantorel {

class tElement;
class tHour;
struct TQuality;

// A number of lessons as Arabic counts them: "حصة واحدة", "حصتان", "5 حصص", "12 حصة".
std::string LessonCountText(int count);

// The school's lessons after a run: "وُزعت كل الحصص (120 حصة)", or, with lessons left,
// "وُزعت 116 حصة من 120، وبقيت 4 حصص لم توزع".
std::string PlacedAndRemainingText();

// The figures a school judges its timetable by, in one line: the periods pupils wait before their
// first lesson, the sections' gaps (and how many sections without pupils those two leave out, when
// there are any), the teachers' gaps and the days the teachers come in (with its lower bound).
std::string QualityFiguresText(const TQuality& q);
// After a run: the lessons as above, and the figures of the timetable it left.
std::string RunOutcomeText();

// After an improvement or compaction pass: `ending`, what the pass said of how it ended, when it said
// anything; the lessons as above; and how the figures a school judges its timetable by went from
// `before` to `after`: the periods pupils wait before their first lesson, the sections' gaps (and
// the sections without pupils those two leave out, as above), the teachers' gaps and the days the
// teachers come in (with its lower bound).
std::string PassOutcomeText(const TQuality& before, const TQuality& after, const std::string& ending = {});

// After the completion: the lessons it left past their element's daily share, each with its cell
// (the first few named, the rest counted), and what spreads them again. Empty when none is.
std::string PastDailyShareText(const std::vector<tHour*>& lessons);

// Why the element's next lesson is still to place, for a run that placed nothing: the lesson named
// by subject, section and teacher; then either the cells of the week (of `day` alone when it is
// above 0) where hand placement would take it, or, when none would, the reasons the cells give,
// each with the cells it rules out; and what the person can do. Empty when every lesson of the
// element is placed.
std::string UnplacedLessonText(const tElement& element, int day = 0);

}  // namespace vantorel
