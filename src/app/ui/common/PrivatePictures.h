#pragma once
// Pictures that never lie in the clear on disk (a Wallet item's photos), shown to QML as
// image://private/<source>/<name>. A tool registers a reader for its source; the picture provider
// the window installs calls it whenever QML asks for such a picture, on whichever thread the
// picture is loaded, so a reader works on copies of what it needs and touches nothing else.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class PrivatePictures {
public:
    using Bytes = std::vector<std::uint8_t>;
    // The encoded picture of `name`, or nullopt.
    using Reader = std::function<std::optional<Bytes>(const std::string& name)>;

    static constexpr const char* kProviderName = "private";

    // Sets (or with an empty reader, removes) the reader of `source`.
    static void setReader(const std::string& source, Reader reader);
    // The URL QML shows `name` of `source` by.
    static QString url(const std::string& source, const std::string& name);
    // The encoded picture behind a provider id ("<source>/<name>") or a source and name.
    static std::optional<Bytes> read(const QString& id);
    static std::optional<Bytes> read(const std::string& source, const std::string& name);
};

}  // namespace pk
