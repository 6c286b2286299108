/*
 * Shows a fixed, read-only table of the program's keys, built once in the dialog's constructor
 * from a constant array of key, action and place. The grid takes the shared grid look before its
 * cells are filled. Each array entry becomes one row, with its three texts in the columns named by
 * the header labels. The columns are then sized to their text, and a default Close button accepts
 * the dialog.
 */
#include "ui/shell/HotKeysForm.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/shell/GridLook.h"

namespace vantorel {
namespace {

// The schedules window's keys read as its commands do: Ctrl+D clears a day's busy marks, and "ش"
// (like A) marks the chosen cell busy.
struct HotKey {
  // Each text is a UTF-8 literal, read with QString::fromUtf8 when the row is made.
  const char* key;
  const char* does;
  const char* where;
};

// Rows appear in the order of this array. A key is not unique here: each entry is its own row, so
// a key that works differently in two windows simply has two rows.
constexpr HotKey kHotKeys[] = {
    {"F1", "ملف المساعدة", "جميع النوافذ"},
    {"F2", "معرفة المفاتيح الساخنة في البرنامج", "جميع النوافذ"},
    {"F6", "النافذة التالية", "جميع النوافذ"},
    {"F7", "نافذة جداول الحصص والاحتياط", "جميع النوافذ"},
    {"F9", "الانتقال إلى نافذة الشروط", "جميع النوافذ"},
    {"F12", "الانتقال إلى جدول المعلم أو جدول الشعبة", "الانتقال إلى جدول المعلم/جدول الشعبة"},
    {"Ctrl + S", "حفظ البيانات في ملف البيانات التلقائي", "جميع النوافذ"},
    {"Ctrl + T", "اختبار البيانات", "جميع النوافذ"},
    {"Ctrl + Z", "التراجع عن آخر تعديل للبيانات", "جميع النوافذ"},
    {"Ctrl + Y", "إعادة التعديل الذي تم التراجع عنه", "جميع النوافذ"},
    {"Ctrl + R", "مسح البيانات من هذا السطر", "توزيع المعلمين على الشُعب"},
    {"Ctrl + A", "إضافة الحصص لهذا المعلم في هذه الشعبة", "توزيع المعلمين على الشُعب"},
    {"Ctrl + D", "حذف الحصص لهذا المعلم من هذه الشعبة", "توزيع المعلمين على الشُعب"},
    {"Ctrl + B", "ضع مشغول لهذا المعلم في يوم كامل", "جداول الحصص - جداول المعلمين"},
    {"Ctrl + D", "مسح مشغول لهذا المعلم في يوم كامل", "جداول الحصص - جداول المعلمين"},
    {"Ctrl + E", "تثبيت الحصة المختارة", "جداول الحصص"},
    {"Ctrl + P", "تحرير الحصة المختارة", "جداول الحصص"},
    {"ش", "ضع مشغول لهذا المعلم في الحصة المختارة", "جداول الحصص - جداول المعلمين"},
    {"ض", "توزيع الحصة المحددة من الحصص الباقية", "جداول الحصص"},
    {"مفتاح المسافة", "مسح المحدد من الجدول", "جداول الحصص"},
    {"+", "زيادة قيمة التكرار", "جداول الحصص - التكرار"},
    {"-", "إنقاص قيمة التكرار", "جداول الحصص - التكرار"},
};

}  // namespace

HotKeysForm::HotKeysForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("hot-keys"));
  setWindowTitle(QStringLiteral("المفاتيح الساخنة"));
  setLayoutDirection(Qt::RightToLeft);
  auto* layout = new QVBoxLayout(this);
  // The row count comes from the array itself, so adding an entry adds a row with no other change.
  // The cast is needed because std::size gives an unsigned size.
  auto* table = new QTableWidget(static_cast<int>(std::size(kHotKeys)), 3, this);
  table->setHorizontalHeaderLabels(
      {QStringLiteral("المفتاح"), QStringLiteral("عمل المفتاح"), QStringLiteral("منطقة العمل")});
  ApplyGridLook(*table);
  // The row numbers carry no meaning here, so only the column headings are shown.
  table->verticalHeader()->hide();
  // The table is for reading only; without this a double-click would open an editor on a cell.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < table->rowCount(); ++row) {
    const HotKey& key = kHotKeys[row];
    for (int column = 0; column < 3; ++column) {
      // The column index picks the field in the same order as the header labels: 0 key, 1 action,
      // 2 place.
      const char* text = column == 0 ? key.key : column == 1 ? key.does : key.where;
      // The table takes ownership of each new item.
      table->setItem(row, column, new QTableWidgetItem(QString::fromUtf8(text)));
    }
  }
  // The order matters: first every column fits its text, then the last column takes whatever width
  // is left in the dialog.
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(table);
  // The ampersand marks the letter that follows it as the button's keyboard accelerator.
  auto* close = new QPushButton(QStringLiteral("إ&غلاق"), this);
  // As the default button, Enter closes the dialog.
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignCenter);
  resize(820, 640);
}

}  // namespace vantorel
