// The check of a workspace in the child process: the argument list of a
// command-line run, the run itself with its findings kept as records, and
// their diagnostics.
#include "lsp/workspace_check.h"
#include "context/file_names.h"
#include "context/messages.h"
#include "context/source_texts.h"
#include "driver/driver.h"
#include "limits.h"
#include "lsp/positions.h"
#include "renderers/machine_formats.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

using Json = nlohmann::json;

namespace {

// The fixed-form sources, by the extensions compilers give them, those
// the preprocessor reads first among them.
constexpr const char *source_extensions[] = {".f", ".for", ".ftn", ".f77", ".FOR", ".FTN", ".F77",
                                             ".F", ".fpp", ".FPP"};
constexpr const char *list_file_name = ".lintaro-workspace";

bool ends_with(const std::string &s, const char *suffix) {
    size_t n = std::strlen(suffix);
    return s.size() > n && s.compare(s.size() - n, n, suffix) == 0;
}

// The modification time in nanoseconds, or -1 for a file that is not
// there or is no regular file.
long long modified_at(const std::string &path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// The Fortran sources under the root, not in hidden folders and not
// through links to folders, which may lead round in a circle.
void find_sources(const std::string &root, std::vector<std::string> &out) {
    std::vector<std::string> folders{root};
    size_t entries = 0;
    while (!folders.empty() && out.size() < max_workspace_files) {
        std::string folder = std::move(folders.back());
        folders.pop_back();
        DIR *dir = opendir(folder.c_str());
        if (dir == nullptr) continue;
        while (const dirent *e = readdir(dir)) {
            if (++entries > max_workspace_entries || out.size() >= max_workspace_files) break;
            if (e->d_name[0] == '.') continue;
            std::string path = folder + "/" + e->d_name;
            unsigned char type = e->d_type;
            if (type == DT_UNKNOWN) {
                struct stat info;
                if (lstat(path.c_str(), &info) != 0) continue;
                type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISLNK(info.st_mode) ? DT_LNK : DT_REG;
            }
            if (type == DT_DIR) {
                folders.push_back(path);
            } else if ((type == DT_REG || type == DT_LNK) && is_fortran_source(path)) {
                struct stat info;
                if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) out.push_back(path);
            }
        }
        closedir(dir);
    }
}

// The paths of a root's file list, or false when it has none.
bool read_file_list(const std::string &root, std::vector<std::string> &out) {
    FILE *in = std::fopen((root + "/" + list_file_name).c_str(), "r");
    if (in == nullptr) return false;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr && out.size() < max_workspace_files) {
        std::string line = buffer;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        size_t begin = line.find_first_not_of(" \t\r\n");
        if (begin == std::string::npos) continue;
        size_t end = line.find_last_not_of(" \t\r\n");
        line = line.substr(begin, end - begin + 1);
        std::string path = line[0] == '/' ? normal_path(line.c_str()) : normal_path((root + "/" + line).c_str());
        // A FIFO or a device would hold the check forever; anything else
        // that cannot be read is a finding of the run.
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) continue;
        out.push_back(path);
    }
    std::fclose(in);
    return true;
}

// The argument that names the path: relative to the check's directory
// where it lies under it, and never one that reads as a switch.
std::string argument_for(const std::string &path, const std::string &base) {
    std::string arg = path;
    if (path.size() > base.size() && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/')
        arg = path.substr(base.size() + 1);
    if (arg[0] == '-' || arg == "?") arg = "./" + arg;
    return arg;
}

// A finding kept until the run is over, with its names copied: they may
// not outlive their module.
struct KeptRelated {
    std::string file;
    unsigned line;
    std::string module;
};
struct KeptFinding {
    const CatalogueRow *row;
    std::string file;
    unsigned line;
    int col;
    std::string text;
    std::vector<KeptRelated> related;
};
std::vector<KeptFinding> kept_findings;

void keep_finding(const Finding &f) {
    if (f.file == nullptr || f.file[0] == '\0') return;
    KeptFinding k{f.row, f.file, f.line, f.col, valid_utf8(one_line_text(f.text).c_str()), {}};
    for (const RelatedPlace &r : f.related)
        if (r.file != nullptr && r.file[0] != '\0')
            k.related.push_back({r.file, r.line, r.module != nullptr ? r.module : ""});
    kept_findings.push_back(std::move(k));
}

// The text of a file with findings, and where its lines begin: the open
// document's, or the file's on disk (empty when it cannot be read).
struct FileText {
    std::string text;
    std::vector<size_t> starts;
};

const Workspace *checked;
std::unordered_map<std::string, FileText> file_texts;

const FileText &file_text(const std::string &path) {
    auto found = file_texts.find(path);
    if (found != file_texts.end()) return found->second;
    FileText &t = file_texts[path];
    auto doc = checked->documents.find(path);
    if (doc != checked->documents.end()) {
        t.text = doc->second.text;
    } else if (FILE *in = std::fopen(path.c_str(), "r")) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) t.text.append(buffer, n);
        std::fclose(in);
    }
    t.starts = line_starts(t.text);
    return t;
}

std::string uri_for(const std::string &path) {
    auto doc = checked->documents.find(path);
    return doc != checked->documents.end() ? doc->second.uri : file_uri(path.c_str());
}

Json range_json(const TextRange &r) {
    return {{"start", {{"line", r.start.line}, {"character", r.start.character}}},
            {"end", {{"line", r.end.line}, {"character", r.end.character}}}};
}

int severity_number(Severity s) {
    if (s == Severity::error) return 1;
    return s == Severity::info ? 3 : 2;
}

Json diagnostic(const KeptFinding &k, const std::string &path) {
    const FileText &t = file_text(path);
    Json d;
    d["range"] = range_json(finding_range(t.text, t.starts, k.line, k.col));
    d["severity"] = severity_number(k.row->severity);
    d["code"] = k.row->code;
    d["source"] = "lintaro";
    d["message"] = k.text;
    if (!k.related.empty()) {
        Json related = Json::array();
        for (const KeptRelated &r : k.related) {
            std::string rpath = normal_path(r.file.c_str());
            const FileText &rt = file_text(rpath);
            Json place;
            place["location"]["uri"] = uri_for(rpath);
            place["location"]["range"] = range_json(finding_range(rt.text, rt.starts, r.line, -1));
            place["message"] = r.module.empty() ? "the other side" : valid_utf8(("module " + r.module).c_str());
            related.push_back(std::move(place));
        }
        d["relatedInformation"] = std::move(related);
    }
    return d;
}

bool write_all(int fd, const std::string &text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool is_fortran_source(const std::string &name) {
    for (const char *ext : source_extensions)
        if (ends_with(name, ext)) return true;
    return false;
}

std::vector<std::string> workspace_files(const Workspace &w) {
    std::vector<std::string> paths;
    for (const std::string &root : w.roots) {
        std::vector<std::string> found;
        if (!read_file_list(root, found)) {
            find_sources(root, found);
            std::sort(found.begin(), found.end());
        }
        paths.insert(paths.end(), found.begin(), found.end());
    }
    std::set<std::string> listed(paths.begin(), paths.end());
    for (const auto &[path, doc] : w.documents)
        if (is_fortran_source(path) && listed.insert(path).second) paths.push_back(path);
    const std::string base = w.roots.empty() ? normal_path(".") : w.roots[0];
    std::vector<std::string> args;
    for (const std::string &path : paths) {
        std::string use = path;
        if (is_fortran_source(path) && w.documents.count(path) == 0) {
            std::string project = replace_extension(path.c_str(), ".prj");
            long long source_time = modified_at(path), project_time = modified_at(project);
            if (project_time > source_time && source_time >= 0) use = project;
        }
        args.push_back(argument_for(use, base));
    }
    return args;
}

void check_workspace(const Workspace &w, int result_fd) {
    checked = &w;
    if (!w.roots.empty() && chdir(w.roots[0].c_str()) != 0) _exit(1);
    for (const auto &[path, doc] : w.documents) add_source_text(path.c_str(), doc.text.data(), doc.text.size());
    // Nothing of the client's choosing may write a file or change the
    // report's form.
    unsetenv("LINTARO_WRITEBASELINE");
    std::vector<std::string> files = workspace_files(w);
    std::vector<std::string> args{"lintaro", "-growtables"};
    for (const std::string &s : w.switches)
        if (s.size() > 1 && s[0] == '-' && s[1] != '-' && s.compare(0, 4, "-wri") != 0) args.push_back(s);
    for (const char *fixed : {"-noproject", "-output=", "-messages=json"}) args.push_back(fixed);
    args.insert(args.end(), files.begin(), files.end());
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (!files.empty()) run_for_findings(static_cast<int>(args.size()), argv.data(), keep_finding);

    std::unordered_map<std::string, Json> by_file;
    std::vector<std::string> order;
    for (const KeptFinding &k : kept_findings) {
        std::string path = normal_path(k.file.c_str());
        auto [it, fresh] = by_file.try_emplace(path, Json::array());
        if (fresh) order.push_back(path);
        it->second.push_back(diagnostic(k, path));
    }
    std::string out;
    for (const std::string &path : order) {
        std::string uri = uri_for(path);
        if (uri.find_first_of("\t\n") != std::string::npos) continue;
        out += uri;
        out += '\t';
        out += by_file[path].dump(-1, ' ', false, Json::error_handler_t::replace);
        out += '\n';
    }
    _exit(write_all(result_fd, out) ? 0 : 1);
}
