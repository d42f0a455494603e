#include "cli/CliHttpClient.h"

#include <curl/curl.h>

#include <cmath>
#include <memory>

namespace pk {

namespace {

struct Transfer {
    std::string body;
    std::size_t headerBytes = 0;
    std::int64_t maxBodyBytes = 0;
    bool tooLarge = false;
};

// Stops the transfer (by taking fewer bytes than offered) once the body would pass its cap.
size_t takeBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (static_cast<std::int64_t>(t->body.size() + n) > t->maxBodyBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

// The headers are only counted: an endless header block is stopped like an endless body.
size_t countHeader(char*, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    t->headerBytes += n;
    if (t->headerBytes > CliHttpClient::kMaxHeaderBytes) {
        t->tooLarge = true;
        return 0;
    }
    return n;
}

struct CurlFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

HttpResponse CliHttpClient::get(const std::string& url, const HttpLimits& limits) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    HttpResponse r;
    std::unique_ptr<CURL, CurlFree> curl(initialised ? curl_easy_init() : nullptr);
    if (!curl) {
        r.error = "The HTTP client could not start";
        return r;
    }
    double deadline = limits.deadlineSeconds;
    if (!(deadline > 0)) deadline = HttpLimits{}.deadlineSeconds;
    const long deadlineMs = static_cast<long>(std::ceil(std::min(deadline, 24.0 * 3600) * 1000));
    Transfer t;
    t.maxBodyBytes = limits.maxBodyBytes;
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // One deadline for everything: name lookup, connecting, the headers and every body byte.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, deadlineMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, deadlineMs);
    // A body announced larger than the cap is refused before it is read.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, countHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            r.error = HttpResponse::kTooLarge;
        else if (result == CURLE_OPERATION_TIMEDOUT)
            r.error = HttpResponse::kTimedOut;
        else
            r.error = message[0] ? message : curl_easy_strerror(result);
        return r;  // nothing of an unfinished reply is kept
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    r.body = std::move(t.body);
    if (r.status == 0) r.error = "No reply";
    return r;
}

}  // namespace pk
