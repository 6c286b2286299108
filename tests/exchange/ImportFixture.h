#pragma once
// Shared by the import tests: a fresh school, a scripted person port, the log switched on with
// the lines of the running test at hand, and the school's structure as comparable text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "model/Element.h"
#include "model/Grade.h"
#include "model/GradeSubject.h"
#include "model/SchoolRec.h"
#include "model/Section.h"
#include "model/Subject.h"
#include "model/Teacher.h"
#include "support/SchoolFixture.h"
#include "support/ScriptedPort.h"

namespace vantorel {

class ImportFixture : public SchoolFixture {
 protected:
  void SetUp() override {
    SchoolFixture::SetUp();
    LogEnabled = true;
    TLog::WriteLine("-- test --");  // so the date line, if any, lies before the test's lines
    fLogStart = TLog::Text().size();
  }
  void TearDown() override {
    LogEnabled = false;
    SchoolFixture::TearDown();
  }

  // The log lines written since the test began.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : TLog::Text().substr(fLogStart)) {
      if (c == '\r') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return lines;
  }

  // The data set's structure, one record a line, by names rather than identifiers.
  static std::vector<std::string> Structure() {
    tSchool& s = School();
    const TSchoolRec& rec = s.SchoolRec();
    std::vector<std::string> lines = {"school " + rec.name() + " first day " + std::to_string(rec.FirstDay()) +
                                      " days " + std::to_string(rec.DayCount()) + "x" + std::to_string(rec.DayLen())};
    for (const tSubject* subject : s.subjects()) lines.push_back("subject " + subject->name());
    for (const TGrade* grade : s.Grades()) lines.push_back("grade " + grade->name());
    for (const tSection* section : s.Sections()) {
      lines.push_back("section " + section->code() + " of " + section->Grade()->name());
    }
    for (const tTeacher* teacher : s.Teachers()) {
      lines.push_back("teacher " + teacher->name() + " load " + std::to_string(teacher->TotalHours()));
    }
    for (const tGradeSubject* gs : s.GradeSubjects()) {
      lines.push_back("periods " + gs->grade()->name() + " " + gs->subject()->name() + " " +
                      std::to_string(gs->PeriodCount()));
    }
    for (const tElement* element : s.Elements()) {
      lines.push_back("quroum " + element->teacher()->name() + " " + element->subject()->name() + " " +
                      element->section()->code() + " " + std::to_string(element->PeriodCount()));
    }
    return lines;
  }

  ScriptedPort port;

 private:
  size_t fLogStart = 0;
};

}  // namespace vantorel
