#include "calendar/KoreanLunarWalk.h"

namespace pk {

std::optional<KoreanLunarWalk> KoreanLunarWalk::start(int) { return std::nullopt; }
bool KoreanLunarWalk::advance() { return false; }

}  // namespace pk
