/*
 * Holds the switch and the installed search. A removed session reaches the search only when both
 * allow it.
 */
#include "model/SessionReplacer.h"

namespace vantorel {

bool ReplaceRemovedSessions = true;

namespace {
TSessionReplacer gReplacer = nullptr;
}

void SetSessionReplacer(TSessionReplacer replacer) { gReplacer = replacer; }

void OfferRemovedSession(tHour* session) {
  if (ReplaceRemovedSessions && gReplacer != nullptr) gReplacer(session);
}

}  // namespace vantorel
