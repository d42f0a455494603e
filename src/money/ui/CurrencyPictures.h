#pragma once
// Where the currency screens find their pictures: the flags and the glossy overlay.

#include <QString>

#include <string>

namespace pk {

class CurrencyPictures {
public:
    // The URL of the flag picture "flags/<name>.png" of the resources (the globe when the currency
    // names none or its picture is missing); see Theme::resourcePicture.
    static QString flagSource(const std::string& flag);
    static QString glossySource();
};

}  // namespace pk
