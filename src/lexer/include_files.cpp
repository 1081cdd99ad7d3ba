// INCLUDE files: the including file's reader state is saved on a stack and
// restored when the included file is exhausted.
#include "lexer/include_files.h"
#include "context/file_output.h"
#include "context/messages.h"
#include "context/run_state.h"
#include "context/settings.h"
#include "context/source_position.h"
#include "context/source_texts.h"
#include "lexer/reader.h"
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct IncludeLevel {
    FILE *input_file;
    const char *file_name;
    char line_text[line_buf_size];
    uint16_t line_length;
    int16_t curr_char, next_char, next_index;
    uint16_t curr_col, next_col;
    bool curr_listed;
    uint16_t curr_line, next_line;
    // Restored so that an included file of comment lines only does not make
    // the next continuation line look as if it were in the first statement.
    uint16_t code_line_count;
};

IncludeLevel include_stack[include_depth_max];

// A file as the file system knows it, so that one file reached under two
// names (self.f and ./self.f) is still one file.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool known;   // false for a stream with no file behind it
};

// The file read at each level: the top-level file at 0, then each include
// file open above it.
FileIdentity open_files[include_depth_max + 1];

FileIdentity identity_of(FILE *stream) {
    FileIdentity id{};
    struct stat info;
    int fd = stream != nullptr ? fileno(stream) : -1;
    if (fd >= 0 && fstat(fd, &info) == 0) {
        id.device = info.st_dev;
        id.inode = info.st_ino;
        id.known = true;
    }
    return id;
}

// Set at the first INCLUDE refused for depth, until the end of the
// top-level file. A file that includes itself would otherwise go down the
// whole depth again at each of its INCLUDE lines, and so would the
// top-level file at each of its own: the work and the report would grow
// with the square of the lines.
bool chain_too_deep;

// Whether the file is already being read at some level, the top-level file
// included; by identity where both are known, else by name.
bool being_read(const FileIdentity &id, const char *name) {
    for (uint16_t level = 0; level <= include_depth; level++) {
        const FileIdentity &open = open_files[level];
        const char *open_name = level < include_depth ? include_stack[level].file_name : current_file_name;
        if (id.known && open.known) {
            if (id.device == open.device && id.inode == open.inode) return true;
        } else if (open_name != nullptr && std::strcmp(name, open_name) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// Only a regular file holds text that ends: a directory, a device such as
// /dev/zero, a FIFO or a socket is refused like a missing file. The file is
// opened without blocking, since a FIFO with no writer would wait forever.
// A text held in memory stands for its file.
FILE *open_text_file(const char *path) {
    if (FILE *held = open_source_text(path)) return held;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    int flags = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fcntl(fd, F_GETFL) : -1;
    if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        close(fd);
        return nullptr;
    }
    FILE *stream = fdopen(fd, "r");
    if (stream == nullptr) close(fd);
    return stream;
}

// dir/name in new storage, kept for the run like every file name.
char *joined_path(const char *dir, size_t dir_length, const char *name) {
    size_t name_length = std::strlen(name);
    char *path = static_cast<char *>(std::malloc(dir_length + 1 + name_length + 1));
    if (path == nullptr) fatal("Out of memory\n");
    std::memcpy(path, dir, dir_length);
    path[dir_length] = '/';
    std::memcpy(path + dir_length + 1, name, name_length + 1);
    return path;
}

// Opens an INCLUDE file: as written; else, for a relative name, in the
// directory of the including file, then in each directory of the include
// setting in turn. Sets found to the name the file was opened under.
FILE *find_include_file(const char *name, const char **found) {
    *found = name;
    FILE *stream = open_text_file(name);
    if (stream != nullptr || name[0] == '/') return stream;
    const char *slash = std::strrchr(current_file_name, '/');
    if (slash != nullptr) {
        char *path = joined_path(current_file_name, static_cast<size_t>(slash - current_file_name), name);
        if ((stream = open_text_file(path)) != nullptr) {
            *found = path;
            return stream;
        }
        std::free(path);
    }
    for (const char *dir = settings.include; dir != nullptr && *dir != '\0';) {
        const char *end = std::strchr(dir, ':');
        size_t length = end != nullptr ? static_cast<size_t>(end - dir) : std::strlen(dir);
        if (length > 0) {
            char *path = joined_path(dir, length, name);
            if ((stream = open_text_file(path)) != nullptr) {
                *found = path;
                return stream;
            }
            std::free(path);
        }
        dir = end != nullptr ? end + 1 : dir + length;
    }
    return nullptr;
}

}  // namespace

void open_include_file(const char *written) {
    const char *name;
    FILE *stream = find_include_file(written, &name);
    if (stream == nullptr) {
        print_stderr("\nerror opening include file %s\n", written);
        report_include_open_failure(written);
        return;
    }
    // The report file is never read back as source.
    if (is_report_file(fileno(stream))) {
        std::fclose(stream);
        print_stderr("\nerror opening include file %s: it is the report file\n", written);
        report_include_open_failure(written);
        return;
    }
    if (settings.list) list_up_to(reader.prev_line_no);
    if ((settings.verbose || settings.list) && !machine_messages())
        std::fprintf(run.list_file, "\nIncluding file %s:", name);
    // Once a cycle has run into the depth limit, reading a file of the chain
    // again can only run into it again: refuse it at once, with the same
    // error.
    if (chain_too_deep && being_read(identity_of(stream), name)) {
        report_message_here(MessageId::includes_nested_too_deep);
        std::fclose(stream);
        return;
    }
    if (!push_include_file(name, stream)) std::fclose(stream);
}

int push_include_file(const char *name, FILE *stream) {
    if (include_depth == include_depth_max) {
        report_message_here(MessageId::includes_nested_too_deep);
        chain_too_deep = true;
        return 0;
    }
    if (settings.debug)
        std::fprintf(run.list_file, "\npush_include_file: curr_char=%c (%d)", source_byte(reader.curr_char),
                     source_byte(reader.curr_char));
    IncludeLevel &level = include_stack[include_depth];
    level.input_file = run.input_file;
    level.file_name = current_file_name;
    std::memcpy(level.line_text, reader.line_buf, line_buf_size);
    level.line_length = reader.line_length;
    level.curr_char = reader.curr_char;
    level.next_char = reader.next_char;
    level.next_index = reader.next_index;
    level.curr_col = reader.curr_col;
    level.next_col = reader.next_col;
    level.curr_listed = reader.curr_listed;
    level.curr_line = reader.curr_line;
    level.next_line = reader.next_line;
    level.code_line_count = reader.code_line_count;
    run.input_file = stream;
    current_file_name = name;
    include_depth++;
    open_files[include_depth] = identity_of(stream);
    start_line_input(stream);
    reset_reader();
    return 1;
}

int pop_include_file() {
    if (settings.debug)
        std::fprintf(run.list_file, "\npop_include_file: line %u = %s depth %d", reader.curr_line, reader.line_buf,
                     include_depth);
    if (include_depth == 0) return 0;
    include_depth--;
    IncludeLevel &level = include_stack[include_depth];
    if (settings.list) {
        list_up_to(reader.next_line);
        std::fprintf(run.list_file, "\nResuming file %s:", level.file_name);
    }
    std::fclose(run.input_file);
    run.input_file = level.input_file;
    current_file_name = level.file_name;
    std::memcpy(reader.line_buf, level.line_text, line_buf_size);
    reader.line_length = level.line_length;
    reader.plain_end = plain_prefix_end(reader.line_buf);
    reader.curr_char = level.curr_char;
    reader.next_char = level.next_char;
    reader.next_index = level.next_index;
    reader.curr_col = level.curr_col;
    reader.next_col = level.next_col;
    reader.curr_listed = level.curr_listed;
    reader.curr_line = level.curr_line;
    reader.next_line = level.next_line;
    reader.code_line_count = level.code_line_count;
    reader.curr_is_comment = false;
    // prev_buf still holds the included file's last line; the layout check
    // of the next line end must not report it as a line of this file.
    reader.prev_was_comment = true;
    reader.prev_listed = true;
    reader.initialflag = true;
    reader.eof_pending = true;
    return 1;
}

void start_include_chain() {
    include_depth = 0;
    chain_too_deep = false;
    open_files[0] = identity_of(run.input_file);
}

// Closes the include files still open when the parse stopped early, quietly,
// and gives back the top-level file's stream for the driver to close.
void close_include_files() {
    chain_too_deep = false;
    while (include_depth > 0) {
        include_depth--;
        std::fclose(run.input_file);
        run.input_file = include_stack[include_depth].input_file;
        current_file_name = include_stack[include_depth].file_name;
    }
}
