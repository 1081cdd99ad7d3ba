// The symbol table's side of the identifier hash table: the resets that
// empty a module's names and links, the switch to tables that grow, and
// fixed names entered for the parser.
#pragma once
#include "names/identifier_table.h"

struct Token;

void enter_fixed_name(Token *token, const char *text);
void begin_module_tables();
// A new file is about to be read: when the sixchar switch has changed since
// the table was built, the global names are entered again under the new
// hash, so that the file finds them.
void prepare_names_for_file();
// Makes the tables grow as a program needs them from now on: larger hash
// table, unbounded symbol tables, name pools and token space.
void enable_growing_tables();
