#pragma once
// Scope patterns of the manifest name folders by variable ("$APPDATA/attachments/**"); this expands them.
#include <string>

namespace tavlo::acl {

// Replaces a leading $APPDATA, $APPLOCALDATA or $DOCUMENT by the folder it names; other text is kept as written.
std::string expand_scope_variables(const std::string& pattern);

}  // namespace tavlo::acl
