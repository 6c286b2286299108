#pragma once
// Names a screen reader reads for controls that have no label of their own: a field of a form row
// is named by its row's label, a grid, list or panel by its window; a control's status-bar hint is
// its description.
class QWidget;

namespace vantorel {

// Gives every form row's label its field as buddy (Qt names the field by it), and names the
// window's unnamed grids, lists, sets of pages and focusable panels after the window; a control
// without a tool tip or description is described by its status-bar hint.
void NameUnnamedControls(QWidget& window);

}  // namespace vantorel
