#include "CurrencyPictures.h"

#include "Theme.h"
#include "foundation/Resources.h"

#include <QFileInfo>

namespace pk {

QString CurrencyPictures::flagSource(const std::string& flag) {
    const std::string picture = "flags/" + flag + ".png";
    if (flag.empty() || !QFileInfo::exists(QString::fromStdString(Resources::path(picture))))
        return Theme::resourcePicture("flags/world.png");
    return Theme::resourcePicture(picture);
}

QString CurrencyPictures::glossySource() { return Theme::resourcePicture("flags/bg_flag_glossy.png"); }

}  // namespace pk
