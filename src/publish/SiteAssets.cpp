/*
 * Holds the site's two shared files as text. The style sheet shows week tables as grids on wide
 * screens and as one card per day at 700px or less. In print it hides the top bar and search and
 * shows the school's name instead. The script marks today's row and drives the index's search box
 * with the folding function that ArabicFoldingScript emits under the name normal.
 */
#include "publish/SiteAssets.h"

#include "base/ArabicFolding.h"

namespace vantorel {

// One style serves every page kind. The .week rules cover section, teacher and room weeks, and
// .wide covers the school table inside its sideways-scrolling .scroll box. The .turn hint appears
// only at 700px or less, and .paper only in print.
const char* const kSiteStyle = R"css(/* Vantorel: published timetables */
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%}
body{margin:0;background:#fff;color:#1b1b1b;line-height:1.5;
  font-family:"Noto Naskh Arabic","Noto Sans Arabic","Amiri","Segoe UI","Tahoma","Geeza Pro","Arial",sans-serif}
a{color:#0b4f8a}
header.top{display:flex;flex-wrap:wrap;gap:.3rem 1.2rem;align-items:center;background:#17456e;color:#fff;padding:.5rem 1rem}
header.top .school{font-weight:bold}
header.top nav{display:flex;flex-wrap:wrap;gap:.3rem 1rem}
header.top a{color:#fff}
main{padding:.8rem 1rem 2rem;max-width:1500px;margin:0 auto}
h1{font-size:1.4rem;margin:.3rem 0 .6rem}
h2{font-size:1.15rem;margin:1rem 0 .4rem}
.date,.about{color:#3d3d3d;margin:.2rem 0 .6rem}
.search{margin:.6rem 0}
.search input{font:inherit;padding:.35rem .6rem;width:min(24rem,100%);border:1px solid #6b6b6b;border-radius:6px}
ul.links{list-style:none;padding:0;margin:0;display:grid;grid-template-columns:repeat(auto-fill,minmax(13rem,1fr));gap:.3rem .8rem}
ul.links a{display:block;padding:.35rem .5rem;border:1px solid #c9d3dd;border-radius:6px;text-decoration:none}
ul.links li[hidden]{display:none}
table{border-collapse:collapse}
table.week{width:100%;table-layout:fixed}
table.week th,table.week td{border:1px solid #8c8c8c;padding:.3rem .25rem;text-align:center;vertical-align:middle;overflow-wrap:anywhere}
table.week thead th{background:#dce6f0}
table.week thead th:first-child{width:6.5rem}
table.week th[scope=row]{background:#eef2f6}
table.week .brk{width:5.2rem;background:#f1f1f1;color:#4a4a4a;font-size:.8rem;font-weight:normal}
table.week td.s{background:#fff}
table.week td.duty{background:#fdf1cf}
table.week td.free{color:#5c5c5c;font-size:.85rem}
.what{display:block}
.sub{display:block;font-size:.82rem;color:#404040}
.t{display:block;white-space:nowrap;font-size:.78rem;font-weight:normal;color:#3d3d3d;unicode-bidi:isolate}
.lbl{display:none}
.paper{display:none}
tr.today th[scope=row],tr.today td{background:#fff6b3}
tr.today th[scope=row]::after{content:" (اليوم)";font-weight:normal}
.scroll{overflow-x:auto;border:1px solid #c9d3dd}
.turn{display:none;color:#3d3d3d;margin:.2rem 0 .6rem}
table.wide th,table.wide td{border:1px solid #a0a0a0;padding:.15rem .3rem;text-align:center;white-space:nowrap;font-size:.85rem}
table.wide thead th{background:#dce6f0}
table.wide tbody th{text-align:right;background:#eef2f6}
table.wide td.duty{background:#fdf1cf}
@media (max-width:700px){
  main{padding:.6rem .6rem 1.5rem}
  .turn{display:block}
  table.week,table.week tbody,table.week tr,table.week th,table.week td{display:block;width:auto}
  table.week thead{display:none}
  table.week tr{border:1px solid #8c8c8c;border-radius:10px;margin:0 0 .8rem;overflow:hidden}
  table.week th[scope=row]{background:#17456e;color:#fff;text-align:right;padding:.4rem .7rem;border:0}
  tr.today th[scope=row]{background:#8a5a00;color:#fff}
  table.week td{border:0;border-top:1px solid #d5d5d5;text-align:right;padding:.4rem .7rem;display:flex;gap:.8rem;align-items:baseline}
  table.week td.brk{width:auto;display:block;padding:.15rem .7rem}
  table.week td.free:has(.what:empty){display:none}
  .lbl{display:block;flex:0 0 8.5rem;color:#3d3d3d;font-size:.85rem}
  .lbl .t{display:inline}
  td.brk .lbl{display:block}
}
@page{size:A4 landscape;margin:12mm}
@media print{
  header.top,.search,nav{display:none}
  .paper{display:block;margin:0;font-weight:bold}
  main{padding:0;max-width:none}
  body{font-size:11pt}
  h1{margin-top:0}
  table.week{page-break-inside:avoid;break-inside:avoid}
  tr.today th[scope=row],tr.today td{background:none}
  tr.today th[scope=row]::after{content:none}
  .scroll{overflow:visible;border:0}
  a{color:inherit;text-decoration:none}
  * {-webkit-print-color-adjust:exact;print-color-adjust:exact}
}
)css";

// Kept apart from kSiteStyle so the style file can carry it only for schools with rooms; in print
// the room's name loses its colour, as links do.
const char* const kRoomStyle = R"css(/* rooms */
.room{font-weight:bold;color:#17456e}
@media print{.room{color:inherit}}
)css";

std::string SiteScript() {
  // Today's row is found by comparing each row's data-wd attribute with getDay(), 0 for Sunday
  // through 6 for Saturday, so pages must number days that way for the highlight and aria-current
  // to appear.
  std::string script = R"js(// Vantorel: today's row, and the search box of the index.
(function () {
  "use strict";
  var today = String(new Date().getDay());
  document.querySelectorAll("tr[data-wd]").forEach(function (row) {
    if (row.getAttribute("data-wd") === today) { row.classList.add("today"); row.setAttribute("aria-current", "date"); }
  });
  // A name typed in another of its usual spellings still finds its page: the program's own rule.
  )js";
  // The emitted code must define a function named normal, since the search code below folds both
  // the items' texts and the typed query with it.
  script += ArabicFoldingScript("normal");
  // The search box's parent is unhidden here, so it appears only when scripts run, and pages
  // without a #q element stop. An item hides when the folded query is non-empty and not part of
  // its folded text; clearing the box shows every item again.
  script += R"js(
  var box = document.getElementById("q");
  if (!box) return;
  box.parentNode.hidden = false;
  var items = Array.prototype.map.call(document.querySelectorAll("ul.links li"), function (item) {
    return { item: item, key: normal(item.textContent) };
  });
  box.addEventListener("input", function () {
    var wanted = normal(box.value);
    items.forEach(function (entry) { entry.item.hidden = wanted !== "" && entry.key.indexOf(wanted) < 0; });
  });
})();
)js";
  return script;
}

}  // namespace vantorel
