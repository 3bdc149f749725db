#pragma once

#include <string>
#include <vector>

class QWidget;

namespace huddle::test {

// What a user would stumble on in `window` as it stands: a visible control drawn over another
// control it does not belong to, or a label, button, tab, header section, list item, line edit or
// text box without a scroll bar whose text does not fit the room it is given (an elided text
// counts as cut; the part of a list or table item past the edge of its view counts only where no
// scroll bar in sight can bring it in). Each entry names the widget by
// its object names from `window` down, then what is wrong. Hidden widgets and controls wholly
// covered by an opaque panel stacked above them are not looked at.
std::vector<std::string> LayoutProblems(QWidget& window);

}  // namespace huddle::test
