// Safe writes: standard streams held open, project files replaced whole,
// the report file kept apart from the inputs, and every failed write said.
#include "context/file_output.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

OutputFiles outputs;

namespace {

const char *const stdout_name = "standard output";

// The project file being written. The temporary name is a fixed array, so
// that a signal handler can remove the file without allocating.
struct PendingProject {
    FILE *stream;
    const char *name;      // as the arguments name it, for messages
    char *target;          // the file the rename replaces: the name, or a link's target
    bool direct;           // written in place: no temporary file could be used
    char temp[PATH_MAX];   // empty when there is no temporary file
};
PendingProject pending;

mode_t file_creation_mask;

// The file a safe write replaces: a link's target, as opening the link for
// writing would write it; else the name itself. New storage for a target.
char *replaced_file(const char *name) {
    struct stat info;
    if (lstat(name, &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char *real = realpath(name, nullptr)) return real;
    }
    return const_cast<char *>(name);
}

// Creates the temporary file beside the target, temp holding the target's
// name followed by ".XXXXXX", with the permissions the new file is to have:
// the old file's, or those a new file gets. The descriptor, or -1.
int create_temporary(char *temp, bool exists, const struct stat &old) {
    int fd = mkstemp(temp);
    if (fd >= 0) fchmod(fd, exists ? old.st_mode & 07777 : 0666 & ~file_creation_mask);
    return fd;
}

// A run stopped by a signal leaves no temporary file behind.
void remove_temporary_and_die(int signal_number) {
    if (pending.temp[0] != '\0') unlink(pending.temp);
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void clean_up_on(int signal_number) {
    // A signal ignored by the caller (a job started with nohup) stays ignored.
    struct sigaction old;
    if (sigaction(signal_number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    std::signal(signal_number, remove_temporary_and_die);
}

void hold_on_dev_null(int fd, bool *closed) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return;
    *closed = true;
    // The lowest free descriptor is this one, since the lower ones are open.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
        dup2(opened, fd);
        close(opened);
    }
}

// The directory of a name made absolute, with the last component kept: two
// names of files not yet there are the same file when these agree.
std::string canonical_path(const char *name) {
    const char *slash = std::strrchr(name, '/');
    std::string dir = slash == nullptr ? "." : std::string(name, static_cast<size_t>(slash - name));
    if (dir.empty()) dir = "/";
    char *real = realpath(dir.c_str(), nullptr);
    std::string result = real != nullptr ? real : dir;
    std::free(real);
    return result + "/" + (slash == nullptr ? name : slash + 1);
}

bool same_file(const char *a, const char *b) {
    struct stat sa, sb;
    bool a_exists = stat(a, &sa) == 0, b_exists = stat(b, &sb) == 0;
    if (a_exists && b_exists) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (a_exists != b_exists) return false;
    return canonical_path(a) == canonical_path(b);
}

void report_write_failure(const char *name, int err) {
    std::fprintf(stderr, "lintaro: cannot write the report to %s: %s\n", name, std::strerror(err != 0 ? err : EIO));
    outputs.failed = true;
}

// Writes out what the stream holds; reports a write that failed now or
// earlier. The error number of an earlier failure is gone by then, and the
// flush that tries again usually meets the same one.
void check_stream(FILE *stream, const char *name, bool closing) {
    errno = 0;
    bool bad = std::fflush(stream) != 0;
    int err = bad ? errno : 0;
    if (std::ferror(stream)) bad = true;
    if (closing) {
        errno = 0;
        if (std::fclose(stream) != 0) {
            if (err == 0) err = errno;
            bad = true;
        }
    }
    if (bad) report_write_failure(name, err);
}

void project_failure(const char *reason) {
    std::fprintf(stderr, "Cannot write project file %s: %s\n", pending.name, reason);
    outputs.failed = true;
    report_file_message(MessageId::cannot_write_project_file, pending.name, {pending.name, reason});
}

void forget_project() {
    if (pending.temp[0] != '\0') unlink(pending.temp);
    pending.temp[0] = '\0';
    pending.stream = nullptr;
    if (pending.target != pending.name) std::free(pending.target);
    pending.target = nullptr;
}

}  // namespace

void hold_standard_streams() {
    hold_on_dev_null(0, &outputs.stdin_closed);
    hold_on_dev_null(1, &outputs.stdout_closed);
    bool stderr_closed = false;
    hold_on_dev_null(2, &stderr_closed);
    std::signal(SIGXFSZ, SIG_IGN);
    clean_up_on(SIGINT);
    clean_up_on(SIGTERM);
    clean_up_on(SIGHUP);
    file_creation_mask = umask(0);
    umask(file_creation_mask);
}

void add_run_file(const char *name) {
    outputs.run_files = static_cast<const char **>(
        std::realloc(outputs.run_files, sizeof(const char *) * static_cast<size_t>(outputs.run_file_count + 1)));
    if (outputs.run_files == nullptr) fatal("Out of memory\n");
    outputs.run_files[outputs.run_file_count++] = name;
}

bool is_run_file(const char *name) {
    for (int i = 0; i < outputs.run_file_count; i++)
        if (same_file(name, outputs.run_files[i])) return true;
    struct stat named, input;
    return outputs.reads_standard_input && stat(name, &named) == 0 && S_ISREG(named.st_mode) &&
           fstat(0, &input) == 0 && named.st_dev == input.st_dev && named.st_ino == input.st_ino;
}

bool is_report_name(const char *name) {
    return outputs.list_name != nullptr && same_file(name, outputs.list_name);
}

bool is_report_file(int fd) {
    struct stat input, report;
    if (run.list_file == nullptr || fstat(fd, &input) != 0 || !S_ISREG(input.st_mode)) return false;
    if (fstat(fileno(run.list_file), &report) != 0 || !S_ISREG(report.st_mode)) return false;
    return input.st_dev == report.st_dev && input.st_ino == report.st_ino;
}

void switch_report_stream(FILE *stream, const char *name) {
    if (run.list_file != stdout) check_stream(run.list_file, outputs.list_name, true);
    run.list_file = stream;
    outputs.list_name = name;
}

void check_report_streams() {
    if (run.list_file != nullptr && run.list_file != stdout) check_stream(run.list_file, outputs.list_name, false);
    if (outputs.stdout_closed) {
        if (outputs.stdout_written) report_write_failure(stdout_name, EBADF);
    } else {
        check_stream(stdout, stdout_name, false);
    }
}

FILE *open_project_output(const char *name) {
    forget_project();
    pending.name = name;
    pending.target = replaced_file(name);
    pending.direct = false;
    struct stat info;
    bool exists = stat(pending.target, &info) == 0;
    if (exists && access(pending.target, W_OK) != 0) return nullptr;
    size_t length = std::strlen(pending.target);
    bool temporary = (!exists || S_ISREG(info.st_mode)) && length + 8 <= sizeof pending.temp;
    if (temporary) {
        std::memcpy(pending.temp, pending.target, length);
        std::memcpy(pending.temp + length, ".XXXXXX", 8);
        int fd = create_temporary(pending.temp, exists, info);
        if (fd >= 0) {
            pending.stream = fdopen(fd, "w");
            if (pending.stream != nullptr) return pending.stream;
            close(fd);
            unlink(pending.temp);
        }
        pending.temp[0] = '\0';
        // A file that may be written where its directory may not: in place.
        if (!exists) return nullptr;
    }
    pending.direct = true;
    pending.stream = std::fopen(pending.target, "w");
    return pending.stream;
}

void commit_project_output() {
    if (pending.stream == nullptr) return;
    int err = std::ferror(pending.stream) ? errno : 0;
    errno = 0;
    if (std::fflush(pending.stream) != 0 && err == 0) err = errno != 0 ? errno : EIO;
    if (std::ferror(pending.stream) && err == 0) err = EIO;
    errno = 0;
    if (std::fclose(pending.stream) != 0 && err == 0) err = errno != 0 ? errno : EIO;
    pending.stream = nullptr;
    if (err == 0 && !pending.direct && rename(pending.temp, pending.target) != 0) err = errno;
    if (err == 0) pending.temp[0] = '\0';
    else project_failure(std::strerror(err));
    forget_project();
}

void abandon_project_output() {
    if (pending.stream == nullptr) return;
    std::fclose(pending.stream);
    project_failure("the run ended before it was complete");
    forget_project();
}

int write_whole_file(const char *name, const std::string &text) {
    char *replaced = replaced_file(name);
    std::string target = replaced;
    if (replaced != name) std::free(replaced);
    struct stat info;
    bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return EINVAL;
    if (exists && access(target.c_str(), W_OK) != 0) return EACCES;
    std::string temp = target + ".XXXXXX";
    int fd = create_temporary(temp.data(), exists, info);
    if (fd < 0) return errno;
    int err = 0;
    for (size_t done = 0; done < text.size() && err == 0;) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) err = errno;
        if (n > 0) done += static_cast<size_t>(n);
    }
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) unlink(temp.c_str());
    return err;
}

int exit_status() {
    if (outputs.failed) return 1;
    return settings.status && run.findings != 0 ? 2 : 0;
}
