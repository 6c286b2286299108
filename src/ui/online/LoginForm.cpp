/*
 * Builds the login window and drives its requests. The first show asks the client for the school
 * list. The login button sends the trimmed user name, the password and the chosen school's id,
 * either to fetch the school's document (import) or to upload the held one (export). SetWaiting
 * ties the fields, the progress bar and fWaiting together while a request is pending, and
 * UpdateLoginButton recomputes the button from them. Answers come back through callbacks into
 * SchoolsArrived and LoginEnded.
 */
#include "ui/online/LoginForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/PersonPort.h"
#include "exchange/Secret.h"

namespace vantorel {
namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Wipes the field's text where Qt allows: the widget's own copy is replaced, ours goes at once.
TSecret TakePassword(QLineEdit& field) {
  // The bytes are zeroed once TSecret is built from them, so this copy does not outlive the call
  // with the password in it.
  QByteArray bytes = field.text().toUtf8();
  // Clearing emits textChanged, so UpdateLoginButton turns the login button off until a password
  // is typed again.
  field.clear();
  TSecret password{bytes.toStdString()};
  bytes.fill('\0');
  return password;
}

}  // namespace

// fClient is built on fHttp, which the header declares before it, so the port exists by then;
// swapping the two members would hand the client an unbuilt port.
LoginForm::LoginForm(TLoginPurpose purpose, std::string document, QWidget* parent, std::string baseAddress,
                     TPlatformLimits limits)
    : QDialog(parent),
      fPurpose(purpose),
      fDocument(std::move(document)),
      fClient(fHttp, std::move(baseAddress), limits) {
  const bool import = purpose == TLoginPurpose::Import;
  setObjectName(import ? QStringLiteral("platform-import") : QStringLiteral("platform-export"));
  setWindowTitle(import ? QStringLiteral("استيراد البيانات من الموقع") : QStringLiteral("تصدير البيانات إلى الموقع"));
  setLayoutDirection(Qt::RightToLeft);

  fSchools = new QComboBox(this);
  fSchools->setPlaceholderText(QStringLiteral("اختر مدرسة"));
  fSchools->setMinimumWidth(280);
  fSchools->setObjectName(QStringLiteral("schools"));
  fUser = new QLineEdit(this);
  fUser->setObjectName(QStringLiteral("user"));
  fPassword = new QLineEdit(this);
  fPassword->setEchoMode(QLineEdit::Password);
  fPassword->setObjectName(QStringLiteral("password"));
  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("أسماء المدارس:"), fSchools);
  fields->addRow(QStringLiteral("اسم المستخدم:"), fUser);
  fields->addRow(QStringLiteral("كلمة المرور:"), fPassword);

  fStatus = new QLabel(this);
  fStatus->setTextFormat(Qt::PlainText);  // words from the platform are shown, never interpreted
  fStatus->setWordWrap(true);
  fStatus->setObjectName(QStringLiteral("status"));
  fStatus->hide();
  fBusy = new QProgressBar(this);
  fBusy->setRange(0, 0);
  fBusy->setTextVisible(false);
  fBusy->setMaximumHeight(8);
  fBusy->hide();

  fLogin = new QPushButton(QStringLiteral("Login"), this);
  fLogin->setText(import ? QStringLiteral("استورد") : QStringLiteral("صدّر"));
  fLogin->setDefault(true);
  fLogin->setObjectName(QStringLiteral("login"));
  fCancel = new QPushButton(QStringLiteral("إل&غاء"), this);
  fCancel->setObjectName(QStringLiteral("cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(fLogin);
  buttons->addWidget(fCancel);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(fStatus);
  layout->addWidget(fBusy);
  layout->addLayout(buttons);

  connect(fLogin, &QPushButton::clicked, this, &LoginForm::Login);
  connect(fCancel, &QPushButton::clicked, this, &LoginForm::reject);
  connect(fSchools, &QComboBox::currentIndexChanged, this, &LoginForm::UpdateLoginButton);
  connect(fUser, &QLineEdit::textChanged, this, &LoginForm::UpdateLoginButton);
  connect(fPassword, &QLineEdit::textChanged, this, &LoginForm::UpdateLoginButton);
  // Runs once now so the button starts off, since no school is chosen yet.
  UpdateLoginButton();
}

LoginForm::~LoginForm() { fPassword->clear(); }

void LoginForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (fSchoolsAsked) return;
  fSchoolsAsked = true;
  FetchSchools();
}

void LoginForm::FetchSchools() {
  SetWaiting(true, QStringLiteral("جارٍ تحميل قائمة المدارس من الموقع..."));
  fClient.FetchSchools([this](const TPlatformOutcome& outcome, std::vector<TPlatformSchool> schools) {
    SchoolsArrived(outcome, std::move(schools));
  });
}

void LoginForm::SchoolsArrived(const TPlatformOutcome& outcome, std::vector<TPlatformSchool> schools) {
  // reject has already cleared the waiting state and may be closing the window, so nothing here is
  // touched.
  if (outcome.failure == TPlatformFailure::Cancelled) return;
  SetWaiting(false, {});
  if (!outcome.Ok()) return ShowFailure(outcome);
  fSchools->clear();
  // The platform's id rides as item data and Login reads it back with currentData, so schools with
  // equal names stay apart.
  for (const TPlatformSchool& school : schools) fSchools->addItem(Text(school.name), school.id);
  // With one school there is nothing to choose.
  fSchools->setCurrentIndex(schools.size() == 1 ? 0 : -1);
  // An empty list leaves the index at -1, so the login button stays off and this note says why.
  if (schools.empty()) {
    fStatus->setText(QStringLiteral("لا توجد مدارس على الموقع."));
    fStatus->show();
  }
}

void LoginForm::Login() {
  // The default button reaches this too; the guard keeps a second request from starting while one
  // is pending, or with no school chosen.
  if (fWaiting || fSchools->currentIndex() < 0) return;
  const int school = fSchools->currentData().toInt();
  const std::string user = fUser->text().trimmed().toStdString();
  TSecret password = TakePassword(*fPassword);
  SetWaiting(true, QStringLiteral("جارٍ الاتصال بالموقع..."));
  if (fPurpose == TLoginPurpose::Import) {
    fClient.FetchDocument(user, std::move(password), school,
                          [this](const TPlatformOutcome& outcome, std::string document) {
                            // fDocument changes only on success; TakeDocument moves it out once
                            // the window was accepted.
                            if (outcome.Ok()) fDocument = std::move(document);
                            LoginEnded(outcome);
                          });
  } else {
    // The document stays ours until the platform took it: a refusal may be retried.
    fClient.UploadDocument(user, std::move(password), school, fDocument,
                           [this](const TPlatformOutcome& outcome) { LoginEnded(outcome); });
  }
}

void LoginForm::LoginEnded(const TPlatformOutcome& outcome) {
  if (outcome.failure == TPlatformFailure::Cancelled) return;
  SetWaiting(false, {});
  // A failure re-enables the fields and keeps the window open, and the person must type the
  // password again, since TakePassword emptied it.
  if (!outcome.Ok()) return ShowFailure(outcome);
  accept();
}

void LoginForm::reject() {
  // Closing while waiting abandons the request; its answer, if it still comes, is dropped.
  if (fWaiting) fClient.Cancel();
  fWaiting = false;
  fPassword->clear();
  QDialog::reject();
}

void LoginForm::SetWaiting(bool waiting, const QString& status) {
  fWaiting = waiting;
  fStatus->setText(status);
  fStatus->setVisible(!status.isEmpty());
  // Drops the failure colour that ShowFailure may have left, so plain status text is shown
  // uncoloured.
  fStatus->setStyleSheet({});
  fBusy->setVisible(waiting);
  for (QWidget* field :
       {static_cast<QWidget*>(fSchools), static_cast<QWidget*>(fUser), static_cast<QWidget*>(fPassword)})
    field->setEnabled(!waiting);
  UpdateLoginButton();
}

// Called after SetWaiting(false, {}), whose style reset would otherwise undo the colour; the
// message goes both to the label and to a message box.
void LoginForm::ShowFailure(const TPlatformOutcome& outcome) {
  const std::string message = PlatformMessage(outcome);
  fStatus->setText(Text(message));
  fStatus->show();
  fStatus->setStyleSheet(QStringLiteral("color: #b00020;"));
  ShowInfo(message, kErrorCaption);
}

void LoginForm::UpdateLoginButton() {
  // The user name counts only if it is not blank after trimming, the same trim Login sends; the
  // password is not trimmed, so spaces alone enable the button.
  fLogin->setEnabled(!fWaiting && fSchools->currentIndex() >= 0 && !fUser->text().trimmed().isEmpty() &&
                     !fPassword->text().isEmpty());
}

}  // namespace vantorel
