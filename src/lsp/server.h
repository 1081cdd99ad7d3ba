// The language server: the protocol on standard input and output, the open
// documents, and the checks of the workspace, each in a child process, so
// that nothing the client sends can bring the server down.
#pragma once

// Serves until the input ends or the client says exit, with the switches
// among the arguments before those of the client; returns the exit
// status: 0 after a shutdown request, 1 otherwise.
int serve_language_protocol(int argc, char **argv);
