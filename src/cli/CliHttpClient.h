#pragma once
// The command line's HTTP client: one blocking GET under the same limits as the host's
// requests (a cap on the reply body, a deadline for the whole request), answered in the shape
// the host's GET reports. Redirects are not followed: a 3xx reply is reported as it came.

#include "platform/HostServices.h"

#include <string>

namespace pk {

class CliHttpClient {
public:
    // Past the cap or the deadline the answer has no body and `error` is
    // HttpResponse::kTooLarge or kTimedOut.
    static HttpResponse get(const std::string& url, const HttpLimits& limits);

    // The largest header block taken (every header line of the reply together).
    static constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
};

}  // namespace pk
