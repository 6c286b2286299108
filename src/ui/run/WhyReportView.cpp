#include "ui/run/WhyReportView.h"

#include <QHeaderView>

#include "base/PersonPort.h"
#include "engine/RoomBook.h"
#include "model/Hour.h"
#include "model/LessonSectionCodes.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "school/School.h"

namespace vantorel {
namespace {

// The bottleneck's index in the item's data; -1 for a lesson.
constexpr int kIndexRole = Qt::UserRole;

QString Text(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

WhyReportView::WhyReportView(QWidget* parent) : QTreeWidget(parent) {
  setHeaderLabels({QStringLiteral("لماذا بقيت دروس؟ (انقر مرتين على سبب لفتح النافذة التي يُعدَّل فيها)"),
                   QStringLiteral("الدروس الباقية بسببه")});
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::Stretch);
  header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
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
    // What is wrong on the bottleneck's line, what to change beneath it, then its lessons.
    const QStringList lines = Text(b.text).split(QLatin1Char('\n'));
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, lines.front());
    item->setText(1, QString::number(b.lessons));
    item->setToolTip(0, Text(b.text));
    item->setData(0, kIndexRole, static_cast<int>(i));
    // Each way of changing it on a line of its own, so that the lines fit the window.
    for (qsizetype k = 1; k < lines.size(); ++k) {
      const QStringList ways = lines[k].split(QStringLiteral("، أو "));
      for (qsizetype w = 0; w < ways.size(); ++w) {
        auto* fix = new QTreeWidgetItem(item);
        fix->setText(0, w == 0 ? ways[w] : QStringLiteral("أو ") + ways[w]);
        fix->setToolTip(0, lines[k]);
        fix->setData(0, kIndexRole, static_cast<int>(i));
      }
    }
    items.push_back(item);
  }
  for (const TLessonWhy& why : report.lessons) {
    const QString lesson = QString::fromStdString(LessonSectionCodes(*why.hour) + " - " + why.hour->Subject()->name() +
                                                  " - " + why.hour->TeacherName());
    for (const int index : why.bottlenecks) {
      auto* child = new QTreeWidgetItem(items[static_cast<size_t>(index)]);
      child->setText(0, lesson);
      child->setData(0, kIndexRole, index);
    }
  }
  // The most telling bottleneck open, the others by the person's choice.
  if (!items.empty()) items.front()->setExpanded(true);
  show();
}

void WhyReportView::Open(QTreeWidgetItem* item) {
  const int index = item->data(0, kIndexRole).toInt();
  if (index < 0 || index >= static_cast<int>(fBottlenecks.size())) return;
  const TBottleneck& b = fBottlenecks[static_cast<size_t>(index)];
  OpenWindow(b.window, b.page, b.record);
}

}  // namespace vantorel
