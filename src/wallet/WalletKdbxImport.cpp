/*
 * Merges KeePass groups into the wallet's property list in memory. Each group finds or makes its
 * category, and each entry finds or makes the fields it needs and is then appended as one item, so
 * later entries reuse fields that earlier ones added. Entries are not compared with existing
 * items, so importing a database twice adds its items twice. Saving is left to the caller.
 */
#include "wallet/WalletKdbxImport.h"

#include "wallet/WalletData.h"
#include "wallet/WalletStore.h"

namespace pk::wallet {

namespace {

// The category record of `name` (made when missing).
PlistDict& categoryNamed(PlistArray& types, const std::string& name) {
    // A record with an empty TypeID is passed over, because items are kept in the wallet under
    // that identifier.
    for (auto& v : types)
        if (v.isDict() && text(v.asDict(), TypeName) == name && !text(v.asDict(), TypeID).empty())
            return v.asDict();
    types.push_back(PlistDict{{TypeID, WalletStore::newCategoryId(types)},
                              {TypeName, name},
                              {TypeIconPath, "icon_wallet_01.png"},
                              {FieldInfoArray, PlistArray{}}});
    return types.back().asDict();
}

// The identifier of the field `name` of a given type (made when missing).
std::string fieldNamed(PlistDict& cat, const std::string& name, const std::string& type,
                       const std::string& style) {
    PlistArray* fields = arrayAt(cat, FieldInfoArray);
    if (!fields) {
        cat[FieldInfoArray] = PlistArray{};
        fields = arrayAt(cat, FieldInfoArray);
    }
    // Only Image is kept apart from the other types: a string "Front" does not land in an Image
    // field "Front", but a string "PIN" fills a Number field. A field found this way keeps its own
    // style.
    for (const Field& f : fieldsOf(cat))
        if (f.name == name && (f.type == "Image") == (type == "Image")) return f.id;
    const Field f{WalletStore::newFieldId(*fields), name, type, style};
    fields->push_back(fieldRecord(f));
    return f.id;
}

}  // namespace

int mergeKdbxGroups(PlistDict& wallet, const std::vector<KdbxWriter::Group>& groups, double now,
                    const std::function<std::string(const std::vector<std::uint8_t>&)>& storePicture) {
    if (!arrayAt(wallet, TypeInfoArray)) wallet[TypeInfoArray] = PlistArray{};
    int added = 0;
    for (const auto& g : groups) {
        PlistDict& cat = categoryNamed(*arrayAt(wallet, TypeInfoArray), g.name.empty() ? "KeePass" : g.name);
        const std::string typeId = text(cat, TypeID);
        for (const auto& e : g.entries) {
            PlistDict values;
            if (!e.notes.empty()) values[Memo] = e.notes;
            values[LastUpdated] = PlistDate{now};
            for (const auto& f : e.fields) {
                const std::string id = fieldNamed(cat, f.key, "Text", f.isProtected ? "Password" : "Normal");
                // When two strings lead to the same field, the first value stays.
                if (!values.count(id)) values[id] = f.value;
            }
            for (const auto& a : e.attachments) {
                std::string base = a.name;
                // "Front 2.jpg" gives the field "Front 2". In ".jpg" the dot is at 0, so the name
                // stays whole.
                if (const auto dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
                const std::string id = fieldNamed(cat, base, "Image", "Normal");
                // Tested before storePicture, so no picture is stored that the item would not
                // refer to.
                if (values.count(id)) continue;
                const std::string picture = storePicture(a.bytes);
                if (!picture.empty()) values[id] = picture;
            }
            // A new category has no item list yet, so the lookup creates the value and the next
            // line makes it an array.
            PlistValue& items = wallet[typeId];
            if (!items.isArray()) items = PlistArray{};
            items.asArray().push_back(PlistDict{
                {ItemName, e.title}, {ItemIconPath, "icon_wallet_01.png"}, {ValueDictionary, values}});
            ++added;
        }
    }
    return added;
}

}  // namespace pk::wallet
