/*
 * Lets the spin box's own range run past the real maximum so an over-long number stays as typed,
 * tints the box while its value is above the maximum, and refuses such a value with a message when
 * the window takes its fields; the arrows stop at the real range.
 */
#include "ui/data/NumberBox.h"

#include <QLineEdit>
#include <algorithm>

#include "base/PersonPort.h"
#include "base/TextUtil.h"

namespace vantorel {
namespace {

// The largest number with one digit more than `maximum`: room for a typo to stay visible.
int TypingLimit(int maximum) {
  int limit = 9;
  // Each digit of `maximum` beyond the first adds a 9: maximum 35 turns 9 into 99, then 99*10+9
  // gives 999; maximum 6 skips the loop and gives 99.
  for (int rest = std::max(maximum, 0); rest >= 10; rest /= 10) limit = limit * 10 + 9;
  return std::max(maximum, limit * 10 + 9);
}

}  // namespace

TNumberBox::TNumberBox(QWidget* parent) : QSpinBox(parent) {
  SetRange(0, 99);
  connect(this, &QSpinBox::valueChanged, this, [this] { Mark(); });
}

void TNumberBox::SetRange(int minimum, int maximum) {
  fMaximum = maximum;
  setRange(minimum, TypingLimit(maximum));
  Mark();
}

void TNumberBox::Mark() {
  const bool wrong = !InRange();
  // Only a change of state repaints; leaving the marked state puts back the default palette.
  if (wrong == fMarked) return;
  fMarked = wrong;
  if (!wrong) {
    setPalette(QPalette());
    return;
  }
  QPalette marked = palette();
  marked.setColor(QPalette::Base, QColor(255, 214, 214));
  marked.setColor(QPalette::Text, QColor(160, 0, 0));
  setPalette(marked);
}

bool TNumberBox::RefuseOutOfRange() {
  if (InRange()) return false;
  ShowInfo(Format("لا يقبل هذا الحقل العدد %d، اكتب عدداً من %d إلى %d.", value(), Minimum(), Maximum()), kErrorCaption);
  setFocus(Qt::OtherFocusReason);
  selectAll();
  return true;
}

void TNumberBox::stepBy(int steps) {
  // Clamped to fMaximum, not to the wider typing limit, so the arrows never step into the marked
  // range.
  setValue(std::clamp(value() + steps * singleStep(), minimum(), fMaximum));
  selectAll();
}

QAbstractSpinBox::StepEnabled TNumberBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (isReadOnly()) return enabled;
  if (value() < fMaximum) enabled |= StepUpEnabled;
  if (value() > minimum()) enabled |= StepDownEnabled;
  return enabled;
}

bool RefuseNumbersOutOfRange(const QWidget& container) {
  for (TNumberBox* box : container.findChildren<TNumberBox*>()) {
    // Hidden boxes are skipped, and the first refusal stops the search so only one message shows.
    if (box->isVisibleTo(&container) && box->RefuseOutOfRange()) return true;
  }
  return false;
}

}  // namespace vantorel
