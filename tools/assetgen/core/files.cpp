#include "files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "text.h"

namespace ag {

namespace {
struct SystemFileRow {
    const char* path;
    const char* package;
};
const SystemFileRow kSystemFiles[] = {
#include "system_files.inc"
};
}  // namespace

std::string systemFile(const std::string& fileName) {
    for (const SystemFileRow& row : kSystemFiles) {
        std::string path = row.path;
        if (path.size() > fileName.size() &&
            path.compare(path.size() - fileName.size(), fileName.size(), fileName) == 0 &&
            path[path.size() - fileName.size() - 1] == '/')
            return path;
    }
    return "";
}

std::string systemFilePackage(const std::string& path) {
    for (const SystemFileRow& row : kSystemFiles)
        if (path == row.path) return row.package;
    return "";
}

void reportUnreadableSystemFile(const char* what, const std::string& name, const std::string& path) {
    if (path.empty())
        std::fprintf(stderr, "assetgen: the %s %s is not in tools/assetgen/system-files.list\n", what, name.c_str());
    else
        std::fprintf(stderr, "assetgen: cannot read the %s %s (install the Debian package %s)\n", what, path.c_str(),
                     systemFilePackage(path).c_str());
}

bool makeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string partial;
    std::stringstream ss(dir);
    std::string piece;
    if (dir[0] == '/') partial = "/";
    while (std::getline(ss, piece, '/')) {
        if (piece.empty()) continue;
        partial += piece + "/";
        if (mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st{};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string treePath(const std::string& outDir, const char* gamePath) {
    std::string p = gamePath;
    if (p.rfind("../", 0) == 0) p = p.substr(3);
    return outDir + "/" + p;
}

std::string parentDir(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::string old;
    if (readFile(path, old) && old == bytes) return true;
    if (!makeDirs(parentDir(path))) {
        std::fprintf(stderr, "assetgen: cannot create the directory of %s\n", path.c_str());
        return false;
    }
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool copyFont(const std::string& fontFileName, const std::string& dest) {
    std::string bytes;
    std::string src = fontPath(fontFileName);
    if (src.empty() || !readFile(src, bytes) || bytes.empty()) {
        reportUnreadableSystemFile("font", fontFileName, src);
        return false;
    }
    return writeFile(dest, bytes);
}

int generatorMain(int argc, char** argv, bool (*body)(const std::string& outDir)) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s <play tree directory>\n", argc > 0 ? argv[0] : "assetgen");
        return 1;
    }
    std::string out = argv[1];
    if (!makeDirs(out)) {
        std::fprintf(stderr, "assetgen: cannot create %s\n", out.c_str());
        return 1;
    }
    if (!body(out)) {
        std::fprintf(stderr, "assetgen: generating %s failed\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace ag
