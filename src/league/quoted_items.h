#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace huddle {

// The quoted-item text format of the small league text files: items separated by commas or line
// ends, texts in double quotes, numbers bare. A quoted item runs to its closing quote (commas and
// spaces inside it are kept); a bare item runs to the next comma or line end, without the spaces
// around it. An empty line reads as one empty item. Reading stops after `maxItems` items: a loader
// asks for the items its format has, so a file of endless commas costs no more than a proper one.
std::vector<std::string> ReadQuotedItems(std::string_view text,
                                         size_t maxItems = std::numeric_limits<size_t>::max());

// How much of a quoted-item text file a loader reads. The files of this format hold a few dozen
// short items; whatever lies beyond this is not part of any league.
inline constexpr uint64_t kQuotedTextReadLimit = 1 << 20;

// A text as one quoted item.
std::string QuotedItem(std::string_view text);

// A bare number item as a whole number: its leading numeric part rounded half to even; 0 when it
// has none.
long long QuotedItemNumber(std::string_view item);

}  // namespace huddle
