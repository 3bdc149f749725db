/*
 * Defaults SetupRecord's special members out of line; they work member by member, so a new field
 * needs no edit here.
 */
#include "league/setup.h"

namespace huddle {

SetupRecord::SetupRecord() = default;
SetupRecord::~SetupRecord() = default;
SetupRecord::SetupRecord(const SetupRecord&) = default;
SetupRecord::SetupRecord(SetupRecord&&) noexcept = default;
SetupRecord& SetupRecord::operator=(const SetupRecord&) = default;
SetupRecord& SetupRecord::operator=(SetupRecord&&) noexcept = default;

}  // namespace huddle
