/*
 * Maps the HTTP adapter's failures onto platform outcomes and turns an outcome into words: Arabic
 * for the person, and English with its detail for the command line. FromHttpFailure covers only
 * failures where no answer came; the status-based outcomes such as SignInRefused or
 * DocumentRefused are never produced here and are only read.
 */
#include "exchange/PlatformOutcome.h"

#include "base/TextUtil.h"
#include "exchange/PlatformText.h"

namespace vantorel {

TPlatformOutcome FromHttpFailure(const THttpResponse& response) {
  using F = TPlatformFailure;
  // This stays as the result for an adapter value that no case names, so such a failure reads as
  // unreachable.
  F failure = F::Unreachable;
  switch (response.failure) {
    // Returns an Ok outcome with status 0 and no detail, whatever the response's status was.
    case THttpFailure::None: return {};
    case THttpFailure::Cancelled: failure = F::Cancelled; break;
    case THttpFailure::Unreachable: failure = F::Unreachable; break;
    case THttpFailure::Insecure: failure = F::Insecure; break;
    case THttpFailure::Certificate: failure = F::Certificate; break;
    case THttpFailure::Redirect: failure = F::Redirect; break;
    case THttpFailure::Timeout: failure = F::Timeout; break;
    case THttpFailure::TooLarge: failure = F::TooLarge; break;
    case THttpFailure::Truncated: failure = F::Truncated; break;
  }
  // The adapter's words may quote what the server sent (an address, a certificate's names).
  return {failure, response.status, PrintableText(response.error)};
}

// Each failure maps to one fixed sentence; only DocumentRefused and the two status cases build
// their text from the outcome.
std::string PlatformMessage(const TPlatformOutcome& outcome) {
  using F = TPlatformFailure;
  switch (outcome.failure) {
    case F::None:
    // Cancelled also gives empty text, so a step the person abandoned shows no message.
    case F::Cancelled: return {};
    case F::Unreachable: return "تعذّر الاتصال بالموقع. تأكد من الاتصال بالإنترنت ثم حاول مرة أخرى.";
    case F::Insecure: return "عنوان الموقع غير آمن (ليس HTTPS)، فلم يُرسل إليه شيء.";
    case F::Certificate: return "تعذّر التحقق من شهادة أمان الموقع، فلم يُرسل إليه شيء.";
    case F::Redirect: return "حوّل الموقع الطلب إلى عنوان غير آمن، فلم يُتابَع.";
    case F::Timeout: return "انتهت مهلة انتظار رد الموقع. حاول مرة أخرى لاحقاً.";
    case F::TooLarge: return "رد الموقع أكبر من المسموح به، فلم يُقبل منه شيء.";
    case F::Truncated: return "انقطع رد الموقع قبل أن يكتمل، فلم يُقبل منه شيء. حاول مرة أخرى.";
    case F::SignInRefused: return "اسم المستخدم أو كلمة المرور غير صحيحة.";
    case F::Forbidden: return "لا يحق لهذا المستخدم العمل على بيانات هذه المدرسة.";
    case F::NoDocument: return "لا توجد على الموقع بيانات لهذه المدرسة.";
    case F::DocumentRefused:
      // The platform's reason follows on its own line after the fixed sentence; with no reason,
      // only the sentence is shown.
      return outcome.detail.empty() ? std::string("رفض الموقع البيانات المصدّرة.")
                                    : "رفض الموقع البيانات المصدّرة:\r\n" + outcome.detail;
    // Format fills in the status, so a 503, for example, appears inside the message.
    case F::ServerError: return Format("حدث خطأ في الموقع (الرمز %d). حاول مرة أخرى لاحقاً.", outcome.status);
    case F::UnexpectedStatus: return Format("أجاب الموقع بما لم يُتوقع (الرمز %d).", outcome.status);
    case F::Malformed: return "وصل من الموقع رد غير مفهوم.";
  }
  // Reached only for a value outside the enum, which then shows nothing.
  return {};
}

std::string PlatformReason(const TPlatformOutcome& outcome) {
  using F = TPlatformFailure;
  std::string reason;
  switch (outcome.failure) {
    // Ok returns early, so any detail it carries is never appended.
    case F::None: return "done";
    case F::Cancelled: reason = "cancelled"; break;
    case F::Unreachable: reason = "the platform could not be reached"; break;
    case F::Insecure: reason = "the platform's address is not HTTPS"; break;
    case F::Certificate: reason = "the platform's certificate could not be trusted"; break;
    case F::Redirect: reason = "redirected to a less safe address"; break;
    case F::Timeout: reason = "no answer in time"; break;
    case F::TooLarge: reason = "the answer is too large"; break;
    case F::Truncated: reason = "the answer was cut off before its end"; break;
    case F::SignInRefused: reason = "sign-in refused (wrong user name or password)"; break;
    case F::Forbidden: reason = "the user may not work on this school"; break;
    case F::NoDocument: reason = "the platform has no document for this school"; break;
    case F::DocumentRefused: reason = "the platform refused the document"; break;
    case F::ServerError: reason = Format("server error %d", outcome.status); break;
    case F::UnexpectedStatus: reason = Format("unexpected answer %d", outcome.status); break;
    case F::Malformed: reason = "the answer could not be understood"; break;
  }
  // For example, DocumentRefused with detail "missing field" gives "the platform refused the
  // document: missing field".
  if (!outcome.detail.empty()) reason += ": " + outcome.detail;
  return reason;
}

}  // namespace vantorel
