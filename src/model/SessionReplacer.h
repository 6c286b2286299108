#pragma once
// Lowering a teacher's or subject's limit can force sessions out of the timetable. The search lives
// in the engine, above the model; it installs itself here so that the model can offer such a session
// a new place without depending on the engine.
namespace vantorel {

class tHour;

// On by default; the teachers' automatic limit calculation turns it off while it runs, so that
// removed sessions stay unplaced.
extern bool ReplaceRemovedSessions;

// Keeps ReplaceRemovedSessions off for its lifetime and then puts the previous value back, also when
// the work inside fails: sessions that lowered limits take out stay unplaced meanwhile, since placing
// them again against half-computed limits would only move them around.
class TReplacementPaused {
 public:
  TReplacementPaused() : fSaved(ReplaceRemovedSessions) { ReplaceRemovedSessions = false; }
  ~TReplacementPaused() { ReplaceRemovedSessions = fSaved; }
  TReplacementPaused(const TReplacementPaused&) = delete;
  TReplacementPaused& operator=(const TReplacementPaused&) = delete;

 private:
  bool fSaved;
};

using TSessionReplacer = void (*)(tHour* session);
// Installs the search (nullptr removes it).
void SetSessionReplacer(TSessionReplacer replacer);

// Called right after a limit took `session` out of the timetable: when the switch is on and a search
// is installed, the search looks for a new place; otherwise the session stays unplaced.
void OfferRemovedSession(tHour* session);

}  // namespace vantorel
