// pocketkit-cli: scripting and checking results of the core from outside.
#include "cli/Commands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& commands() {
    static const std::vector<Command> list = {
        {"registry", "registry [--home DIR]", &runRegistryCommand},
        {"lunar", "lunar to-lunar YYYY-MM-DD | lunar to-solar <year> <month> <day> [--leap]",
         &runLunarCommand},
        {"easter", "easter <year> [--orthodox]", &runEasterCommand},
        {"holidays",
         "holidays <CODE> <YEAR> | holidays --countries | holidays upcoming <CODE> [--count N] [--from "
         "YYYY-MM-DD] | holidays ics <CODE>... --years YYYY[-YYYY] [--output FILE | --output-dir DIR]",
         &runHolidaysCommand},
        {"eval", "eval \"<expression>\"", &runEvalCommand},
        {"loan",
         "loan <amount> <annual-rate-%> <months> [--schedule [--csv [--start YYYY-MM] [--output FILE]]]",
         &runLoanCommand},
        {"rates", "rates from-ecb <eurofxref-daily.xml> [--output FILE]", &runRatesCommand},
        {"convert-currency", "convert-currency <amount> <FROM> <TO> [--home DIR]",
         &runConvertCurrencyCommand},
        {"period",
         "period [--home DIR] [--all] | period export|import FILE.csv [--home DIR] [--passcode-file F]",
         &runPeriodCommand},
        {"tip",
         "tip <amount> <tip-%> [--tax RATE [--with-tax]] [--split N] [--round exact|up|down|off] [--target "
         "tip|total|person] [--digits D]",
         &runTipCommand},
        {"sale", "sale <original> <discount-%> [<markdown-%> [<tax-%>]] [--digits D]", &runSaleCommand},
        {"unit-price", "unit-price <price-A> <size-A> <price-B> <size-B>", &runUnitPriceCommand},
        {"units", "units <category> <value> <from-unit> <to-unit> | units --list", &runUnitsCommand},
        {"date",
         "date diff <FROM> <TO> [--breakdown] | date add <DATE> <DAYS> [--subtract] | date weekday <DATE> | "
         "date lunar <DATE> [--to-solar] [--leap]",
         &runDateCommand},
        {"random", "random <min> <max> [--count N] [--seed S]", &runRandomCommand},
        {"alarms", "alarms [--home DIR] [--now YYYY-MM-DDTHH:MM]", &runAlarmsCommand},
        {"daysuntil",
         "daysuntil [--home DIR] [--today YYYY-MM-DD[THH:MM]] | daysuntil export|import FILE [--home DIR] "
         "[--passcode-file F]",
         &runDaysUntilCommand},
        {"sysinfo", "sysinfo [--home DIR]", &runSysinfoCommand},
        {"wallet", "wallet list [--home DIR]  (the key, when one is set, on standard input)",
         &runWalletCommand},
        {"translate", "translate <from> <to> <text...>  (codes: en, de, zh-Hans, ...)", &runTranslateCommand},
        {"backup",
         "backup create [--home DIR] [--output FILE] | backup restore FILE [--home DIR] [--root DIR] | "
         "backup list "
         "[--home DIR]",
         &runBackupCommand},
        {"dashboard", "dashboard [--home DIR] [--now YYYY-MM-DDTHH:MM[:SS]]", &runDashboardCommand},
    };
    return list;
}

void usage() {
    std::fprintf(stderr, "usage: pocketkit-cli <command> [arguments]\n\ncommands:\n");
    for (const auto& c : commands()) std::fprintf(stderr, "  %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        usage();
        return argc < 2 ? 2 : 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : commands())
        if (std::strcmp(c.name, argv[1]) == 0) return c.run(args);
    std::fprintf(stderr, "pocketkit-cli: unknown command '%s'\n", argv[1]);
    usage();
    return 2;
}
