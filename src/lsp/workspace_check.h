// The whole-program check of a workspace, run in a child process of the
// server: the workspace's Fortran files with the open documents in place of
// their files, the findings sent back as the protocol's diagnostics.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct OpenDocument {
    std::string uri;   // as the client gave it
    std::string text;
    int64_t version;
};

struct Workspace {
    std::vector<std::string> roots;      // normal paths; the first is the check's directory
    std::vector<std::string> switches;   // the client's switches and settings
    std::map<std::string, OpenDocument> documents;   // by normal path
};

// The files of the check, as arguments relative to the first root where
// they lie under it: the files of the list in a root's .lintaro-workspace,
// or else the Fortran sources found under the root, each replaced by its
// project file where that is newer and the source is not open; then the
// open documents that are Fortran sources and not among them.
std::vector<std::string> workspace_files(const Workspace &w);

// Whether the name has one of the extensions of fixed-form sources.
bool is_fortran_source(const std::string &name);

// Runs the check in the current process and writes, on the descriptor,
// one line for each file with findings: its URI, a tab and the JSON array
// of its diagnostics. Ends the process: status 0 once everything is
// written, 1 when the check could not be completed.
[[noreturn]] void check_workspace(const Workspace &w, int result_fd);
