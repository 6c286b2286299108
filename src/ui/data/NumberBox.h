#pragma once
// The number box of the data windows. A plain spin box drops the keystroke that would pass its
// maximum, so a mistyped "36" where 35 is the most silently becomes "3" and is saved as such. This
// box keeps what was typed, marks a number above its range, and the window refuses it with the
// range when the fields are taken; the arrows still stop at the range.
#include <QSpinBox>

namespace vantorel {

class TNumberBox : public QSpinBox {
  Q_OBJECT
 public:
  explicit TNumberBox(QWidget* parent = nullptr);

  // The values the field takes. Use these, not QSpinBox's own range, which is wider so that a
  // number one digit longer than the largest can be typed and seen.
  void SetRange(int minimum, int maximum);
  int Minimum() const { return minimum(); }
  int Maximum() const { return fMaximum; }
  bool InRange() const { return value() <= fMaximum; }
  // Whether the box is shown marked as holding a number above its range.
  bool Marked() const { return fMarked; }

  // When the box holds a number above its range: tells the person the range, puts the focus on the
  // box with its text selected, and answers true.
  bool RefuseOutOfRange();

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;

 private:
  void Mark();

  int fMaximum = 99;
  bool fMarked = false;
};

// The first number box inside `container` (visible ones, in the order they were made) that holds a
// number above its range is refused; answers whether one was.
bool RefuseNumbersOutOfRange(const QWidget& container);

}  // namespace vantorel
