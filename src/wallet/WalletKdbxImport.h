#pragma once
// KeePass groups into the wallet: a group joins the category of the same name (a new category is
// made for a name not there yet), each entry is appended as an item (title = name, notes = memo),
// its strings fill the fields of the same name, and a name the category lacks becomes a new Text
// field (with the Password style when the value was protected). Attachments become pictures
// through `storePicture`, which returns the new picture's name ("" when it could not be stored).

#include "foundation/PlistValue.h"
#include "wallet/KdbxWriter.h"

#include <functional>

namespace pk::wallet {

// Returns the number of items added.
int mergeKdbxGroups(PlistDict& wallet, const std::vector<KdbxWriter::Group>& groups, double now,
                    const std::function<std::string(const std::vector<std::uint8_t>&)>& storePicture);

}  // namespace pk::wallet
