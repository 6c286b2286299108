#include "ui/run/WhyReportView.h"

#include <QHeaderView>

#include "base/PersonPort.h"
#include "model/Hour.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The bottleneck's index in the item's data; -1 for a lesson.
constexpr int kIndexRole = Qt::UserRole;

QString Text(const std::string& text) { return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

WhyReportView::WhyReportView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderLabel(QStringLiteral("لماذا بقيت دروس؟ (انقر مرتين على سبب لفتح النافذة التي يُعدَّل فيها)"));
  setWordWrap(true);
  setUniformRowHeights(false);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { Open(item); });
}

void WhyReportView::Refresh() {
  clear();
  fBottlenecks.clear();
  // Before a run every lesson is left and the report would only restate the data.
  if (School().RemainPeriodCount() == 0 || School().DonePeriodCount() == 0) {
    hide();
    return;
  }
  TWhyReport report = ExplainRemaining();
  fBottlenecks = std::move(report.bottlenecks);
  std::vector<QTreeWidgetItem*> items;
  for (size_t i = 0; i < fBottlenecks.size(); ++i) {
    const TBottleneck& b = fBottlenecks[i];
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, Text(b.text) + QStringLiteral("\n(الدروس الباقية بسببه: %1)").arg(b.lessons));
    item->setData(0, kIndexRole, static_cast<int>(i));
    items.push_back(item);
  }
  for (const TLessonWhy& why : report.lessons) {
    const QString lesson = QString::fromStdString(why.hour->Section()->code() + " - " + why.hour->Subject()->name() +
                                                  " - " + why.hour->TeacherName());
    for (const int index : why.bottlenecks) {
      auto* child = new QTreeWidgetItem(items[static_cast<size_t>(index)]);
      child->setText(0, lesson);
      child->setData(0, kIndexRole, index);
    }
  }
  show();
}

void WhyReportView::Open(QTreeWidgetItem* item) {
  const int index = item->data(0, kIndexRole).toInt();
  if (index < 0 || index >= static_cast<int>(fBottlenecks.size())) return;
  const TBottleneck& b = fBottlenecks[static_cast<size_t>(index)];
  OpenWindow(b.window, b.page, b.record);
}

}  // namespace vantorel
