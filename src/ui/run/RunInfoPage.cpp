#include "ui/run/RunInfoPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/Setting.h"
#include "engine/Quality.h"
#include "reports/Statistics.h"
#include "school/School.h"
#include "ui/run/RunOutcome.h"
#include "ui/run/WhyReportView.h"

namespace vantorel {
namespace {

constexpr int kRememberedTreeNodes = 19;

QString Q(const std::string& text) { return QString::fromStdString(text); }

void PreorderNodes(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& out) {
  out.push_back(item);
  for (int i = 0; i < item->childCount(); ++i) PreorderNodes(item->child(i), out);
}

std::vector<QTreeWidgetItem*> FirstNodes(QTreeWidget& tree) {
  std::vector<QTreeWidgetItem*> nodes;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) PreorderNodes(tree.topLevelItem(i), nodes);
  if (nodes.size() > kRememberedTreeNodes) nodes.resize(kRememberedTreeNodes);
  return nodes;
}

void AddNode(const TStatisticsNode& node, QTreeWidgetItem* item) {
  item->setText(0, Q(node.text));
  for (const TStatisticsNode& child : node.children) AddNode(child, new QTreeWidgetItem(item));
  item->setExpanded(node.expanded);
}

}  // namespace

RunInfoPage::RunInfoPage(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  fRemaining = new QLabel(this);
  fRemaining->setTextFormat(Qt::PlainText);
  layout->addWidget(fRemaining);
  fTree = new QTreeWidget(this);
  fTree->setHeaderHidden(true);
  auto* figures = new QHBoxLayout();
  figures->addWidget(fTree, 1);
  fQuality = new QLabel(this);
  fQuality->setTextFormat(Qt::PlainText);
  fQuality->setAlignment(Qt::AlignTop);
  figures->addWidget(fQuality);
  layout->addLayout(figures);
  fWhy = new WhyReportView(this);
  layout->addWidget(fWhy, 1);
  auto* row = new QHBoxLayout();
  // First: it places what the run left, which the two passes after it then improve.
  fComplete = new QPushButton(this);
  row->addWidget(fComplete);
  fCompleteAfterRun = new QCheckBox(QStringLiteral("بعد كل توزيع"), this);
  fCompleteAfterRun->setToolTip(
      QStringLiteral("أكمل الجدول تلقائياً بعد «توزيع كل الجداول» إذا بقيت دروس لم توضع"));
  fCompleteAfterRun->setChecked(CompleteAfterRun);
  connect(fCompleteAfterRun, &QCheckBox::toggled, this, [](bool on) { CompleteAfterRun = on; });
  row->addWidget(fCompleteAfterRun);
  fImprove = new QPushButton(this);
  row->addWidget(fImprove);
  // The note gives way to the buttons on a narrow window: it wraps rather than hide the setting.
  auto* note = new QLabel(QStringLiteral("تحسين الجدول يتم وفق شروط المدرسة (حصص متناثرة أو متلاصقة)."), this);
  note->setWordWrap(true);
  row->addWidget(note, 1);
  // After the improvement and its note: it closes the gaps the improvement's spreading leaves.
  fCompact = new QPushButton(this);
  row->addWidget(fCompact);
  layout->addLayout(row);
}

void RunInfoPage::Fill() {
  // The expanded nodes are those the person left open, not those the statistics propose.
  const bool remembered = !fExpanded.empty();
  if (fTree->topLevelItemCount() > 0) {
    fExpanded.clear();
    for (QTreeWidgetItem* node : FirstNodes(*fTree)) fExpanded.push_back(node->isExpanded());
  }
  fTree->clear();
  TStatisticsTree roots;
  BuildStatisticsTree(roots);
  for (const TStatisticsNode& root : roots) AddNode(root, new QTreeWidgetItem(fTree));
  fQuality->setText(Q(QualityText(MeasureQuality())));
  // Lessons left stand out: they are what the person still has to see to.
  fRemaining->setText(Q(PlacedAndRemainingText()));
  fWhy->Refresh();
  // The setting may have been read after the page was made.
  fCompleteAfterRun->setChecked(CompleteAfterRun);
  fRemaining->setStyleSheet(School().RemainPeriodCount() > 0 ? QStringLiteral("color: red; font-weight: bold;")
                                                             : QStringLiteral("font-weight: bold;"));
  if (remembered || !fExpanded.empty()) {
    const std::vector<QTreeWidgetItem*> nodes = FirstNodes(*fTree);
    for (size_t i = 0; i < nodes.size() && i < fExpanded.size(); ++i) nodes[i]->setExpanded(fExpanded[i]);
  }
}

QString RunInfoPage::RemainingText() const { return fRemaining->text(); }

}  // namespace vantorel
