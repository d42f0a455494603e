/*
 * Turns the wallet's property-list records into the groups and entries that the KDBX writer takes.
 * It walks the categories in list order, then the items of each, then the category's fields, so
 * the strings of an entry follow the category's field order. Plain values pass through a text
 * conversion, while image values go to the caller's picture function, whose failure ends the whole
 * conversion. The wallet is only read.
 */
#include "wallet/WalletKdbxExport.h"

#include "wallet/WalletData.h"

#include <cstdio>
#include <set>

namespace pk::wallet {

namespace {

// Reals keep up to 15 significant digits, so 0.1 gives "0.1" and 2.0 gives "2". Any other type
// gives nullopt, which the caller treats as no value.
std::optional<std::string> valueText(const PlistValue& v) {
    if (v.isString()) return v.asString();
    if (v.isInteger()) return std::to_string(v.asInteger());
    if (v.isReal()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v.asReal());
        return std::string(buf);
    }
    return std::nullopt;
}

// An attachment name not used yet in the entry: "Front.jpg", "Front 2.jpg", ...
std::string attachmentName(const std::string& field, std::set<std::string>& used) {
    const std::string base = field.empty() ? "Picture" : field;
    std::string name = base + ".jpg";
    for (int n = 2; used.count(name); ++n) name = base + " " + std::to_string(n) + ".jpg";
    used.insert(name);
    return name;
}

// A string name not used yet in the entry (KeePass keeps one value per name, and Title and Notes
// are the item's own).
std::string stringName(const std::string& field, std::set<std::string>& used) {
    const std::string base = field.empty() ? "Field" : field;
    std::string name = base;
    for (int n = 2; used.count(name); ++n) name = base + " " + std::to_string(n);
    used.insert(name);
    return name;
}

}  // namespace

std::optional<std::vector<KdbxWriter::Group>>
kdbxGroups(const PlistDict& wallet,
           const std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)>& picture,
           std::string* failedPicture) {
    std::vector<KdbxWriter::Group> groups;
    const PlistArray* types = arrayAt(wallet, TypeInfoArray);
    for (int t = 0; types && t < static_cast<int>(types->size()); ++t) {
        // A skipped record still uses up its index, because item() below finds the category by the
        // same t.
        const PlistDict* cat = category(wallet, t);
        if (!cat) continue;
        KdbxWriter::Group g{text(*cat, TypeName), {}};
        const std::vector<Field> fields = fieldsOf(*cat);
        const PlistArray* items = itemsOf(wallet, text(*cat, TypeID));
        for (int i = 0; items && i < static_cast<int>(items->size()); ++i) {
            const PlistDict* it = item(wallet, t, i);
            if (!it) continue;
            KdbxWriter::Entry e;
            e.title = text(*it, ItemName);
            // Both sets start afresh for each item, so names need to differ only within one entry.
            // A field called "Title" finds its name taken and becomes "Title 2".
            std::set<std::string> usedNames, usedKeys{"Title", "Notes"};
            const PlistDict* values = dictAt(*it, ValueDictionary);
            if (values) e.notes = text(*values, Memo);
            for (const Field& f : fields) {
                const PlistValue* v = values ? valueOf(*it, f.id) : nullptr;
                const auto s = v ? valueText(*v) : std::nullopt;
                // An empty value counts as missing, so picture is not called with an empty name.
                if (!s || s->empty()) continue;
                if (f.type == "Image") {
                    auto bytes = picture(*s);
                    if (!bytes) {
                        if (failedPicture) *failedPicture = *s;
                        return std::nullopt;
                    }
                    e.attachments.push_back({attachmentName(f.name, usedNames), std::move(*bytes)});
                    continue;
                }
                e.fields.push_back(
                    {stringName(f.name, usedKeys), *s, f.style == "Password" || f.style == "Hidden"});
            }
            g.entries.push_back(std::move(e));
        }
        groups.push_back(std::move(g));
    }
    return groups;
}

}  // namespace pk::wallet
