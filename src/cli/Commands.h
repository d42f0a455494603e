#pragma once
// One function per pocketkit-cli command; each returns the process exit status.
#include <string>
#include <vector>

using CommandArgs = std::vector<std::string>;

int runRegistryCommand(const CommandArgs& args);
int runLunarCommand(const CommandArgs& args);
int runEasterCommand(const CommandArgs& args);
int runHolidaysCommand(const CommandArgs& args);
int runEvalCommand(const CommandArgs& args);
int runLoanCommand(const CommandArgs& args);
int runRatesCommand(const CommandArgs& args);
int runConvertCurrencyCommand(const CommandArgs& args);
int runPeriodCommand(const CommandArgs& args);
int runTipCommand(const CommandArgs& args);
int runSaleCommand(const CommandArgs& args);
int runUnitPriceCommand(const CommandArgs& args);
int runUnitsCommand(const CommandArgs& args);
int runHolidaysUpcomingCommand(const CommandArgs& args);
int runDateCommand(const CommandArgs& args);
int runRandomCommand(const CommandArgs& args);
int runAlarmsCommand(const CommandArgs& args);
int runDaysUntilCommand(const CommandArgs& args);
int runSysinfoCommand(const CommandArgs& args);
int runWalletCommand(const CommandArgs& args);
int runWalletExportCommand(const CommandArgs& args);
int runWalletImportCommand(const CommandArgs& args);
int runTranslateCommand(const CommandArgs& args);
int runBackupCommand(const CommandArgs& args);
int runDashboardCommand(const CommandArgs& args);
int runHolidaysIcsCommand(const CommandArgs& args);
int runDaysUntilFileCommand(const CommandArgs& args);
int runLoanCsvCommand(const CommandArgs& args);
int runPeriodFileCommand(const CommandArgs& args);
