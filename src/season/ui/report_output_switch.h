#pragma once

class QWidget;

namespace huddle {

struct Session;

// Shows the report in "TEMPKVN.TXT" by the report display setting: 0 the viewer, modally (opened
// in a normal window rather than maximised when `normalWindow`); 1 the text file handed to the
// desktop's opener; 2 "TEMPKVN.htm" written from it and handed to the opener; any other value
// nothing. Then the main window's news panels are repainted. Reports no error.
void StatReportXXX(Session& session, QWidget* owner, bool normalWindow = false);

}  // namespace huddle
