#include "converters/UnitConverterState.h"

#include "converters/UnitConversion.h"
#include "foundation/DataFile.h"
#include "foundation/PlistFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <optional>

namespace pk {

namespace {

// A decimal integer filling the whole text (an optional sign, then digits), saturated to int.
std::optional<int> wholeInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return text.front() == '-' ? INT_MIN : INT_MAX;
    if (ec != std::errc()) return std::nullopt;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string pairText(int from, int to) { return std::to_string(from) + "," + std::to_string(to); }

}  // namespace

std::vector<std::string> UnitConverterState::defaultEntries(Mode mode) {
    std::vector<std::string> e(kEntryCount, mode == AllUnits ? "2,2" : "0,0");
    e[kCategoryEntry] = "0,0";
    return e;
}

UnitConverterState::UnitConverterState(Mode mode) : mode_(mode), entries_(defaultEntries(mode)) {}

bool UnitConverterState::isWellFormed(const PlistValue& root) {
    if (!root.isArray() || root.asArray().size() != kEntryCount) return false;
    for (const PlistValue& v : root.asArray())
        if (!v.isString()) return false;
    return true;
}

UnitConverterState UnitConverterState::loadOrCreate(Mode mode, const std::string& path) {
    UnitConverterState state(mode);
    const DataFile::Loaded loaded = DataFile::load(path);
    const std::optional<PlistValue>& root = loaded.value;
    if (root && isWellFormed(*root)) {
        for (std::size_t k = 0; k < kEntryCount; ++k) state.entries_[k] = root->asArray()[k].asString();
        return state;
    }
    DataFile::replace(path, state.toPlist(), DataFileUse::Repair, loaded.state != DataFile::State::Missing);
    return state;
}

PlistValue UnitConverterState::toPlist() const {
    PlistArray root;
    for (const auto& e : entries_) root.emplace_back(e);
    return PlistValue(std::move(root));
}

bool UnitConverterState::write(const std::string& path) const { return PlistFile::writeXml(path, toPlist()); }

int UnitConverterState::category() const {
    const std::string& e = entries_[kCategoryEntry];
    const auto c = wholeInteger(std::string_view(e).substr(0, e.find(',')));
    return c && UnitConversion::isCategory(*c) ? *c : 0;
}

std::pair<int, int> UnitConverterState::pair(int category) const {
    const int fallback = mode_ == AllUnits ? 2 : 0;
    if (!UnitConversion::isCategory(category)) return {fallback, fallback};
    const std::string_view e = entries_[static_cast<std::size_t>(category)];
    const std::size_t comma = e.find(',');
    const auto from = comma == std::string_view::npos ? std::nullopt : wholeInteger(e.substr(0, comma));
    const auto to = comma == std::string_view::npos ? std::nullopt : wholeInteger(e.substr(comma + 1));
    if (!from || !to) return {fallback, fallback};
    return {std::max(*from, 0), std::max(*to, 0)};
}

void UnitConverterState::setPair(int category, int from, int to) {
    if (UnitConversion::isCategory(category))
        entries_[static_cast<std::size_t>(category)] = pairText(from, to);
}

void UnitConverterState::setCategoryAndInput(int category, const std::string& inputText) {
    entries_[kCategoryEntry] = std::to_string(category) + "," + inputText;
}

}  // namespace pk
