#include "ui/shell/WindowId.h"

namespace vantorel {

std::string_view WindowName(WindowId id) {
  switch (id) {
    case WindowId::Main: return "main";
    case WindowId::SchoolInfo: return "school-info";
    case WindowId::Timing: return "timing";
    case WindowId::JoinTeacherSection: return "join-teacher-section";
    case WindowId::Run: return "run";
    case WindowId::BackupConditions: return "backup-conditions";
    case WindowId::Print: return "print";
    case WindowId::Grade: return "grade";
    case WindowId::Subject: return "subject";
    case WindowId::GradeSubject: return "grade-subject";
    case WindowId::Teacher: return "teacher";
    case WindowId::Restrictions: return "restrictions";
    case WindowId::SectionCode: return "section-code";
  }
  return "unknown";
}

WindowId WindowOf(DataWindow window) {
  switch (window) {
    case DataWindow::School: return WindowId::SchoolInfo;
    case DataWindow::BellSchedules: return WindowId::Timing;
    case DataWindow::Grades: return WindowId::Grade;
    case DataWindow::SectionCodes: return WindowId::SectionCode;
    case DataWindow::Subjects: return WindowId::Subject;
    case DataWindow::GradeSubjects: return WindowId::GradeSubject;
    case DataWindow::Teachers: return WindowId::Teacher;
    case DataWindow::Assignment: return WindowId::JoinTeacherSection;
    case DataWindow::Conditions: return WindowId::Restrictions;
    case DataWindow::Schedules: return WindowId::Run;
  }
  return WindowId::Main;
}

int HelpTopic(WindowId id) {
  switch (id) {
    case WindowId::Main: return 1150;
    case WindowId::SchoolInfo: return 2100;
    case WindowId::Timing: return 2200;
    case WindowId::Grade: return 2300;
    case WindowId::Subject: return 2400;
    case WindowId::GradeSubject: return 2500;
    case WindowId::Teacher: return 2600;
    case WindowId::JoinTeacherSection: return 2700;
    case WindowId::Restrictions: return 2800;
    case WindowId::Run: return 2900;
    case WindowId::SectionCode: return 1350;
    case WindowId::BackupConditions: return 1200;
    case WindowId::Print: return 1500;
  }
  return 1150;
}

}  // namespace vantorel
