// The machine formats of the findings: JSON Lines, one SARIF 2.1.0 log per
// run, and GitHub Actions workflow commands. Each renders the records the
// message routines make; the classic and one-line forms stay with them.
#pragma once
#include <string>

// Connects the renderers to the message routines; the version is the
// tool's, for the SARIF log.
void connect_machine_renderers(const char *version);

// The text as valid UTF-8: each byte that does not belong to a well-formed
// UTF-8 sequence becomes U+FFFD, everything else is kept.
std::string valid_utf8(const char *text);
// A file name as a URI reference: every byte but the unreserved characters
// and '/' percent-encoded; an absolute name becomes a file: URI.
std::string file_uri(const char *name);
// GitHub's escaping of a workflow command's message, and of a property
// value, which also escapes ':' and ','.
std::string github_message(const std::string &text);
std::string github_property(const std::string &text);
