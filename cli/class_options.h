// The sheet tool's class sets: --class FILE or --class-size N, with
// --write-names, and --reprint CODE for one sheet of a set again.
#ifndef QUORRIN_CLI_CLASS_OPTIONS_H_
#define QUORRIN_CLI_CLASS_OPTIONS_H_

#include <cstddef>
#include <span>
#include <string>

#include "cli/options.h"
#include "worksheet/reprint_code.h"

namespace quorrin::cli {

// Reads args[i] when it is one of the class options, and its value after
// it (or after "="), stepping i past what it took. False for any other
// argument. Throws UsageError for a missing or unreadable value.
bool ParseClassOption(std::span<const std::string> args, size_t& i, Options& options);

// Once every argument is read: sets the options of --reprint's code and
// --class-size's numbers, and refuses what cannot go together (a class and
// --sheets, a code and the options it holds, names to write and no class),
// all with UsageError. Reads no file.
void FinishClassOptions(Options& options);

// Reads --class's list into class_names (standard input for "-"), before
// anything is written. Throws UsageError for a list that cannot be read,
// is not UTF-8 or has no names.
void ReadClassListFile(Options& options);

// The recipe of a sheet with these options and seed, for its key's code.
SheetRecipe RecipeOf(const Options& options, uint32_t seed);

// The time mode a class set draws with: any index outside 0 to 5 as -1,
// which draws the same, so that a code holds every mode.
int32_t ClassMode(int32_t mode);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_CLASS_OPTIONS_H_
