#pragma once
// File helpers for generators.
#include <string>

namespace ag {

bool makeDirs(const std::string& dir);  // mkdir -p
std::string parentDir(const std::string& path);
// Where a game's path, relative to its run directory ("../texturas/x.png" from bin/, or
// "assets/x.png" from the tree's root), lands under the play tree outDir.
std::string treePath(const std::string& outDir, const char* gamePath);
// Writes bytes, creating parent directories; leaves the file untouched when it already
// holds exactly these bytes (so incremental builds see no change). False on failure.
bool writeFile(const std::string& path, const std::string& bytes);
bool readFile(const std::string& path, std::string& bytes);
// The system files a generator may read are those of tools/assetgen/system-files.list.
// systemFile("DejaVuSans.ttf") gives its full path, or "" when the list does not name it.
std::string systemFile(const std::string& fileName);
// The Debian package that ships a listed system file (by full path), for messages.
std::string systemFilePackage(const std::string& path);
// One line on stderr for a system file that cannot be read: the package to install, or that
// the list does not name it (path empty).
void reportUnreadableSystemFile(const char* what, const std::string& name, const std::string& path);
// Copies a Debian font (by file name, see fontPath) to dest.
bool copyFont(const std::string& fontFileName, const std::string& dest);

// A generator's main: runs body(outDir) with outDir = argv[1]; reports and returns 1 if
// the body returns false or no directory is given.
int generatorMain(int argc, char** argv, bool (*body)(const std::string& outDir));

}  // namespace ag
