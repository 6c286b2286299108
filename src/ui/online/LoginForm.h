#pragma once
// The platform's login window: the person chooses a school from the platform's list, gives a user
// name and a password, and the window signs in and fetches the school's document (import) or hands
// ours in (export). The requests run from the event loop: the window stays painted, and "إلغاء"
// abandons the request under way and closes it.
#include <QDialog>
#include <memory>
#include <string>

#include "exchange/PlatformClient.h"
#include "qt/net/QtHttpPort.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vantorel {

enum class TLoginPurpose { Import, Export };

class LoginForm : public QDialog {
  Q_OBJECT
 public:
  // `document` is the exchange document to hand in (export only).
  LoginForm(TLoginPurpose purpose, std::string document, QWidget* parent = nullptr,
            std::string baseAddress = PlatformBaseAddress(), TPlatformLimits limits = {});
  ~LoginForm() override;

  // The school's document once the window was accepted for import.
  std::string TakeDocument() { return std::move(fDocument); }
  // Whether a request is under way.
  bool Waiting() const { return fWaiting; }

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FetchSchools();
  void SchoolsArrived(const TPlatformOutcome& outcome, std::vector<TPlatformSchool> schools);
  void Login();
  // The end of the sign-in and its exchange: accepted, or the person is told why and may retry.
  void LoginEnded(const TPlatformOutcome& outcome);
  void SetWaiting(bool waiting, const QString& status);
  void ShowFailure(const TPlatformOutcome& outcome);
  void UpdateLoginButton();

  TLoginPurpose fPurpose;
  std::string fDocument;
  QtHttpPort fHttp;
  TPlatformClient fClient;
  bool fWaiting = false;
  bool fSchoolsAsked = false;

  QComboBox* fSchools = nullptr;
  QLineEdit* fUser = nullptr;
  QLineEdit* fPassword = nullptr;
  QLabel* fStatus = nullptr;
  QProgressBar* fBusy = nullptr;
  QPushButton* fLogin = nullptr;
  QPushButton* fCancel = nullptr;
};

}  // namespace vantorel
