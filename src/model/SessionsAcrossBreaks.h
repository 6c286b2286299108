#pragma once
// Blocks of consecutive periods that a break of their section's bell schedule splits. A subject
// marked "no break" must have none: when the mark is turned on, the placed ones go back to the
// remaining sessions, as the section's timetable would refuse them now (svSessionBroken).
#include <vector>

namespace vantorel {

class tHour;
class tSubject;

// Whether the session is placed, longer than one period, and split by a break of its bell schedule.
bool SpansBreak(const tHour& hour);
// The subject's placed sessions that a break splits, in session-list order.
std::vector<tHour*> SessionsAcrossBreaks(const tSubject& subject);
// Takes those sessions out of the timetables (locked ones too: the caller refuses first when it
// must keep them). Answers how many went.
int UnplaceSessionsAcrossBreaks(const tSubject& subject);

}  // namespace vantorel
