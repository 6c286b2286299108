#pragma once
// The frame every published page shares: the document head with the shared style sheet and script
// (files of the site itself: the pages load nothing from elsewhere), the top bar and the end.
#include <string>
#include <string_view>

namespace vantorel {

// Plain text as HTML text or attribute value: nothing in a name can become markup.
std::string Html(std::string_view text);

struct TPageFrame {
  std::string title;       // the page's heading and the browser's title
  std::string schoolName;  // shown in the top bar
  std::string pageClass;   // "index", "week" or "school": the style sheet's page kinds
  std::string links;       // extra links of the top bar, as HTML
};

std::string PageStart(const TPageFrame& frame);
std::string PageEnd();

}  // namespace vantorel
