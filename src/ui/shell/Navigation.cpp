#include "ui/shell/Navigation.h"

#include "model/SchoolData.h"
#include "reports/ProductInfo.h"

namespace vantorel {
namespace {

std::string WebLines() { return std::string(kPublisherWeb) + "\nتابعونا على قناة الفيديو لمشاهدة شروح البرنامج"; }

}  // namespace

NextStep NextAfter(WindowId from, int runFormPage) {
  switch (from) {
    case WindowId::Main: return {WindowId::SchoolInfo};
    case WindowId::SchoolInfo: return {WindowId::Timing};
    case WindowId::Timing: return {WindowId::Grade};
    case WindowId::Grade: return {WindowId::SectionCode};
    case WindowId::SectionCode: return {WindowId::Subject};
    case WindowId::Subject: return {WindowId::GradeSubject};
    case WindowId::GradeSubject: return {WindowId::Teacher};
    case WindowId::Teacher: return {WindowId::JoinTeacherSection};
    case WindowId::JoinTeacherSection: return {WindowId::Restrictions, 1};
    case WindowId::Restrictions: return {WindowId::Run, 1};
    case WindowId::Run:
      if (runFormPage == 1) return {WindowId::Run, 2};
      if (runFormPage == 2) return {WindowId::Run, 0};
      return {WindowId::Main};
    default: return {WindowId::Main};
  }
}

std::string MissingDataText(WindowId window) {
  const TDataManipulation& data = SchoolData();
  switch (window) {
    case WindowId::SectionCode:
      if (data.SectionCount() == 0) return "أدخل عدد الشُعب في نافذة بيانات الصفوف";
      break;
    case WindowId::GradeSubject:
      if (data.GradeCount() == 0) return "من فضلك أدخل الصفوف أولاً";
      if (data.SubjectCount() == 0) return "من فضلك أدخل المواد أولاً";
      break;
    case WindowId::Teacher:
      if (data.SubjectCount() == 0) return "الرجاء إدخال بيانات المواد أولاً";
      break;
    case WindowId::JoinTeacherSection:
      if (data.SectionCount() == 0) return "من فضلك أدخل عدد الشعب أولاً في نافذة \"بيانات الصفوف والشعب\"";
      if (data.SpecialCount() == 0) return "من فضلك أدخل بيانات المعلمين أولاً.";
      if (data.GradeSubjectCount() == 0) return "يجب تحديد عدد حصص كل مادة في كل صف، وذلك في نافذة \"عدد حصص المواد\"";
      break;
    case WindowId::Run:
      if (data.ElementCount() == 0) return "يجب أن تدخل توزيع المدرسي على الشعب أولاً";
      break;
    default: break;
  }
  return {};
}

std::string ExplainText(WindowId window, int restrictionsPage, int runFormPage) {
  switch (window) {
    case WindowId::Main: return ClosingExplanation();
    case WindowId::SchoolInfo: return "نرجو إدخال بيانات المدرسة، ثم الضغط على \"التالي\"";
    case WindowId::Timing: return "نرجو الضغط على الزر \"تحرير\" لتعديل أوقات الحصص وموقع الفسحة";
    case WindowId::Grade: return "نرجو إدخال بيانات الصف، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات";
    case WindowId::SectionCode: return "نرجو اختيار طريقة ترميز الشُعب، أو اختيار \"مخصص\" لإدخال الرموز يدوياً";
    case WindowId::Subject:
      return "نرجو إدخال بيانات المادة، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات\n"
             "نضغط الزر F1 على لوحة المفاتيح لإظهار شرح عن معاني الحقول";
    case WindowId::GradeSubject:
      return "نرجو إدخال عدد حصص كل مادة في كل صف، ولا ننسى الضغط على الزر \"تصحيح\" لحفظ التعديلات";
    case WindowId::Teacher:
      return "نرجو إدخال بيانات المعلم والمواد التي يُدرّسها، ثم الضغط على الزر \"تصحيح\" لحفظ التعديلات";
    case WindowId::JoinTeacherSection:
      return "يمكنكم اختيار خلية أو مجموعة من الخلايا ثم الضغط على \"إضافة\" أو \"حذف\"";
    case WindowId::Restrictions:
      if (restrictionsPage == 1) return "يمكنكم الضغط على \"احسب القيم المناسبة\" أو إدخال عدد الحصص المسموح يدوياً";
      if (restrictionsPage == 2)
        return "مثال: الرياضيات مرة واحدة على الأكثر في الحصة الأخيرة.\n"
               "لمزيد من التوضيح نضغط الزر F1 على لوحة المفاتيح";
      return {};
    case WindowId::Run:
      if (runFormPage == 0) return "ستظهر إحصائيات حول جودة الجدول";
      if (runFormPage == 1) return "يمكنكم تحديد الحصص التي يكون المعلم مشغولاً فيها، وذلك من القائمة \"إغلاق\"";
      if (runFormPage == 2) return "نرجو إغلاق الحصص التي لايُداوم فيها الطلاب، وذلك من القائمة \"إغلاق\"";
      return {};
    default: return {};
  }
}

std::string StartUpExplanation() {
  return "يمكنكم الضغط على الزر \"التالي\" للبدء بإدخال البيانات\n"
         "أو الاختيار من القائمة \"نوافذ\n"
         "كما يمكنكم الإطلاع على دليل الاستخدام من قائمة \"المساعدة\" أو من الموقع\n" +
         WebLines();
}

std::string ClosingExplanation() {
  return "من القائمة \"ملف\"، اختر \"طباعة\" أو \"إرسال إلى إكسل\"\n"
         "كما يمكنكم الإطلاع على دليل الاستخدام من القائمة \"مساعدة\" أو من الموقع\n" +
         std::string(kPublisherWeb);
}

CommandStates CurrentCommandStates() {
  const TDataManipulation& data = SchoolData();
  CommandStates states;
  states.sectionCodes = data.SectionCount() > 0;
  states.gradeSubjects = data.GradeCount() > 0 && data.SubjectCount() > 0;
  states.teachers = data.SubjectCount() > 0;
  states.assignment = data.SectionCount() > 0 && data.SpecialCount() > 0 && data.GradeSubjectCount() > 0;
  states.conditions = data.TeacherCount() > 0 && data.SubjectCount() > 0;
  states.schedules = data.ElementCount() > 0;
  states.print = states.schedules;
  return states;
}

}  // namespace vantorel
