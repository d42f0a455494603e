#include "foundation/StampedName.h"

#include <gtest/gtest.h>

namespace pk {

TEST(StampedName, PrefixStampAndOptionalSuffix) {
    struct Case {
        const char* name;
        bool stamped;
    };
    const Case cases[] = {
        {"PKT_WALLET_PHOTO_IMAGE1712345678-42", true},
        {"PKT_WALLET_PHOTO_IMAGE1712345678-42thumb", true},
        {"PKT_WALLET_PHOTO_IMAGE7", true},
        {"PKT_WALLET_PHOTO_IMAGE", false},          // no stamp
        {"PKT_WALLET_PHOTO_IMAGEthumb", false},     // suffix without a stamp
        {"PKT_WALLET_PHOTO_IMAGE12thumbs", false},  // more after the suffix
        {"PKT_WALLET_PHOTO_IMAGE12.jpg", false},    // other characters in the stamp
        {"xPKT_WALLET_PHOTO_IMAGE12", false},       // the prefix must start the name
        {"PKT_WALLET_PHOTO_IMAGE12thumb12", false},
        {"PKT_WALLET_PHOTO_IMAGE1/../x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isStampedName(c.name, "PKT_WALLET_PHOTO_IMAGE", "thumb"), c.stamped) << c.name;
}

}  // namespace pk
