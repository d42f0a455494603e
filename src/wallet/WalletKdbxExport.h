#pragma once
// The wallet as KeePass groups: one group per listed category, one entry per item (title = item
// name, memo = notes, each field with a value as a string named by the field, protected when its
// style hides it, each picture as an attachment).

#include "foundation/PlistValue.h"
#include "wallet/KdbxWriter.h"

#include <functional>
#include <optional>

namespace pk::wallet {

// `picture` gives the encoded bytes of a picture name; nullopt makes the whole conversion fail
// (a picture is never dropped silently), and `failedPicture` then names it.
std::optional<std::vector<KdbxWriter::Group>>
kdbxGroups(const PlistDict& wallet,
           const std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)>& picture,
           std::string* failedPicture = nullptr);

}  // namespace pk::wallet
