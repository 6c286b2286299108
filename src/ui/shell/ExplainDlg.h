#pragma once
// The explanation shown on the way through the guided Next order, with the choice to stop seeing it.
#include <QDialog>
#include <string>

class QCheckBox;
class QPlainTextEdit;

namespace vantorel {

class ExplainDlg : public QDialog {
  Q_OBJECT
 public:
  explicit ExplainDlg(const std::string& text, QWidget* parent = nullptr);
  bool DontShowAgain() const;
  QString Text() const;

 private:
  QPlainTextEdit* fText;
  QCheckBox* fDontShow;
};

}  // namespace vantorel
