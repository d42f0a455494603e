#include "PrivatePictures.h"

#include <map>
#include <mutex>

namespace pk {

namespace {
struct Readers {
    std::mutex lock;
    std::map<std::string, PrivatePictures::Reader> bySource;
};
Readers& readers() {
    static Readers r;
    return r;
}
}  // namespace

void PrivatePictures::setReader(const std::string& source, Reader reader) {
    Readers& r = readers();
    std::lock_guard<std::mutex> hold(r.lock);
    if (reader)
        r.bySource[source] = std::move(reader);
    else
        r.bySource.erase(source);
}

QString PrivatePictures::url(const std::string& source, const std::string& name) {
    return QStringLiteral("image://%1/%2/%3")
        .arg(QLatin1String(kProviderName), QString::fromStdString(source), QString::fromStdString(name));
}

std::optional<PrivatePictures::Bytes> PrivatePictures::read(const QString& id) {
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash <= 0) return std::nullopt;
    return read(id.left(slash).toStdString(), id.mid(slash + 1).toStdString());
}

std::optional<PrivatePictures::Bytes> PrivatePictures::read(const std::string& source,
                                                            const std::string& name) {
    Reader reader;
    {
        Readers& r = readers();
        std::lock_guard<std::mutex> hold(r.lock);
        const auto it = r.bySource.find(source);
        if (it == r.bySource.end()) return std::nullopt;
        reader = it->second;  // called outside the lock: opening a picture may take a while
    }
    return reader(name);
}

}  // namespace pk
