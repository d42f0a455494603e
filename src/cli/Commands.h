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
int runRandomCommand(const CommandArgs& args);
