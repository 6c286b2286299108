/*
 * Reads the sample school from its JSON description and types it in through the data-entry windows
 * as a person would. The steps run in this order: school, timings, grades, subjects, periods,
 * teachers, assignments. The order matters because later steps look up records made by earlier
 * ones: grades pick their timing by name, periods and teachers need subject indexes and grade
 * periods, and assignments need the teacher-subject links that the teachers' ticks create. Values
 * the JSON leaves implicit are derived from it, such as a grade's weekly total and a teacher's
 * load. Structure() renders the resulting data set as comparable lines.
 */
#pragma once
// The sample school typed in from an empty data set through the data-entry windows alone, window
// by window, as a person would; for the walks that start from nothing.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "DataFormFixture.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Special.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "model/Timing.h"
#include "ui/data/GradeForm.h"
#include "ui/data/GradeSubjectForm.h"
#include "ui/data/JoinTeacherSectionForm.h"
#include "ui/data/SchoolInfoForm.h"
#include "ui/data/SectionCodeForm.h"
#include "ui/data/SubjectForm.h"
#include "ui/data/TeacherForm.h"
#include "ui/data/TimingDlg.h"
#include "ui/data/TimingForm.h"

namespace vantorel {

using Json = nlohmann::json;

// get<std::string>() throws if the JSON value is not a string.
inline QString Q(const Json& text) { return QString::fromStdString(text.get<std::string>()); }

class SampleEntryTest : public DataFormTest {
 protected:
  void SetUp() override {
    DataFormTest::SetUp();
    // Parsed once per test into source; a missing or malformed file makes parse throw.
    std::ifstream in(std::filesystem::path(VANTOREL_SOURCE_DIR) / "data" / "sample-school.json");
    source = Json::parse(in);
  }

  void EnterSchool() {
    const Json& s = source["school"];
    auto& form = OpenWindow<TSchoolInfoForm>(WindowId::SchoolInfo);
    Type(form.NameEdit(), Q(s["name"]));
    // ItemOfFirstDay turns the JSON's day number into the list row that Choose reaches by pressing
    // Home and then Down.
    Choose(form.FirstDayList(), TSchoolInfoForm::ItemOfFirstDay(s["first_day"].get<int>()));
    Type(form.DayCountBox(), s["day_count"].get<int>());
    Type(form.DayLenBox(), s["day_length"].get<int>());
    // close() returns false when the window refuses to close, and that fails the test.
    ASSERT_TRUE(form.close());
  }

  void EnterTimings() {
    auto& form = OpenWindow<TTimingForm>(WindowId::Timing);
    TTimingDlg& editor = form.Editor();
    int row = 0;
    for (const Json& t : source["timings"]) {
      // The first one is the school's own schedule; the others are new.
      editor.Prepare(row == 0 ? 0 : -1);
      const std::string start = t["start"].get<std::string>();
      Type(editor.NameEdit(), Q(t["name"]));
      // start is read as "HH:MM": characters 0-1 are the hour and 3-4 the minutes, so "07:30"
      // gives 7 and 30.
      Type(editor.HourBox(), std::stoi(start.substr(0, 2)));
      Type(editor.MinuteBox(), std::stoi(start.substr(3, 2)));
      Type(editor.PeriodLengthBox(), t["period_length"].get<int>());
      // A timing without transition_length gets 0.
      Type(editor.TransitionBox(), t.value("transition_length", 0));
      editor.ApplyFields();
      editor.SaveAndClose();
      ++row;
    }
  }

  void EnterGrades() {
    auto& form = OpenWindow<TGradeForm>(WindowId::Grade);
    for (const Json& g : source["grades"]) {
      int weekly = 0;
      // The weekly total typed in is the sum of the grade's subject periods; for example, periods
      // of 4, 2 and 2 give 8.
      for (const auto& [subject, periods] : g["periods"].items()) weekly += periods.get<int>();
      ClickAdd(form);
      Type(form.NameEdit(), Q(g["name"]));
      Type(form.CodeEdit(), Q(g["code"]));
      Type(form.WeeklyBox(), weekly);
      Type(form.SectionsBox(), g["sections"].get<int>());
      // findText gives the timing's row by name. If the name is absent it returns -1, Choose then
      // presses Down no times, and the first item stays chosen.
      Choose(form.TimingList(), form.TimingList()->findText(Q(g["timing"])));
      // Return ends this grade's entry, as it does in the other windows.
      QTest::keyClick(form.TimingList(), Qt::Key_Return);
    }
    OpenWindow<TSectionCodeForm>(WindowId::SectionCode);  // the digits kind: "7/1", "7/2", ...
  }

  // The tool bar's Add, clicked: with the keys in a text field, Ctrl+A is the field's "select all".
  void ClickAdd(QMainWindow& form) {
    // Finds the tool bar by its object name, then the button that the shell's AddRecord action has
    // on it.
    auto* toolBar = form.findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolBar, nullptr);
    QWidget* add = toolBar->widgetForAction(fShell->Commands().Action(CommandId::AddRecord));
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
  }

  void EnterSubjects() {
    auto& form = OpenWindow<TSubjectForm>(WindowId::Subject);
    for (const Json& s : source["subjects"]) {
      ClickAdd(form);
      Type(form.NameEdit(), Q(s["name"]));
      Type(form.SessionLenBox(), s.value("session_len", 1));
      // Space toggles the box; it is pressed only when the flag is true in the JSON.
      if (s.value("no_break", false)) QTest::keyClick(form.NoBreakBox(), Qt::Key_Space);
      Type(form.RoomsBox(), s.value("rooms", 0));
      Type(form.GroupBox(), s.value("group", 0));
      if (s.value("shared", false)) QTest::keyClick(form.SharedBox(), Qt::Key_Space);
      QTest::keyClick(form.NameEdit(), Qt::Key_Return);
    }
  }

  // A subject's ndx() serves as its column in the periods grid and its row in the teachers'
  // subject list. An unknown name fails the test and yields 0.
  static int SubjectIndex(const std::string& name) {
    for (const tSubject* s : School().subjects())
      if (s->name() == name) return s->ndx();
    ADD_FAILURE() << "no subject " << name;
    return 0;
  }

  void EnterPeriods() {
    auto& form = OpenWindow<TGradeSubjectForm>(WindowId::GradeSubject);
    int grade = 0;
    for (const Json& g : source["grades"]) {
      for (const auto& [subject, periods] : g["periods"].items()) {
        // Grid rows follow the JSON's grade order, the same order the grades were entered in;
        // columns follow subject indexes.
        form.SelectCell(grade, SubjectIndex(subject));
        form.Grid()->setFocus();  // as a click on the cell gives it
        // The typed digits go to the grid, and Return goes to whatever widget holds the focus
        // afterwards, so the value is committed wherever the typing landed.
        QTest::keyClicks(form.Grid(), QString::number(periods.get<int>()));
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
      }
      ++grade;
    }
  }

  // "7/2": the grade coded "7/" and its second section.
  static tSection* SectionNamed(const std::string& name) {
    for (tSection* section : School().Sections())
      if (section->code() == name) return section;
    // On failure the message lists every section code present, to show the numbering the windows
    // produced.
    std::string codes;
    for (const tSection* section : School().Sections()) codes += " " + section->code();
    ADD_FAILURE() << "no section " << name << "; the sections are" << codes;
    return nullptr;
  }

  void EnterTeachers() {
    auto& form = OpenWindow<TTeacherForm>(WindowId::Teacher);
    for (const Json& t : source["teachers"]) {
      // The load is summed over each section taught; for example, a subject of 4 periods taught in
      // two sections of one grade adds 8.
      int load = 0;
      for (const Json& teaches : t["teaches"]) {
        const tSubject* subject = School().GetSubject(SubjectIndex(teaches["subject"]));
        for (const Json& section : teaches["sections"])
          load += School().GetPeriodCountOf(SectionNamed(section)->Grade(), subject);
      }
      ClickAdd(form);
      Type(form.NameEdit(), Q(t["name"]));
      Type(form.LoadBox(), load);
      // The new row keeps the previous teacher's ticks: tick exactly this teacher's subjects.
      for (int i = 0; i < form.SubjectList()->count(); ++i) {
        bool teaches = false;
        // teaches is true when any of the teacher's subjects has index i. A row is toggled only
        // when its state differs, so each teacher ends with exactly their own subjects ticked.
        for (const Json& taught : t["teaches"]) teaches = teaches || SubjectIndex(taught["subject"]) == i;
        if ((form.SubjectList()->item(i)->checkState() == Qt::Checked) != teaches) {
          form.SubjectList()->setFocus();
          form.SubjectList()->setCurrentRow(i);
          QTest::keyClick(form.SubjectList(), Qt::Key_Space);
        }
      }
      // Return in the name field stores the teacher, together with the ticks and the load.
      QTest::keyClick(form.NameEdit(), Qt::Key_Return);
    }
  }

  void EnterAssignments() {
    auto& form = OpenWindow<TJoinTeacherSectionForm>(WindowId::JoinTeacherSection);
    for (const Json& t : source["teachers"]) {
      for (const Json& teaches : t["teaches"]) {
        const tSpecial* link = nullptr;
        // The teacher-subject link exists only once the teacher's tick was saved; if several
        // match, the last one found is kept.
        for (const tSpecial* s : School().Specials())
          if (s->Teacher()->name() == t["name"] && s->Subject()->name() == teaches["subject"]) link = s;
        ASSERT_NE(link, nullptr);
        for (const Json& section : teaches["sections"]) {
          // Grid rows are link indexes and columns are section indexes. With the focus on the grid
          // rather than a text field, Ctrl+A is the add command for the selected cell.
          form.SelectCell(link->ndx(), SectionNamed(section)->ndx());
          QTest::keyClick(form.Grid(), Qt::Key_A, Qt::ControlModifier);
        }
      }
    }
  }

  // The structure of the data set, one line per record, in an order that does not depend on how
  // the records were entered.
  static std::vector<std::string> Structure() {
    std::vector<std::string> lines;
    const TSchoolRec& rec = School().SchoolRec();
    // The first line holds the name, the first day, then days x periods; for example, a five-day
    // week of six periods ends in " 5x6".
    lines.push_back(rec.name() + " " + std::to_string(rec.FirstDay()) + " " + std::to_string(rec.DayCount()) + "x" +
                    std::to_string(rec.DayLen()));
    for (TTiming* t : School().Timings())
      lines.push_back(t->TimingName() + " " + t->IntervalTimeStr(0, "-") + " " + std::to_string(t->PeriodLength()));
    for (const TGrade* g : School().Grades())
      lines.push_back(g->name() + " " + g->code() + " " + std::to_string(g->TotalHours()) + " " +
                      std::to_string(g->MySectionCount()) + " " + g->Timing()->TimingName());
    for (const tSubject* s : School().subjects())
      lines.push_back(s->name() + " " + std::to_string(s->SessionLen()) + " " + std::to_string(s->NoBreak()) + " " +
                      std::to_string(s->MaxHalls()) + " " + std::to_string(s->GroupNo()) + " " +
                      std::to_string(s->shared()));
    // Grade-subject and assignment lines are sorted together; the school, timings, grades,
    // subjects and teachers keep their stored order.
    std::vector<std::string> unordered;
    for (const tGradeSubject* gs : School().GradeSubjects())
      unordered.push_back(gs->grade()->name() + " " + gs->subject()->name() + " " + std::to_string(gs->PeriodCount()));
    for (const tTeacher* t : School().Teachers())
      lines.push_back(t->name() + " " + std::to_string(t->TotalHours()) + " " + t->MySubjectsStr());
    for (const tElement* e : School().Elements()) {
      std::vector<std::string> teachers;
      for (int i = 0; i < e->UpTeacherCount(); ++i) teachers.push_back(e->GetUpTeacher(i)->name());
      // Sorting the names makes a shared assignment's line the same whichever teacher was linked
      // first.
      std::sort(teachers.begin(), teachers.end());
      std::string line = e->section()->code() + " " + e->subject()->name() + " " + std::to_string(e->PeriodCount());
      for (const std::string& name : teachers) line += " " + name;
      unordered.push_back(line);
    }
    std::sort(unordered.begin(), unordered.end());
    lines.insert(lines.end(), unordered.begin(), unordered.end());
    return lines;
  }

  // The teachers' daily limits belong to the conditions window: typed there as the sample has them,
  // here as one step of the document through the same setter.
  void EnterDailyLimits() {
    // The loop runs inside one Edit step of the document under the caption "الشروط".
    fShell->Document().Edit(QStringLiteral("الشروط"), [this] {
      for (const Json& t : source["teachers"]) {
        // Teachers without max_per_day keep their limits. A teacher whose name matches gets the
        // same limit on every day from 1 to DayCount.
        if (!t.contains("max_per_day")) continue;
        for (tTeacher* teacher : School().Teachers())
          if (teacher->name() == t["name"])
            for (int day = 1; day <= School().DayCount(); ++day)
              teacher->SetMaxOnDay(day, t["max_per_day"].get<int>());
      }
    });
  }

  // Filled by SetUp before any Enter step runs.
  Json source;
};

}  // namespace vantorel
