// lintaro.toml: switches and settings kept in the source tree, by their
// full names, with overrides for the files that match a pattern. Its
// values stand under those of the environment and the command line.
#pragma once

// Looks for lintaro.toml in the current directory and each parent, up to
// the root or a directory that holds .git, and sets what it gives, unless
// the config switch is off (LINTARO_CONFIG, or the last -config or
// -noconfig of the arguments). Any problem with the file is said with its
// line and key, and ends the run with status 1.
void load_config_file(int argc, char **argv);

// Sets the values of the [[files]] entries whose pattern matches the file,
// where neither the environment nor the command line has set them; true
// when any entry matched. The caller keeps the settings from before and
// puts them back after the file.
bool apply_file_overrides(const char *file_name);
