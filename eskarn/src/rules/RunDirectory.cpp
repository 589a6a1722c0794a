/*
 * Returns the hint only if the first file is missing and the two directory strings differ; they
 * are compared as plain text.
 */
#include "RunDirectory.h"

std::string wrongDirectoryLine(bool firstFileFound, const std::string& workingDir, const std::string& executableDir) {
    if (firstFileFound || workingDir == executableDir) return "";
    return "eskarn: cannot find its files from " + workingDir + ": run it from " + executableDir +
           ", as \"./hexabound play eskarn\" or the installed command \"eskarn\" does";
}
