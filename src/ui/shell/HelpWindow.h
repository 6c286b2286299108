#pragma once
// The user guide, shown inside the program from pages built into it, so that help works without a
// browser or a network.
#include <QWidget>

class QDialog;
class QTextBrowser;

namespace vantorel {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  static HelpWindow& Instance();
  // Shows the page of the topic; a topic without a page sends the person to the web site.
  void ShowTopic(int topic);
  QString CurrentPage() const;
  static bool HasTopic(int topic);
  // F1 in the modal dialog shows the topic, in a guide that can be read and scrolled while the
  // dialog waits.
  static void OfferHelpKey(QDialog& dialog, int topic);

 private:
  HelpWindow();
  QTextBrowser* fBrowser;
};

}  // namespace vantorel
