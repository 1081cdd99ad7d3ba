// What the run writes, kept safe: the standard streams are held open, a
// project file replaces the old one only once it is complete, the report
// file is never one of the run's inputs, and a failed write is said and
// ends the run with status 1 instead of being lost in silence.
#pragma once
#include <cstdio>
#include <string>

struct OutputFiles {
    bool stdin_closed;        // found closed at start-up, and held on /dev/null since
    bool stdout_closed;
    bool stdout_written;      // standard output carried part of the report
    bool failed;              // a write failed: the run ends with status 1
    const char *list_name;    // the listing file's name; null while it is standard output
    // The names of the files the run's arguments read or write, for the
    // test of the output setting; count of them.
    const char **run_files;
    int run_file_count;
    bool reads_standard_input;   // the run checks standard input
};
extern OutputFiles outputs;

// At start-up: descriptors 0, 1 and 2 that are closed are opened on
// /dev/null, so that no file opened later takes their place; a file-size
// limit shows as a write error instead of a signal.
void hold_standard_streams();

// Records a file that an argument of the run reads or writes.
void add_run_file(const char *name);

// Whether the listing file of the given name would be a file the run reads
// or writes; the setting is then refused.
bool is_run_file(const char *name);

// Whether the name is that of the listing file in use.
bool is_report_name(const char *name);

// Whether the open descriptor is the file the report is written to; such a
// file is never read as input.
bool is_report_file(int fd);

// The report stream changes: the stream left is checked (and closed, if it
// is a listing file), and the new one is taken on under its name.
void switch_report_stream(FILE *stream, const char *name);

// Checks every report stream of the run: the buffered text is written out
// and any write that failed is reported, with the run marked as failed.
void check_report_streams();

// A project file under a temporary name beside it, or null when it cannot be
// created; the caller reports that as it always has.
FILE *open_project_output(const char *name);

// Makes the project file written on the stream permanent. On any error the
// old file stays as it was, the message says why and the run is failed.
void commit_project_output();

// Gives up the project file being written, at a fatal end of the run.
void abandon_project_output();

// Writes the text as the whole of the named file: under a temporary name
// beside it, renamed over it once complete, so that a failed write leaves
// the old file as it was. Returns 0, or the error number of the failure.
int write_whole_file(const char *name, const std::string &text);

// The status the run ends with: 1 after a failed write, else 2 under the
// status switch when anything was reported, else 0.
int exit_status();
