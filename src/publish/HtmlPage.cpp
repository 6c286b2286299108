/*
 * Builds the markup every published page opens and closes with. PageStart writes the right-to-left
 * Arabic head with the site's style sheet and deferred script, the top bar, and the page heading,
 * leaving main open for the caller's content; PageEnd closes it.
 */
#include "publish/HtmlPage.h"

#include "publish/SiteFiles.h"
#include "reports/XmlText.h"

namespace vantorel {

std::string Html(std::string_view text) { return XmlEscape(text); }

std::string PageStart(const TPageFrame& frame) {
  std::string html;
  html.reserve(4096);
  html += "<!DOCTYPE html>\n<html lang=\"ar\" dir=\"rtl\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + Html(frame.title) + " — " + Html(frame.schoolName) + "</title>\n";
  html += std::string("<link rel=\"stylesheet\" href=\"") + kStyleFile + "\">\n";
  html += std::string("<script src=\"") + kScriptFile + "\" defer></script>\n";
  html += "</head>\n<body class=\"" + frame.pageClass + "\">\n";
  html += "<header class=\"top\"><span class=\"school\">" + Html(frame.schoolName) + "</span>\n<nav aria-label=\"" +
          Html("التنقل") + "\">";
  // The link to the page's own kind is left out, so the index offers only the school table, the
  // school page only the index, and week pages both.
  if (frame.pageClass != "index") html += std::string("<a href=\"") + kIndexFile + "\">الصفحة الرئيسية</a>";
  if (frame.pageClass != "school") html += std::string(" <a href=\"") + kSchoolFile + "\">جدول المدرسة</a>";
  // On paper the top bar is left out; the school's name stays above the title.
  html += frame.links + "</nav></header>\n<main>\n<p class=\"paper\">" + Html(frame.schoolName) + "</p>\n<h1>" +
          Html(frame.title) + "</h1>\n";
  return html;
}

std::string PageEnd() { return "</main>\n</body>\n</html>\n"; }

}  // namespace vantorel
