// Baselines: the findings of one run kept in a file, so that a later run
// gives only the findings not in it. A finding is known by its key: its
// code, its file as the run names it, its module and the names it is
// about, and never its line, so that edits elsewhere in a file keep the
// baseline valid. Findings of one key are counted: a key held n times
// takes in up to n findings of that key, and the rest are given.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include "context/catalogue.h"

// The first line of a baseline file, its mark and the version of its form.
constexpr const char *baseline_marker = "lintaro-baseline";
constexpr int baseline_version = 1;

// Reads the baseline file; one that cannot be read or is not a complete
// baseline of this version is said on standard error and ends the run with
// status 1. Entries naming a file that no longer exists are said once per
// file and kept.
void read_baseline(const char *name);

// A finding that is given by the settings and the source: it is kept for
// the baseline being written, if any, and true says that the baseline read
// holds it, which uses up one of its key's count. Only the names made of
// letters, digits, '_' and '$', beginning with a letter or '%', are part of
// the key; other details (numbers, types with a length) are passed over.
bool taken_by_baseline(MessageId id, const char *file, const char *module, std::initializer_list<const char *> names);

// The baseline file's text for the findings kept so far: the mark, one
// line per key with its count, and a closing line with the number of keys.
std::string baseline_text();

// Writes the baseline file with the findings of the run; a failed write is
// said on standard error and the run ends with status 1.
void write_baseline(const char *name);

// Forgets the baseline read and the findings kept, for a new test.
void reset_baseline();
