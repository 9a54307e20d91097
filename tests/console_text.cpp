// Prints the text of the console window that a running program shows, as a person reads it: each
// screen line up to the last one with text on it, its trailing blanks left out.
//
//   console_text PROGRAM.exe
//
// Finds the program's process by its file name and attaches to its console; exit status 2 where
// there is none.
#include <string>
#include <windows.h>
// tlhelp32.h needs windows.h before it.
#include <tlhelp32.h>

namespace {

DWORD findProcess(const char* name)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0;
         more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, name) == 0) {
            found = entry.th32ProcessID;
        }
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    // The text goes where this program's own standard output went, not to the console it reads.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const DWORD process = findProcess(argv[1]);
    FreeConsole();
    if (process == 0 || !AttachConsole(process)) {
        return 2;
    }
    const HANDLE screen = CreateFileA("CONOUT$",
                                      GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr,
                                      OPEN_EXISTING,
                                      0,
                                      nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) {
        return 2;
    }
    std::string text;
    std::string shown;
    for (SHORT row = 0; row < info.dwSize.Y; row++) {
        std::string line(static_cast<std::size_t>(info.dwSize.X), ' ');
        DWORD got = 0;
        ReadConsoleOutputCharacterA(
            screen, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &got);
        line.resize(got);
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
        if (!line.empty()) {
            shown = text;
        }
    }
    DWORD written = 0;
    WriteFile(out, shown.data(), static_cast<DWORD>(shown.size()), &written, nullptr);
    return 0;
}
