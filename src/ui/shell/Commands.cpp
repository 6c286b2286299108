/*
 * Keeps one QAction per CommandId, owned by the registry, and routes each trigger to handlers that
 * windows bind. Dispatch drops bindings whose window is gone and keeps the visible ones. It then
 * runs one: the only one left, or else the one in the active window. ShowOwnHints lets a window
 * swap command hints and puts them back on its next call. Help topics ride on an action property
 * that HelpTopicOf reads.
 */
#include "ui/shell/Commands.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "ui/shell/GuardedApplication.h"

namespace vantorel {

namespace {
// Name of the dynamic property on an action; an action without it reads as topic 0.
constexpr char kHelpTopicProperty[] = "helpTopic";
// One topic number shared by the lock and unlock commands.
constexpr int kLockingTopic = 3850;
}  // namespace

// In each caption "&" marks the access key. A command registered without a hint gets its caption,
// without the "&", as its tool tip.
CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {
  using C = CommandId;
  // The shell adds the working file's real path to the Save hint.
  Register(C::Save, "&حفظ", QKeySequence(Qt::CTRL | Qt::Key_S), "لحفظ البيانات على املف التلقائي");
  Register(C::SaveAs, "&حفظ باسم", {}, "حفظ البيانات على ملف خارجي غير الملف التلقائي");
  Register(C::Restore, "است&رجاع ", {}, "استرجاع البيانات من ملف خارجي غير الملف التلقائي");
  Register(C::KeptCopies, "ال&نسخ المحفوظة تلقائياً…", {},
           "لعرض النسخ التي يحفظها البرنامج من ملف العمل قبل كل استبدال، واسترجاع إحداها");
  Register(C::ImportWorkbook, "استيراد من ملف إكسل…", {}, "لإضافة بيانات المدرسة من ملف إكسل بعد عرض ما سيتغير");
  Register(C::WorkbookTemplate, "قالب ملف إكسل…", {}, "لحفظ ملف إكسل فارغ بأوراق بيانات المدرسة وأعمدتها");
  Register(C::ImportFet, "استيراد من ملف FET…", {}, "لاستيراد مدرسة من ملف برنامج FET بدل البيانات الحالية");
  Register(C::ScholariaImport, "استيرا&د من الموقع", {}, "لاستيراد بيانات المدرسة من موقع Scholaria");
  Register(C::ScholariaExport, "ت&صدير إلى الموقع", {}, "تصدير الجدول إلى موقع Scholaria");
  Register(C::ReadScholariaFile, "Read From Scholaria file");
  Register(C::WriteScholariaFile, "Write to Scholaria File");
  Register(C::Print, "&طباعة");
  Register(C::PublishTimetables, "نشر الجداول…", {},
           "لكتابة جداول الشعب والمعلمين موقعاً يُفتح على الهاتف والحاسوب ويُطبع، مع ملفات التقويم");
  Register(C::SendToExcel, "&Excel");
  Register(C::SendToHtml, "HTML");
  Register(C::SendToText, "&Text");
  Register(C::Close, "إ&غلاق", {}, "لإغلاق النافذة الحالية");
  Register(C::Quit, "إ&نهاء", {}, "لإغلاق النافذة الحالية");
  Register(C::New, "New");
  Register(C::SaveOldVersion, "Save Ver287", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
           "Save to be openned in version 287");
  Register(C::Undo, "ترا&جع", QKeySequence(Qt::CTRL | Qt::Key_Z), "للتراجع عن آخر تعديل للبيانات");
  Register(C::Redo, "إ&عادة", QKeySequence(Qt::CTRL | Qt::Key_Y), "لإعادة التعديل الذي تم التراجع عنه");
  Register(C::AddRecord, "إ&ضافة", QKeySequence(Qt::CTRL | Qt::Key_A), "اضغط إضافة ثم اكتب البيانات ثم اضغط تصحيح");
  Register(C::DeleteRecord, "&حذف", QKeySequence(Qt::CTRL | Qt::Key_D), "لحذف السطر المختار من الجدول");
  // Move down has no key of its own: Ctrl+D belongs to Delete.
  Register(C::MoveRecordUp, "رفع", QKeySequence(Qt::CTRL | Qt::Key_U), "لتحريك السطر المختار نحو الأعلى");
  Register(C::MoveRecordDown, "خفض", {}, "لتحريك السطر المختار نحو الأسفل");
  Register(C::Correct, "تصحيح", {}, "لحفظ التعديلات");
  Register(C::SchoolInfo, "بيانات ال&مدرسة");
  Register(C::Timing, "الأزمنة وموقع ال&فسحة");
  Register(C::Grades, "ال&صفوف والشعب");
  Register(C::SectionCodes, "رمو&ز الشعب");
  Register(C::Subjects, "بيانات الموا&د");
  Register(C::GradeSubjects, "&عدد حصص المواد");
  Register(C::Teachers, "بيانات الم&علمين");
  Register(C::Rooms, "بيانات ال&قاعات", {},
           "القاعات والمختبرات: المواد التي تُدرَّس فيها، والحصص التي لا تُستعمل فيها، والشعب التي تدرس فيها");
  Register(C::Assignment, "&توزيع المعلمين على الشُعب");
  Register(C::Conditions, "الشرو&ط", QKeySequence(Qt::Key_F9));
  Register(C::Schedules, "&جداول الحصص والاحتياط", QKeySequence(Qt::Key_F7));
  Register(C::CheckData, "ا&ختبار", QKeySequence(Qt::CTRL | Qt::Key_T), "اختبار صحة البيانات");
  Register(C::Next, "ال&تالي", QKeySequence(Qt::Key_F6), "للانتقال إلى النافذة التالية حسب التسلسل في القائمة نوافذ");
  Register(C::ShowExplanation, "عدم &إظهار التوضيح", {}, "لإظهار شرح عند الضغط على \"التالي\"");
  Register(C::HotKeys, "المفاتيح السا&خنة", QKeySequence(Qt::Key_F2));
  Register(C::UserGuide, "&دليل الاستخدام");
  Register(C::ContactUs, "للاتصال &بنا", {}, "أرقام الاتصال أو المراسلة عبر الموقع");
  Register(C::About, "&حول البرنامج");
  Register(C::Help, "&مساعدة", {}, "للحصول على المساعدة");
  // The caption is the key's own name.
  Register(C::ContextHelp, "F1", QKeySequence(Qt::Key_F1));
  // The schedules window's editing commands; the window re-captions several by the current cell.
  Register(C::BusyAllDay, "ضع مشغول &طول اليوم", QKeySequence(Qt::CTRL | Qt::Key_B), "المعلم مشغول طوال اليوم");
  Register(C::Busy, "ضع م&شغول", {}, "ضع مشغول في الحصة المختارة لهذا المعلم");
  Register(C::BusyAtPeriod, "busy on period");
  Register(C::ClearBusyOnDay, "Clear on Day", QKeySequence(Qt::CTRL | Qt::Key_D),
           "إزالة المشغول من كل حصص اليوم المختار لهذا المعلم");
  Register(C::ClearAllBusy, "مسح &كل المشغول", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
           "Clear All busy for current teacher or all teachers");
  Register(C::CloseSectionAtPeriod, "close this  section at period ", {},
           "إغلاق الحصة المختارة في كل الأيام لهذه الشُعبة");
  Register(C::CloseSectionCell, "شط&ب الحصة المختارة", {}, "إغلاق هذه الشُعبة في الحصة المختارة");
  Register(C::CloseSchoolAtCell, "close school at period ", {}, "إغلاق كل الشُعب في الحصة المختارة");
  Register(C::CloseExtraOnLastDay, "&في آخر يوم", {}, "إغلاق الحصص الزائدة في آخر يوم لكل الشُعب");
  Register(C::CloseExtraEveryDay, "الحصة الأخيرة &كل يوم", {}, "إغلاق الحصة الأخيرة الزائدة في كل الأيام لكل الشُعب");
  Register(C::OpenAll, "open all", {}, "إزالة النجمة من كل الشُعب");
  Register(C::LockSelection, "ت&ثبيت الحصص المختارة", QKeySequence(Qt::CTRL | Qt::Key_E),
           "تثبيت الحصص المُختارة لكي لا يُحرّكها البرنامج");
  Register(C::UnlockSelection, "ت&حرير الحصص المُختارة", QKeySequence(Qt::CTRL | Qt::Key_P),
           "إلغاء تثبيت الحصص المُختارة والسماح للبرنامج بتحريك الحصصبحُريّة");
  // Locking has its own page in the guide.
  Action(C::LockSelection)->setProperty(kHelpTopicProperty, kLockingTopic);
  Action(C::UnlockSelection)->setProperty(kHelpTopicProperty, kLockingTopic);
  Register(C::UnlockTeacher, "تحرير حصص الم&علم", {}, "إلغاء التثبيت لحصص المُعلم والسماح للبرنامج بتحريك الحصصبحُريّة");
  Register(C::UnlockSection, "تحرير حصص ال&شُعبة", {}, "إلغاء التثبيت في الشُعبة والسماح للبرنامج بتحريك الحصصبحُريّة");
  Register(C::UnlockSchool, "تحرير كل حصص الم&درسة", {},
           "إلغاء التثبيت في كل المدرسة والسماح للبرنامج بتحريك الحصصبحُريّة");
  Register(C::ClearAllTimetables, "&مسح كل الجداول");
  Register(C::ClearCurrentTimetable, "م&سح الجدول الحالي", QKeySequence(Qt::CTRL | Qt::Key_H));
  // Space reaches it through the grids, where the key means nothing else.
  Register(C::ClearSelectedCell, "مسح ال&حصة المختارة", {},
           "هذا الأمر أو مسطرة المسافة لمسح الدرس أو المشغول أو النجوم من الحصة المختارة");
  Register(C::PlaceWithoutDisplacing, "ضع &دون إزاحة", {},
           "وضع الحصة المختارة من قائمة الحصص الباقية في المكان المحدد من الجدول دون تحريك باقي الحصص");
  Register(C::AssignBackups, "ت&وزيع الإحتياط");
  Register(C::ClearAllBackups, "&مسح كل الإحتياط");
  Register(C::BackupConditions, "&شروط الإحتياط");
  Register(C::DailyCover, "الغياب والاحتياط الي&ومي", {},
           "من يغطي حصص المعلمين الغائبين اليوم، مع سجل الغياب والاحتياط طوال الفصل");
  Register(C::PlaceBackup, "ضع إحتيا&ط");
  Register(C::CountBusy, "&عد المشغول", {}, "لمعرفة عدد المعلمين المشغولين في هذا الوقت");
  Register(C::TeacherSectionSwitch, "جداول الشعب&", QKeySequence(Qt::Key_F12));
  Register(C::TeachersOfSections, "م&علمو شعب", {}, "يمكن رؤية مجموعة من جداول المعلمين وفق التحديد الذي تريده");
  Register(C::RunAll, "توزيع &كل الجداول");
  Register(C::RunCurrent, "توزيع الجدول ال&حالي", QKeySequence(Qt::CTRL | Qt::Key_J));
  Register(C::RunRemainingSubject, "توزيع ال&مادة الباقية", {},
           "البحث عن مكان مناسب للمادة المختارة من قائمة الحصص الباقية");
  Register(C::RunSubjectOnDay, "توزيع في يو&م", {}, "توزيع الحصة الباقية المختارة في اليوم المختار");
  Register(C::GoToTimetable, "&جدول الشعبة", QKeySequence(Qt::Key_F11));
  Register(C::Improve, "&جدول أفضل", {}, "للحصول على توزيع عادل");
  Register(C::Compact, "جدول م&تراص", {}, "لإزالة الفراغات من جداول الشعب وتقليلها في جداول المعلمين");
  Register(C::Complete, "أ&كمل الجدول", {}, "وضع الدروس الباقية بتحريك دروس موضوعة غير مقفولة");
  Register(C::ClearRow, "مسح &سطر", QKeySequence(Qt::CTRL | Qt::Key_R),
           "حذف توزيع هذا المعلم لهذه المادة لكافة الشعب والصفوف");
  Register(C::SortByTeacherName, "ترتيب حسب اسم الم&علم", {}, "عرض الجدول وفق ترتيب اسماء المعلمين ابجدياً");
  Register(C::SortBySubjectName, "ترتيب حسب اسم ال&مادة", {}, "عرض بيانات التوزيع وفق اسماء المواد ابجدياً");
  Register(C::SortByTeacherList, "ترتيب حسب &قائمة المعلمين");
}

// Null gives 0, and so does an action without the property, since an invalid QVariant converts to
// 0.
int CommandRegistry::HelpTopicOf(const QAction* action) {
  return action != nullptr ? action->property(kHelpTopicProperty).toInt() : 0;
}

// First restores the hints the previous call replaced, then saves each command's current status
// tip and shows the new one. Restoring first means the saved tip is always the registered one:
// {Save: a} followed by {Save: b} saves Save's original hint both times, and a later call with an
// empty map puts it back.
void CommandRegistry::ShowOwnHints(const std::map<CommandId, QString>& own) {
  // The tool bar's tip says what the status bar says, as when the command was registered.
  const auto show = [](QAction* action, const QString& hint) {
    action->setStatusTip(hint);
    // text() returns a copy, so removing the "&" leaves the caption itself unchanged.
    action->setToolTip(hint.isEmpty() ? action->text().remove(QLatin1Char('&')) : hint);
  };
  for (const auto& [id, hint] : fReplacedHints) show(Action(id), hint);
  fReplacedHints.clear();
  for (const auto& [id, hint] : own) {
    fReplacedHints[id] = Action(id)->statusTip();
    show(Action(id), hint);
  }
}

void CommandRegistry::Register(CommandId id, const char* caption, const QKeySequence& shortcut, const char* hint) {
  // Captions and hints are read as UTF-8, the encoding of the source text.
  auto* action = new QAction(QString::fromUtf8(caption), this);
  action->setShortcut(shortcut);
  action->setStatusTip(QString::fromUtf8(hint));
  action->setToolTip(QString::fromUtf8(hint).isEmpty() ? action->text().remove(QLatin1Char('&'))
                                                       : QString::fromUtf8(hint));
  fActions[id] = action;
  // Menu, shortcut and button triggers all reach Dispatch with the captured id.
  connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
}

// Binds to the registry itself. It is not a widget, so Dispatch always counts it as serving. When
// other bindings serve too, the active-window test can never pick it.
void CommandRegistry::Bind(CommandId id, std::function<void()> handler) { Bind(id, this, std::move(handler)); }

void CommandRegistry::Bind(CommandId id, QObject* window, std::function<void()> handler) {
  // Bindings accumulate: binding the same window twice keeps both entries, and both count in
  // Dispatch.
  fBindings[id].push_back({window, std::move(handler)});
}

// Example: bindings A (window deleted), B (hidden), C (visible, in the active window) and D
// (visible, elsewhere). A is erased, B is skipped and C runs. With only D visible, D runs wherever
// the focus is. With C and D both outside the active window, nothing runs. When two serving
// bindings are in the active window, the later one is chosen.
void CommandRegistry::Dispatch(CommandId id) {
  // operator[] gives an unbound id an empty list, so its trigger does nothing.
  std::vector<Binding>& bindings = fBindings[id];
  // A window that is gone serves nothing any more.
  bindings.erase(std::remove_if(bindings.begin(), bindings.end(), [](const Binding& b) { return b.window.isNull(); }),
                 bindings.end());
  // Nor does a hidden one: what it shows may be out of date, and the person cannot see it act.
  std::vector<const Binding*> serving;
  for (const Binding& binding : bindings) {
    const auto* widget = qobject_cast<const QWidget*>(binding.window.data());
    // isVisible is also false when an ancestor is hidden, so a widget on a hidden page does not
    // serve. A binding that is not a widget always serves.
    if (widget == nullptr || widget->isVisible()) serving.push_back(&binding);
  }
  const Binding* chosen = serving.size() == 1 ? serving.front() : nullptr;
  if (serving.size() > 1) {
    for (const Binding* binding : serving) {
      const auto* widget = qobject_cast<const QWidget*>(binding->window.data());
      // window() is the top-level window, so a binding made for a child panel matches while its
      // window is active.
      if (widget != nullptr && widget->window() == QApplication::activeWindow()) chosen = binding;
    }
  }
  // Copied: the command may close the window, and with it its binding.
  if (chosen != nullptr) RunGuarded(std::function<void()>(chosen->handler));
}

}  // namespace vantorel
