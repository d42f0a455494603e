#include "DaysUntilDocument.h"

#include "foundation/Strings.h"

#include <QUrl>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QString ddayText(long long days) { return QString::asprintf("D%+lld", days); }

DaysUntilDocument::DaysUntilDocument(AppContext& context)
    : ctx_(context), data_(DaysUntilData::forContext(context)) {}

std::shared_ptr<DaysUntilDocument> DaysUntilDocument::shared(AppContext& context) {
    static std::weak_ptr<DaysUntilDocument> open;
    if (auto doc = open.lock(); doc && &doc->ctx_ == &context) return doc;
    auto doc = std::make_shared<DaysUntilDocument>(context);
    doc->rebuild();
    open = doc;
    return doc;
}

void DaysUntilDocument::rebuild() {
    data_ = DaysUntilData::forContext(ctx_);
    ctx_.host.setApplicationBadgeNumber(data_.prepareData(true));
    emit changed();
}

QVariantMap DaysUntilDocument::rowMap(const PlistDict& event, int section, int row) const {
    QVariantMap m;
    m["header"] = false;
    m["text"] = QString();
    m["section"] = section;
    m["row"] = row;
    std::string title = DDayItem::title(event);
    m["title"] = q(title.empty() ? Strings::tr("common", "Untitled") : title);
    m["startText"] = q(DaysUntilData::dateStringFromItem(event, true));
    const double start = DDayItem::start(event);
    const auto end = DDayItem::end(event);
    const bool endDiffers = end && *end != start;
    m["endText"] = endDiffers ? q(DaysUntilData::dateStringFromItem(event, false)) : QString();
    const long long dday = data_.ddayForTheDate(start);
    m["dday"] = ddayText(dday);
    m["ddayPast"] = dday >= 0;
    m["endDday"] =
        section == DaysUntilData::Ongoing && endDiffers ? ddayText(data_.ddayForTheDate(*end)) : QString();
    m["countdown"] = DDayItem::showCountdown(event);
    m["repeats"] = DDayItem::repeat(event) != DDayRepeat::None;
    m["alert"] = DDayItem::alertType(event) != DDayAlert::None;
    const std::string name = DDayItem::imageFilename(event);
    m["photo"] =
        name.empty() ? QString() : QUrl::fromLocalFile(q(data_.imagePathOrPlaceholder(name))).toString();
    return m;
}

QVariantList DaysUntilDocument::listRows() const {
    static const char* titles[] = {"Upcoming Events", "Ongoing Events", "Elapsed Events"};
    QVariantList out;
    for (int s = DaysUntilData::Upcoming; s <= DaysUntilData::Elapsed; ++s) {
        const auto& list = data_.section(s);
        if (list.empty()) continue;
        // A header carries every row field too, so that the views bind the same fields throughout.
        QVariantMap header{
            {"header", true},
            {"text", q(Strings::tr("common", titles[s]) + " (" + std::to_string(list.size()) + ")")},
            {"section", -1},
            {"row", -1},
            {"countdown", false},
            {"ddayPast", false},
            {"repeats", false},
            {"alert", false}};
        for (const char* key : {"title", "startText", "endText", "dday", "endDday", "photo"})
            header[key] = QString();
        out.append(header);
        for (size_t r = 0; r < list.size(); ++r) out.append(rowMap(list[r], s, static_cast<int>(r)));
    }
    return out;
}

QVariantList DaysUntilDocument::photoRows() const {
    QVariantList out;
    for (const auto& path : data_.hasPhotos())
        if (const PlistDict* e = data_.itemAt(path)) out.append(rowMap(*e, path.section, path.row));
    return out;
}

bool DaysUntilDocument::showsCountdown() const {
    for (int s = DaysUntilData::Upcoming; s <= DaysUntilData::Elapsed; ++s)
        for (const auto& event : data_.section(s))
            if (DDayItem::showCountdown(event)) return true;
    return false;
}

QVariantMap DaysUntilDocument::countdown(int section, int row) const {
    const PlistDict* e = data_.itemAt({row, section});
    if (!e) return {};
    const auto c = DaysUntilData::countdown(DDayItem::start(*e), data_.now());
    return {{"days", ddayText(c.days)},
            {"hours", QString::number(c.hours)},
            {"mins", QString::number(c.minutes)},
            {"secs", QString::number(c.seconds)}};
}

}  // namespace pk
