// The ECB's daily reference rates turned into a rate file per US dollar.
#include "money/EcbReferenceRates.h"

#include "foundation/PlistFile.h"
#include "foundation/testing/TestEnv.h"
#include "money/CurrencyRateFile.h"

#include <gtest/gtest.h>

using namespace pk;

TEST(EcbReferenceRates, SampleFileCrossesThroughTheEuro) {
    const auto xml =
        readWholeFile(pk::test::requiredEnv("CURRENCY_TESTDATA") + "/eurofxref-daily-sample.xml");
    ASSERT_TRUE(xml);
    std::string error;
    const auto ecb = EcbReferenceRates::parse(*xml, &error);
    ASSERT_TRUE(ecb) << error;
    EXPECT_EQ(ecb->date, "2024-04-19");
    ASSERT_EQ(ecb->perEuro.size(), 5u);
    EXPECT_EQ(ecb->perEuro[3],
              (std::pair<std::string, double>{"CHF", 0.9680}));  // double quotes, other order

    const auto file = ecb->toRateFile(&error);
    ASSERT_TRUE(file) << error;
    // The file reads back as a rate file, in this order.
    const auto rates = CurrencyRateFile::parse(PlistFile::toXml(*file));
    ASSERT_TRUE(rates);
    const std::vector<std::string> order = {"USD", "EUR", "JPY", "GBP", "CHF", "KRW"};
    ASSERT_EQ(rates->size(), order.size());
    // Hand-computed: units per euro divided by dollars per euro (1.0653).
    const double expected[] = {
        1.0, 0.93870271285084, 154.585562752276, 0.803717262742889, 0.908664226039613, 1379.03876842204};
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ((*rates)[i].code, order[i]);
        EXPECT_NEAR((*rates)[i].rate, expected[i], expected[i] * 1e-12);
    }
    // A cross rate from the file: yen per pound = 164.68 / 0.85620.
    EXPECT_NEAR((*rates)[2].rate / (*rates)[3].rate, 192.338238729269, 1e-9);
}

TEST(EcbReferenceRates, RefusesWhatItCannotUse) {
    // Decimals at the edges of a double: a denormal (1e-320), the largest powers (1e308) and a
    // normal number whose quotient by 1.07 is denormal (2.3e-308).
    const std::string denormal = "0." + std::string(319, '0') + "1";
    const std::string huge = "1" + std::string(308, '0');
    const std::string tiny = "0." + std::string(307, '0') + "23";
    const struct {
        std::string xml;
        const char* why;
    } cases[] = {
        {"<Cube><Cube time='2024-04-19'></Cube></Cube>", "no reference rates"},
        {"<Cube><Cube time='2024-04-19'><Cube currency='JPY' rate='164.68'/></Cube></Cube>", "no US dollar"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='0'/></Cube>", "above 0"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='1,07'/></Cube>", "above 0"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='-1'/></Cube>", "above 0"},
        {"<Cube time='2024-04-19'><Cube currency='usd' rate='1.07'/></Cube>", "currency code"},
        {"<Cube time='2024-04-19'><Cube currency='USD'/></Cube>", "currency code"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='1'/><Cube currency='USD' rate='2'/></Cube>",
         "twice"},
        {"<Cube><Cube time='2024-04-18'><Cube currency='USD' rate='1'/></Cube><Cube "
         "time='2024-04-19'/></Cube>",
         "daily"},
        {"<html>503</html>", "no reference rates"},
        // Rates that are numbers but leave a double's normal range, read or derived.
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='" + denormal + "'/></Cube>", "above 0"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='" + huge + "'/></Cube>",
         "EUR per US dollar is out of range"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='1.07'/><Cube currency='JPY' rate='" + tiny +
             "'/></Cube>",
         "JPY per US dollar is out of range"},
        // Not the published XML: an attribute given twice, a document type with entities,
        // a file cut short.
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='9' rate='1.07'/></Cube>", "not well-formed"},
        {"<!DOCTYPE Cube [<!ENTITY r '1.07'>]><Cube time='2024-04-19'><Cube currency='USD' "
         "rate='&r;'/></Cube>",
         "document type"},
        {"<Cube time='2024-04-19'><Cube currency='USD' rate='1.07'/>", "not well-formed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        std::string error;
        auto ecb = EcbReferenceRates::parse(c.xml, &error);
        if (ecb) ecb->toRateFile(&error).has_value() ? error = "converted" : error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

// Only elements carry rates: a rate inside a comment or CDATA section is text, not a row.
TEST(EcbReferenceRates, ReadsElementsNotText) {
    const std::string xml = "<Cube><Cube time='2024-04-19'>"
                            "<!-- <Cube currency='JPY' rate='1'/> -->"
                            "<Cube currency='USD' rate='1.0653'/>"
                            "<![CDATA[<Cube currency='GBP' rate='2'/>]]>"
                            "<Cube rate=\"0.9680\" currency=\"CHF\"/>"
                            "</Cube></Cube>";
    std::string error;
    const auto ecb = EcbReferenceRates::parse(xml, &error);
    ASSERT_TRUE(ecb) << error;
    EXPECT_EQ(ecb->date, "2024-04-19");
    const std::vector<std::pair<std::string, double>> expected = {{"USD", 1.0653}, {"CHF", 0.9680}};
    EXPECT_EQ(ecb->perEuro, expected);
}
