#pragma once
// Small obstacle files written for one test.
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

// A file holding text in a fresh temporary directory, removed by the destructor.
class TempCourse {
public:
    explicit TempCourse(const std::string& text) {
        char dir[] = "/tmp/falkrey-test-XXXXXX";
        dir_ = mkdtemp(dir);
        path_ = dir_ + "/posicion_obstaculos.txt";
        std::ofstream(path_) << text;
    }
    ~TempCourse() {
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    std::string dir_, path_;
};
