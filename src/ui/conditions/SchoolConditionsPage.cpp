/*
 * Shows the school-wide choice of how teachers' periods are spread, as a two-line list whose row
 * index is the stored value. Build copies the stored value into the list with fFilling set, so the
 * selection handler ignores that change. Any later change of row by the person is stored at once
 * as one named document edit.
 */
#include "ui/conditions/SchoolConditionsPage.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "model/SchoolRec.h"
#include "school/School.h"
#include "ui/shell/GuardedApplication.h"
#include "ui/conditions/PageWidgets.h"
#include "ui/shell/DesktopDocument.h"

namespace vantorel {

TSchoolConditionsPage::TSchoolConditionsPage(DesktopDocument& document, QWidget* parent)
    : QWidget(parent), fDocument(document) {
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("توزيع حصص المعلمين:"), this);
  fDistribution = new QListWidget(this);
  fDistribution->setObjectName(QStringLiteral("distribution"));
  fDistribution->addItems({QStringLiteral("متناثرة قدر الإمكان"), QStringLiteral("متلاصقة قدر الإمكان")});
  // Two lines, as high as they need.
  fDistribution->setFixedHeight(fDistribution->sizeHintForRow(0) * 2 + 2 * fDistribution->frameWidth() + 4);
  fDistribution->setMaximumWidth(360);
  SetHelpTopic(fDistribution, 28100);
  label->setBuddy(fDistribution);
  layout->addWidget(label);
  layout->addWidget(fDistribution);
  layout->addSpacing(16);
  const QString notes[] = {
      QStringLiteral("حصص متناثرة: لوضع فراغات في دوام المعلم بحيث لا يعمل لمعلم حصص متتالية كثيرة."),
      QStringLiteral("حصص متلاصقة: يعمل المعلم حصص متتاليد دون استراحة"),
  };
  for (const QString& note : notes) {
    auto* text = new QLabel(note, this);
    text->setWordWrap(true);
    layout->addWidget(text);
  }
  auto* improve = new QLabel(
      QStringLiteral("إن اختيار نوع توزيع الحصص يؤثر على طريقة تحسين النتيجة عندما نضغط على الزر \"جدول أفضل\" في "
                     "صفحة \"معلومات\"."),
      this);
  improve->setWordWrap(true);
  QFont italic = improve->font();
  italic.setItalic(true);
  improve->setFont(italic);
  layout->addSpacing(8);
  layout->addWidget(improve);
  layout->addStretch(1);

  connect(fDistribution, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 means no current row and is not stored.
    if (fFilling || row < 0) return;
    RunGuarded([this, row] {
      // The row, 0 or 1, is stored directly as the distribution value.
      fDocument.Edit(QStringLiteral("توزيع حصص المعلمين"), [row] { School().SchoolRec().SetDestribution(row); });
    });
  });
}

bool TSchoolConditionsPage::Build() {
  fFilling = true;
  // Setting the row emits currentRowChanged; fFilling keeps that from being stored back as an
  // edit.
  fDistribution->setCurrentRow(School().SchoolRec().Destribution());
  fFilling = false;
  return true;
}

}  // namespace vantorel
