#include "money/EcbReferenceRates.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace pk {

namespace {

void fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}

bool isCode(const std::string& s) {
    return s.size() == 3 && std::isupper(static_cast<unsigned char>(s[0])) &&
           std::isupper(static_cast<unsigned char>(s[1])) && std::isupper(static_cast<unsigned char>(s[2]));
}

// A plain decimal ("164.68"); a rate so small or so large that it leaves the normal range of a
// double (a zero, an infinity, a denormal) is no rate.
std::optional<double> parseRate(const std::string& s) {
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isnormal(v) || v <= 0) return std::nullopt;
    return v;
}

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct XmlParserFree {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

// An attribute's value as the parser read it; none when the element does not carry it.
std::optional<std::string> attribute(xmlNode* element, const char* name) {
    xmlChar* value = xmlGetNoNsProp(element, reinterpret_cast<const xmlChar*>(name));
    if (!value) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

struct Walk {
    EcbReferenceRates out;
    std::string error;
};

// Visits every <Cube> element (in any namespace) in document order; comments, CDATA and
// processing instructions are not elements and carry no rates.
bool visit(xmlNode* node, Walk& walk) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>("Cube")) == 0) {
            if (const auto time = attribute(n, "time")) {
                if (!walk.out.date.empty()) {
                    walk.error = "more than one day of rates; use the daily file";
                    return false;
                }
                walk.out.date = *time;
            }
            const auto currency = attribute(n, "currency");
            const auto rateText = attribute(n, "rate");
            if (currency || rateText) {
                if (!currency || !rateText || !isCode(*currency)) {
                    walk.error = "a <Cube> element without a currency code and rate";
                    return false;
                }
                const auto rate = parseRate(*rateText);
                if (!rate) {
                    walk.error = "rate of " + *currency + " is not a number above 0: " + *rateText;
                    return false;
                }
                for (const auto& [code, value] : walk.out.perEuro) {
                    if (code == *currency) {
                        walk.error = "currency " + code + " listed twice";
                        return false;
                    }
                }
                walk.out.perEuro.emplace_back(*currency, *rate);
            }
        }
        if (!visit(n->children, walk)) return false;
    }
    return true;
}

}  // namespace

std::optional<EcbReferenceRates> EcbReferenceRates::parse(const std::string& xml, std::string* error) {
    if (xml.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        fail(error, "the file is too large");
        return std::nullopt;
    }
    std::unique_ptr<xmlParserCtxt, XmlParserFree> ctxt(xmlNewParserCtxt());
    if (!ctxt) {
        fail(error, "out of memory");
        return std::nullopt;
    }
    // Nothing is fetched and no entity is substituted: no network, no DTD loading, and the
    // parser's own messages stay off the console (the error says why).
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, XmlDocFree> doc(
        xmlCtxtReadMemory(ctxt.get(), xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, options));
    if (!doc) {
        std::string why = "not well-formed XML";
        if (const xmlError* e = xmlCtxtGetLastError(ctxt.get()); e && e->message) {
            std::string message = e->message;
            while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
            why += " (line " + std::to_string(e->line) + ": " + message + ")";
        }
        fail(error, why);
        return std::nullopt;
    }
    // The published file declares no document type; one that does is not that file, and its
    // entities are not expanded into rates.
    if (doc->intSubset || doc->extSubset) {
        fail(error, "a document type declaration is not expected");
        return std::nullopt;
    }
    Walk walk;
    if (!visit(xmlDocGetRootElement(doc.get()), walk)) {
        fail(error, walk.error);
        return std::nullopt;
    }
    if (walk.out.perEuro.empty()) {
        fail(error, "no reference rates found");
        return std::nullopt;
    }
    return std::move(walk.out);
}

std::optional<PlistValue> EcbReferenceRates::toRateFile(std::string* error) const {
    double usdPerEuro = 0;
    for (const auto& [code, rate] : perEuro)
        if (code == "USD") usdPerEuro = rate;
    if (usdPerEuro <= 0) {
        fail(error, "the file has no US dollar rate");
        return std::nullopt;
    }
    // Every rate is checked before any is written: a quotient that overflows, underflows to a
    // denormal or to 0 makes the whole file unusable rather than one silently wrong row.
    auto usable = [&](const std::string& code, double perDollar) {
        if (std::isnormal(perDollar) && perDollar > 0) return true;
        fail(error, "the rate of " + code + " per US dollar is out of range");
        return false;
    };
    PlistArray rows;
    rows.push_back(PlistArray{PlistValue("USD"), PlistValue(1.0)});
    if (!usable("EUR", 1.0 / usdPerEuro)) return std::nullopt;
    rows.push_back(PlistArray{PlistValue("EUR"), PlistValue(1.0 / usdPerEuro)});
    for (const auto& [code, rate] : perEuro) {
        if (code == "USD" || code == "EUR") continue;
        if (!usable(code, rate / usdPerEuro)) return std::nullopt;
        rows.push_back(PlistArray{PlistValue(code), PlistValue(rate / usdPerEuro)});
    }
    return PlistValue(std::move(rows));
}

}  // namespace pk
