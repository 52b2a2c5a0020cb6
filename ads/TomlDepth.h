// TomlDepth: how deep a TOML text nests its tables and values, read as the TOML lexer reads it but
// without building anything, so that a file nested thousands deep (a dotted key of 40,000 parts,
// a table header as long, arrays in inline tables) is refused before a parser recurses that deep.
#pragma once

#include <string_view>

namespace toml_depth {

/// The line (from 1) on which the text first nests deeper than `limit` (each part of a dotted
/// key, each table header's part, each array and inline table is a level); 0 when it never does.
/// Invalid TOML is read as far as it goes: the parser reports its mistakes.
int LineNestedDeeperThan(std::string_view text, int limit);

}  // namespace toml_depth
