// The server loop: one poll over the client's input and the running check's
// pipes, with the timer that starts a check once the text has been still.
// The loop never runs the checker: a check is a child process, killed when
// a newer change makes its result stale.
#include "lsp/server.h"
#include "context/source_texts.h"
#include "limits.h"
#include "lsp/framing.h"
#include "lsp/positions.h"
#include "lsp/workspace_check.h"
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using Json = nlohmann::json;

namespace {

// A check starts when the text has been still this long.
constexpr double check_delay = 0.1;
// A message whose bytes stop coming for this long is given up.
constexpr double stuck_message_delay = 2.0;
// A check still running after this long is taken as stuck and ended.
constexpr double check_time_limit = 300.0;
// After a failure to start a check, the next try.
constexpr double retry_delay = 1.0;
// The most of a failed check's standard error that is passed on.
constexpr size_t max_error_text = 4000;

// The child process of one check and the output gathered from it so far. A pid of -1 means no
// check is running, and a descriptor of -1 means that pipe is closed. The two pipes end
// independently, so the pid stays set until both have ended and the child has been reaped.
struct RunningCheck {
    pid_t pid;
    double started;
    int result_fd, error_fd;
    std::string result, errors;
};

// A running check and a due one exclude each other: schedule_check stops the child before it sets
// check_at, and start_check clears check_at once the child runs.
struct LanguageServer {
    std::string input;            // bytes read, not yet taken as messages
    double input_since;           // when the input last grew or was taken
    bool input_ended;
    bool initialized, shut_down, exit_received;
    std::vector<std::string> command_switches;   // given after --lsp
    std::vector<std::string> client_switches;
    Workspace workspace;
    // Replaced as a whole by each completed check, so a URI missing from it has no diagnostics
    // left to clear at the client.
    std::map<std::string, std::string> published;   // by URI, the diagnostics last sent
    double check_at;              // when the next check starts; negative: none is due
    RunningCheck check;
};
LanguageServer server;

// The monotonic clock keeps the deadlines right when the wall clock is set. Its values mean
// something only when compared with each other.
double now_seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Document text and paths may hold bytes that are not UTF-8. They are written as the replacement
// character, where the default handler would throw.
std::string dump(const Json &j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The client has gone when its end of the output is closed: the server
// ends as at the end of its input.
void send_body(const std::string &body) {
    std::string framed = frame_message(body);
    size_t done = 0;
    // One write may take only part of a long message, so the rest is sent from where it stopped. A
    // message left half written would spoil the framing of the ones after it.
    while (done < framed.size()) {
        ssize_t n = write(1, framed.data() + done, framed.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // This flag also stops take_messages and the main loop, so nothing more is handled for
            // a client that cannot be answered.
            server.input_ended = true;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

void respond(const Json &id, Json result) {
    send_body(dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}));
}

void respond_error(const Json &id, int code, const std::string &message) {
    send_body(dump({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}}));
}

void notify(const char *method, Json params) {
    send_body(dump({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}}));
}

// An error said in the client's log.
void log_error(const std::string &text) { notify("window/logMessage", {{"type", 1}, {"message", text}}); }

// Members read without trusting their presence or their type.
const Json *member(const Json &j, const char *key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    // The pointer leads into j and is good only while j lives.
    return it == j.end() ? nullptr : &*it;
}

std::string string_member(const Json &j, const char *key) {
    const Json *m = member(j, key);
    return m != nullptr && m->is_string() ? m->get<std::string>() : std::string();
}

const Json &object_member(const Json &j, const char *key) {
    // The shared empty object lets callers chain lookups without a null check: a missing "params"
    // simply has no members.
    static const Json none = Json::object();
    const Json *m = member(j, key);
    return m != nullptr && m->is_object() ? *m : none;
}

int64_t integer_member(const Json &j, const char *key) {
    const Json *m = member(j, key);
    // A missing member, a string or a fraction such as 1.5 all read as 0.
    return m != nullptr && m->is_number_integer() ? m->get<int64_t>() : 0;
}

// The switches of the client's settings: a list of strings, or an object
// holding one under "switches", or either under "lintaro".
bool switches_of(const Json &j, std::vector<std::string> &out) {
    const Json *list = &j;
    // Two steps are enough for the deepest form: {"lintaro": {"switches": ["-x"]}} goes to the
    // inner object, then to the list. A third level is refused.
    for (int depth = 0; depth < 2 && !list->is_array(); depth++) {
        const Json *inner = member(*list, "lintaro");
        if (inner == nullptr) inner = member(*list, "switches");
        if (inner == nullptr) return false;
        list = inner;
    }
    if (!list->is_array()) return false;
    // The old switches go only once a list is found, so settings without one leave them as they
    // were, while an empty list clears them.
    out.clear();
    for (const Json &e : *list)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return true;
}

// The normal path of a file: URI, or empty for any other.
std::string document_path(const std::string &uri) {
    std::string path = path_of_uri(uri);
    return path.empty() ? path : normal_path(path.c_str());
}

// Ends the check if there is one and resets its state; calling it with none running does nothing.
// The pid must be positive before kill, because kill with -1 would signal every process the server
// may signal.
void stop_check() {
    RunningCheck &c = server.check;
    if (c.pid > 0) {
        kill(c.pid, SIGKILL);
        // Waiting after the kill reaps the child, which would otherwise stay behind as a zombie.
        while (waitpid(c.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (c.result_fd >= 0) close(c.result_fd);
    if (c.error_fd >= 0) close(c.error_fd);
    c = RunningCheck{-1, 0, -1, -1, {}, {}};
}

// Whatever the check was doing is stale: a new one starts once the
// client has been still for a moment.
void schedule_check() {
    stop_check();
    // Each change moves the start back. With changes at 0.00 and 0.06 seconds, the check starts at
    // 0.16.
    server.check_at = now_seconds() + check_delay;
}

// Forks the checker and leaves its pipes to the main loop. Setting the retry time first means that
// each early return below already has its next try arranged.
void start_check() {
    // Without a pipe or a process now, perhaps in a moment.
    server.check_at = now_seconds() + retry_delay;
    int result_pipe[2], error_pipe[2];
    if (pipe(result_pipe) != 0) return;
    if (pipe(error_pipe) != 0) {
        close(result_pipe[0]);
        close(result_pipe[1]);
        return;
    }
    // Built afresh for each check, so switches dropped from the client's settings do not linger.
    // Those of the command line come first.
    server.workspace.switches = server.command_switches;
    server.workspace.switches.insert(server.workspace.switches.end(), server.client_switches.begin(),
                                     server.client_switches.end());
    // The child gets its own copy of the workspace as it stands now, so open texts need not be
    // sent to it and later edits cannot reach it.
    pid_t pid = fork();
    if (pid == 0) {
        // The child reads nothing of the protocol and writes none of it.
        int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0);
        dup2(null_fd, 1);
        // What the checker writes to standard error reaches the client's log only if the check
        // fails; see finish_check.
        dup2(error_pipe[1], 2);
        close(result_pipe[0]);
        close(error_pipe[0]);
        // This call must not return: the child would go on into the parent's code below.
        check_workspace(server.workspace, result_pipe[1]);
    }
    // The parent has to close its copies of the write ends, or the pipes would never show their
    // end and the check would never finish.
    close(result_pipe[1]);
    close(error_pipe[1]);
    if (pid < 0) {
        close(result_pipe[0]);
        close(error_pipe[0]);
        return;
    }
    // The child runs, so the retry set above is withdrawn.
    server.check_at = -1;
    // drain reads until nothing is left, and on a blocking pipe its last read would halt the whole
    // server.
    fcntl(result_pipe[0], F_SETFL, O_NONBLOCK);
    fcntl(error_pipe[0], F_SETFL, O_NONBLOCK);
    server.check = RunningCheck{pid, now_seconds(), result_pipe[0], error_pipe[0], {}, {}};
}

// The diagnostics are already JSON text from the checker and are spliced in unparsed. Only the URI
// needs quoting and escaping, which dump does. Without a document the version is left out.
void publish(const std::string &uri, const std::string &diagnostics, const OpenDocument *doc) {
    std::string body = R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":)";
    body += dump(uri);
    if (doc != nullptr) body += ",\"version\":" + std::to_string(doc->version);
    body += ",\"diagnostics\":" + diagnostics + "}}";
    send_body(body);
}

// Every open document is given its diagnostics after each check; another
// file only when its diagnostics changed, an empty list when it has none
// left.
void publish_results(const std::string &result) {
    std::map<std::string, std::string> fresh;
    // Each result line is a URI, a tab and the diagnostics. A last line without its line feed is
    // dropped, and for a URI given twice the later line wins.
    for (size_t pos = 0; pos < result.size();) {
        size_t end = result.find('\n', pos);
        if (end == std::string::npos) break;
        size_t tab = result.find('\t', pos);
        // The search for a tab can run on into a later line, hence the comparison with end.
        if (tab != std::string::npos && tab < end)
            fresh[result.substr(pos, tab - pos)] = result.substr(tab + 1, end - tab - 1);
        pos = end + 1;
    }
    std::set<std::string> open_uris;
    for (const auto &[path, doc] : server.workspace.documents) {
        open_uris.insert(doc.uri);
        auto it = fresh.find(doc.uri);
        // The version sent is the one that was checked, because a change to any open document
        // would have stopped this check.
        publish(doc.uri, it != fresh.end() ? it->second : "[]", &doc);
    }
    for (const auto &[uri, diagnostics] : fresh) {
        if (open_uris.count(uri) != 0) continue;
        auto old = server.published.find(uri);
        if (old == server.published.end() || old->second != diagnostics) publish(uri, diagnostics, nullptr);
    }
    // Clears files that had diagnostics last time and have none now. As the list is then replaced,
    // each is cleared once.
    for (const auto &[uri, diagnostics] : server.published)
        if (fresh.count(uri) == 0 && open_uris.count(uri) == 0) publish(uri, "[]", nullptr);
    server.published = std::move(fresh);
}

// Called once both pipes have ended, so the result is complete and the wait for the child should
// be short.
void finish_check() {
    RunningCheck &c = server.check;
    int status = 0;
    while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The child is reaped and its number may be reused, so stop_check below must not find it and
    // kill another process.
    c.pid = -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        publish_results(c.result);
    } else {
        // A failed check publishes nothing, not even the part it wrote; the client keeps the
        // diagnostics it has.
        std::string text = "lintaro: the check of the workspace did not complete";
        if (!c.errors.empty()) text += ": " + c.errors.substr(0, max_error_text);
        log_error(text);
    }
    stop_check();
}

// Reads what the check has written; false once the pipe has ended.
bool drain(int fd, std::string &into) {
    char buffer[65536];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Empty for now gives true. The end of the pipe, where n is 0, gives false, and so does
        // any other read error.
        return n < 0 && errno == EAGAIN;
    }
}

void apply_change(std::string &text, const Json &change) {
    const Json *text_member = member(change, "text");
    if (text_member == nullptr || !text_member->is_string()) return;
    const std::string &replacement = text_member->get_ref<const std::string &>();
    const Json *range = member(change, "range");
    if (range == nullptr) {
        text = replacement;
        return;
    }
    // A client that sends ranges although the server asked for whole texts.
    std::vector<size_t> starts = line_starts(text);
    auto offset = [&](const Json &position) {
        int64_t line = integer_member(position, "line"), character = integer_member(position, "character");
        // A position past the last line means the end of the text. The character is clamped to fit
        // an unsigned, and byte_offset then limits it to the line's length.
        if (line < 0 || static_cast<size_t>(line) >= starts.size()) return text.size();
        std::string_view l = line_text(text, starts, static_cast<unsigned>(line));
        return starts[static_cast<size_t>(line)] +
               byte_offset(l, static_cast<unsigned>(std::min<int64_t>(std::max<int64_t>(character, 0), 1 << 30)));
    };
    size_t begin = offset(object_member(*range, "start")), end = offset(object_member(*range, "end"));
    // With the ends reversed, the unsigned length end - begin would wrap.
    if (begin > end) std::swap(begin, end);
    text.replace(begin, end - begin, replacement);
}

// Adds a workspace folder once. A URI that names no local file is ignored.
void add_root(const std::string &uri) {
    std::string path = document_path(uri);
    if (path.empty()) return;
    for (const std::string &r : server.workspace.roots)
        if (r == path) return;
    server.workspace.roots.push_back(path);
}

Json initialize_result() {
    // A change of 1 asks for the whole text on every change. The text included on save is what the
    // last branch of handle_document stores.
    Json sync = {{"openClose", true}, {"change", 1}, {"save", {{"includeText", true}}}};
    Json folders = {{"supported", true}, {"changeNotifications", true}};
    return {{"capabilities", {{"textDocumentSync", sync}, {"workspace", {{"workspaceFolders", folders}}}}},
            {"serverInfo", {{"name", "lintaro"}}}};
}

void handle_initialize(const Json &id, const Json &params) {
    if (const Json *folders = member(params, "workspaceFolders"); folders != nullptr && folders->is_array())
        for (const Json &f : *folders) add_root(string_member(f, "uri"));
    // The older ways to name the root count only while no folder has been accepted.
    if (server.workspace.roots.empty()) add_root(string_member(params, "rootUri"));
    if (server.workspace.roots.empty()) {
        std::string path = string_member(params, "rootPath");
        // normal_path takes a C string, which an embedded NUL would cut short, naming another
        // directory.
        if (!path.empty() && path.find('\0') == std::string::npos)
            server.workspace.roots.push_back(normal_path(path.c_str()));
    }
    if (const Json *options = member(params, "initializationOptions")) switches_of(*options, server.client_switches);
    // No check is scheduled here; the first one waits for a notification that calls for it.
    server.initialized = true;
    respond(id, initialize_result());
}

// The order of the tests is the protocol's state: initialize is the one request accepted at first,
// and after shutdown every request gets an error.
void handle_request(const Json &id, const std::string &method, const Json &params) {
    if (method == "initialize") {
        if (server.initialized)
            respond_error(id, -32600, "initialize was received before");
        else
            handle_initialize(id, params);
    } else if (!server.initialized) {
        respond_error(id, -32002, "the server is not initialized");
    } else if (server.shut_down) {
        respond_error(id, -32600, "the server is shut down");
    } else if (method == "shutdown") {
        server.shut_down = true;
        // A check still running would otherwise publish its results after the shutdown.
        stop_check();
        server.check_at = -1;
        respond(id, nullptr);
    } else {
        respond_error(id, -32601, "method not found: " + method);
    }
}

void handle_document(const std::string &method, const Json &params) {
    const Json &document = object_member(params, "textDocument");
    std::string uri = string_member(document, "uri");
    std::string path = document_path(uri);
    if (path.empty()) return;
    auto &documents = server.workspace.documents;
    if (method == "textDocument/didOpen") {
        // Keyed by normal path, so two spellings of a URI with the same normal path share one
        // entry. The client's own spelling is kept for the answers.
        documents[path] = {uri, string_member(document, "text"), integer_member(document, "version")};
    } else if (method == "textDocument/didClose") {
        documents.erase(path);
    } else {
        auto it = documents.find(path);
        // A change or a save for a document that is not open has no text to work on and starts no
        // check.
        if (it == documents.end()) return;
        if (method == "textDocument/didChange") {
            if (const Json *changes = member(params, "contentChanges"); changes != nullptr && changes->is_array())
                for (const Json &change : *changes) apply_change(it->second.text, change);
            it->second.version = integer_member(document, "version");
        } else if (const Json *text = member(params, "text"); text != nullptr && text->is_string()) {
            it->second.text = text->get<std::string>();
        }
    }
    // A save without text leaves the stored text alone but still starts a check.
    schedule_check();
}

void handle_notification(const std::string &method, const Json &params) {
    if (method == "exit") {
        server.exit_received = true;
        // The exit is obeyed in any state, even before initialize.
        return;
    }
    if (!server.initialized || server.shut_down) return;
    if (method == "textDocument/didOpen" || method == "textDocument/didChange" ||
        method == "textDocument/didSave" || method == "textDocument/didClose") {
        handle_document(method, params);
    } else if (method == "workspace/didChangeConfiguration") {
        const Json *settings = member(params, "settings");
        if (settings != nullptr && switches_of(*settings, server.client_switches)) schedule_check();
    } else if (method == "workspace/didChangeWatchedFiles") {
        schedule_check();
    } else if (method == "workspace/didChangeWorkspaceFolders") {
        const Json &event = object_member(params, "event");
        // Removals come before additions, so a folder named in both lists stays.
        if (const Json *removed = member(event, "removed"); removed != nullptr && removed->is_array())
            for (const Json &f : *removed) {
                std::string path = document_path(string_member(f, "uri"));
                std::erase(server.workspace.roots, path);
            }
        if (const Json *added = member(event, "added"); added != nullptr && added->is_array())
            for (const Json &f : *added) add_root(string_member(f, "uri"));
        schedule_check();
    }
}

void handle_message(std::string_view body) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    Json message = Json::parse(body.begin(), body.end(), nullptr, false);
    if (message.is_discarded()) {
        respond_error(nullptr, -32700, "parse error: the message is not JSON");
        return;
    }
    const Json *id = member(message, "id");
    // An id of an unusable type counts as absent, so such a message is handled as a notification.
    // A null id still makes it a request.
    if (id != nullptr && !id->is_string() && !id->is_number() && !id->is_null()) id = nullptr;
    const Json *method = member(message, "method");
    if (method == nullptr || !method->is_string()) {
        // A response to the server is not answered; it sends no requests.
        if (id != nullptr && (member(message, "result") != nullptr || member(message, "error") != nullptr)) return;
        respond_error(id != nullptr ? *id : Json(nullptr), -32600, "invalid request: no method");
        return;
    }
    const Json &params = object_member(message, "params");
    if (id != nullptr)
        handle_request(*id, method->get_ref<const std::string &>(), params);
    else
        handle_notification(method->get_ref<const std::string &>(), params);
}

// A run of malformed frames, as garbage makes, draws one parse error.
void take_messages() {
    // Frames are views into the input, so the input stays untouched until the loop ends; one erase
    // then removes all that was taken.
    size_t taken = 0;
    bool after_malformed = false;
    while (!server.exit_received && !server.input_ended) {
        Frame f = take_frame(std::string_view(server.input).substr(taken), max_message_body);
        if (f.status == FrameStatus::incomplete) break;
        // A frame that is not incomplete consumes at least one byte, so the loop always moves on.
        taken += f.consumed;
        if (f.status == FrameStatus::message)
            handle_message(f.body);
        else if (!after_malformed)
            respond_error(nullptr, -32700, "parse error: the message's header is malformed");
        after_malformed = f.status == FrameStatus::malformed;
    }
    if (taken > 0) {
        server.input.erase(0, taken);
        // The bytes left over belong to a newer message, which gets the full delay from now.
        server.input_since = now_seconds();
    }
}

void read_input() {
    char buffer[65536];
    // One read for each time poll reports input: this descriptor is not set to non-blocking, so a
    // second read could halt the loop.
    ssize_t n = read(0, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) {
        server.input_ended = true;
        return;
    }
    server.input.append(buffer, static_cast<size_t>(n));
    server.input_since = now_seconds();
    take_messages();
}

// A message whose bytes stopped coming has a wrong length or was cut: it is
// dropped up to where the next message seems to begin.
void give_up_stuck_message() {
    // The id is null because the request's own id was never parsed.
    respond_error(nullptr, -32700, "parse error: the message did not complete");
    server.input.erase(0, resync_offset(server.input));
    server.input_since = now_seconds();
    take_messages();
}

// How long poll may sleep, in milliseconds, drawn from the start of a check, its time limit and
// the delay for a stuck message; -1 when nothing is pending.
int poll_timeout() {
    double now = now_seconds(), wait = -1;
    if (server.check_at >= 0 && server.check.pid < 0) wait = server.check_at - now;
    if (server.check.pid > 0) {
        double limit = server.check.started + check_time_limit - now;
        if (wait < 0 || limit < wait) wait = limit;
    }
    if (!server.input.empty()) {
        double stuck = server.input_since + stuck_message_delay - now;
        if (wait < 0 || stuck < wait) wait = stuck;
    }
    // A negative wait stands both for no deadline and for one that has passed; with something
    // pending it is the latter, and poll must return at once.
    if (wait < 0 && (server.check_at >= 0 || !server.input.empty() || server.check.pid > 0)) return 0;
    // Cutting to whole milliseconds would wake poll just too early and spin, so one is added:
    // 0.0995 seconds gives 99 + 1 = 100.
    return wait < 0 ? -1 : static_cast<int>(wait * 1000) + 1;
}

}  // namespace

// Runs until the client says exit or either stream ends. The result is 0 only if a shutdown
// request came first.
int serve_language_protocol(int argc, char **argv) {
    // A write to a closed output then returns an error for send_body to handle, where the signal
    // would end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Zeroed state would not mean idle: descriptor 0 is the client's input, which stop_check would
    // close, and a check_at of 0 is a check already due.
    server.check = RunningCheck{-1, 0, -1, -1, {}, {}};
    server.check_at = -1;
    for (int i = 0; i < argc; i++)
        if (argv[i][0] == '-') server.command_switches.push_back(argv[i]);
    while (!server.exit_received && !server.input_ended) {
        pollfd fds[3];
        nfds_t count = 0;
        fds[count++] = {0, POLLIN, 0};
        if (server.check.result_fd >= 0) fds[count++] = {server.check.result_fd, POLLIN, 0};
        if (server.check.error_fd >= 0) fds[count++] = {server.check.error_fd, POLLIN, 0};
        int ready = poll(fds, count, poll_timeout());
        if (ready < 0 && errno != EINTR) break;
        for (nfds_t i = 0; ready > 0 && i < count; i++) {
            // Any event counts, since a pipe that has ended may report a hang-up without readable
            // data.
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == 0) {
                // Handling the input may stop the check and close its pipes. Their entries here
                // then match neither descriptor and are skipped; a new check starts only after
                // this loop, so no reused number can match them.
                read_input();
            } else if (fds[i].fd == server.check.result_fd) {
                if (!drain(fds[i].fd, server.check.result)) {
                    close(server.check.result_fd);
                    // The closed pipe leaves the next poll, and finish_check can tell that it has
                    // ended.
                    server.check.result_fd = -1;
                }
            } else if (fds[i].fd == server.check.error_fd) {
                std::string &errors = server.check.errors;
                if (!drain(fds[i].fd, errors)) {
                    close(server.check.error_fd);
                    server.check.error_fd = -1;
                }
                // The pipe is still emptied to its end, so the child cannot block on it, but only
                // the first part is kept.
                if (errors.size() > max_error_text) errors.resize(max_error_text);
            }
        }
        if (server.check.pid > 0 && server.check.result_fd < 0 && server.check.error_fd < 0) finish_check();
        double now = now_seconds();
        if (server.check.pid > 0 && now - server.check.started >= check_time_limit) {
            // The check is not tried again by itself: check_at is negative, so the next one waits
            // for a change.
            stop_check();
            log_error("lintaro: the check of the workspace took too long");
        }
        // Input left over at this point is an incomplete message, because take_messages has
        // removed everything else.
        if (!server.input.empty() && now - server.input_since >= stuck_message_delay) give_up_stuck_message();
        if (server.check_at >= 0 && server.check.pid < 0 && now >= server.check_at) start_check();
    }
    // Leaves no checker process behind when the client goes in the middle of a check.
    stop_check();
    return server.shut_down ? 0 : 1;
}
