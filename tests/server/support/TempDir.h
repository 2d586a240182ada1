// A temporary folder removed with everything in it when the object goes.
#pragma once

#include <string>

namespace floe {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string path;
};

}  // namespace floe
