#pragma once

#include <initializer_list>
#include <span>

class QTableWidget;

namespace huddle {

inline constexpr int kTwipsPerPixel = 15;

// Gives each column its width in twips, widened to its texts where they need more, and every row
// the height of one line of text.
void SizeReportGrid(QTableWidget* grid, std::span<const int> widthsTwips);

// The same with the grid made tall enough for all its rows.
void SizeWholeReportGrid(QTableWidget* grid, std::span<const int> widthsTwips);

}  // namespace huddle
