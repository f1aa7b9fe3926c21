#include "toolkit/program_directory.h"

#include "win/win.h"

std::string GetProgramDirectory() {
    char path[261] = {};
    const win::DWORD length = win::GetModuleFileNameA(nullptr, path, sizeof(path));
    const std::string module(path, length < sizeof(path) ? length : sizeof(path) - 1);
    const size_t separator = module.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : module.substr(0, separator + 1);
}
