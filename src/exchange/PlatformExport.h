#pragma once
// The exchange document as it is handed to the school platform.
#include <optional>
#include <string>

namespace vantorel {

// Why a school whose lessons are not each taught by one teacher cannot be handed in.
inline constexpr const char* kOneTeacherPerLessonText =
    "لا يمكن تصدير البيانات إلى الموقع: في الجدول حصة يدرّسها أكثر من معلم (مادة مشتركة)، ومستند "
    "التبادل يذكر لكل حصة معلماً واحداً. لم يُرسل شيء.";

// The document of the global school. When a placed lesson has several teachers the person is told
// the plain reason and nothing is answered, so that nothing is sent.
std::optional<std::string> PlatformExportDocument();

}  // namespace vantorel
