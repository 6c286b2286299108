/*
 * Builds the workbook options dialog over options held by reference. The boxes are ticked from
 * them when built and on each show, and written back only by the send button, so cancelling leaves
 * them as they were. For a school without rooms the rooms box is disabled and unticked, and its
 * kept value is neither shown nor written.
 */
#include "ui/print/PrintDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "school/School.h"
#include "ui/print/PrintForm.h"

namespace vantorel {

TPrintDialog::TPrintDialog(TWorkbookOptions& options, QWidget* parent) : QDialog(parent), fOptions(options) {
  setWindowTitle(QStringLiteral("الإرسال إلى إكسل"));
  setLayoutDirection(Qt::RightToLeft);

  auto* title = new QLabel(QStringLiteral("اختر المعلومات التي تريد إظهارها في ملف إكسل"), this);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  fShowTiming = new QCheckBox(QStringLiteral("أظهر أوقات الحصص"), this);
  fHideBreaks = new QCheckBox(QStringLiteral("إخفاء الفسحة"), this);
  fLeftToRight = new QCheckBox(QStringLiteral("من اليسار إلى اليمين"), this);
  auto* sectionLabel = new QLabel(QStringLiteral("في جدول الشُعبة سيظهر اسم المادة:"), this);
  fShowTeacher = new QCheckBox(QStringLiteral("وكذلك أظهر اسم المعلم"), this);
  // A school without rooms has none to show: the choice stays off and says why.
  fShowRooms = new QCheckBox(QStringLiteral("أظهر القاعات في جداول المعلمين والشعب"), this);
  // Read once when the dialog is built; TickFromOptions and StoreOptions both go by the enabled
  // state set from it.
  const bool hasRooms = School().HasRooms();
  fShowRooms->setEnabled(hasRooms);
  fShowRooms->setToolTip(hasRooms ? QStringLiteral("قاعة كل درس في سطر تحته؛ وتُضاف صفحة جداول القاعات في كل حال")
                                  : QString::fromUtf8(kNoRoomsHint));

  fSendButton = new QPushButton(QStringLiteral("إرسل"), this);
  fSendButton->setDefault(true);
  fCancelButton = new QPushButton(QStringLiteral("إلغاء"), this);
  connect(fSendButton, &QPushButton::clicked, this, [this] {
    // Stored before accept, so exec returns Accepted only with the options already written.
    StoreOptions();
    accept();
  });
  connect(fCancelButton, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(fSendButton);
  buttons->addWidget(fCancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(fShowTiming);
  layout->addWidget(fHideBreaks);
  layout->addWidget(fLeftToRight);
  layout->addSpacing(6);
  layout->addWidget(sectionLabel);
  auto* teacherRow = new QHBoxLayout;
  teacherRow->addSpacing(16);
  teacherRow->addWidget(fShowTeacher);
  layout->addLayout(teacherRow);
  layout->addSpacing(6);
  layout->addWidget(fShowRooms);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  TickFromOptions();
}

void TPrintDialog::showEvent(QShowEvent* event) {
  // The options may have changed since the dialog was built; it always opens on what is kept.
  TickFromOptions();
  // Focus returns to the first box each time the dialog opens.
  fShowTiming->setFocus();
  QDialog::showEvent(event);
}

void TPrintDialog::TickFromOptions() {
  fShowTiming->setChecked(fOptions.ShowTiming);
  fHideBreaks->setChecked(fOptions.HideBreaks);
  fLeftToRight->setChecked(fOptions.LeftToRight);
  fShowTeacher->setChecked(fOptions.ShowTeacher);
  // Off for a school without rooms, whose send then leaves the choice kept for one that has them.
  fShowRooms->setChecked(fOptions.ShowRooms && fShowRooms->isEnabled());
}

void TPrintDialog::StoreOptions() {
  fOptions.ShowTiming = fShowTiming->isChecked();
  fOptions.HideBreaks = fHideBreaks->isChecked();
  fOptions.LeftToRight = fLeftToRight->isChecked();
  fOptions.ShowTeacher = fShowTeacher->isChecked();
  // A disabled box leaves the kept value alone: with ShowRooms true and a school without rooms,
  // send keeps it true.
  if (fShowRooms->isEnabled()) fOptions.ShowRooms = fShowRooms->isChecked();
}

bool AskWorkbookOptions(QWidget* parent, TWorkbookOptions& options) {
  TPrintDialog dialog(options, parent);
  // Only the send button gives Accepted; cancel, Esc or closing answer false with the options
  // untouched.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vantorel
